/*
 * Exercises the scene tree through small worlds built in each test: lookups by path, tag and
 * component, the pose arithmetic between parents and children, and the change from one scene to
 * another. Scenes are registered as builder functions under a name, and a load runs the builder
 * while frames pass, so those tests have to step the world before they look. The last test also
 * adds a system of its own to watch what a drawn frame would show.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "TestWorld.h"

namespace {

struct Marker : eng::Component {
    int value = 0;
};

// Compares each component to within 0.0001, since poses that went through a rotation carry
// rounding errors.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

}  // namespace

TEST(Scene, HierarchyPathsSiblingOrderAndQueries) {
    TestWorld t;
    auto& root = t.Make("Root");
    auto& a = t.Make("A", &root.transform());
    auto& b = t.Make("B", &root.transform());
    auto& hand = t.Make("Hand", &a.transform());
    hand.SetTag("Player");
    hand.AddComponent<Marker>().value = 7;

    // A path given to an object starts at its children, while one given to the scene, as below,
    // starts with the root's own name.
    EXPECT_EQ(root.FindChild("A/Hand"), &hand);
    EXPECT_EQ(root.FindChild("A/Foot"), nullptr);
    EXPECT_EQ(t.scene().Find("Root/B"), &b);
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());

    EXPECT_EQ(root.GetComponentInChildren<Marker>()->value, 7);
    EXPECT_EQ(t.scene().FindWithTag("Player"), &hand);
    // Nothing is done to Hand itself: sitting under an inactive parent is enough to hide it from
    // queries that do not pass true.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true)->value, 7);
    EXPECT_EQ(t.scene().FindWithTag("Player"), nullptr);
    EXPECT_TRUE(t.scene().FindObjectsOfType<Marker>().empty());
    EXPECT_EQ(t.scene().FindObjectsOfType<Marker>(true).size(), 1u);
    EXPECT_EQ(hand.GetComponentInParent<Marker>()->value, 7);
}

TEST(Scene, TransformsComposeAndKeepWorldPoseWhenReparented) {
    TestWorld t;
    auto& parent = t.Make("p");
    parent.transform().SetLocalPosition({1, 2, 3});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    auto& child = t.Make("c", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});
    // +z turned 90 degrees about y points along +x; scaled by 2.
    EXPECT_TRUE(Near(child.transform().position(), {3, 2, 3}));
    EXPECT_TRUE(Near(parent.transform().forward(), {1, 0, 0}));

    const glm::vec3 before = child.transform().position();
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(Near(child.transform().position(), before));
    // With no parent left, the scale of 2 has to be the child's own now.
    EXPECT_TRUE(Near(child.transform().lossyScale(), {2, 2, 2}));

    // Moving the parent moves what hangs under it.
    child.transform().SetParent(&parent.transform());
    parent.transform().SetLocalPosition({0, 0, 0});
    // The child was at (3, 2, 3) and follows the parent's move by (-1, -2, -3) to (2, 0, 0).
    EXPECT_TRUE(Near(child.transform().position(), before - glm::vec3(1, 2, 3)));
}

TEST(Scene, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{10, 20, 30}, {0, 0, 90}, {45, 0, 0}, {350, 180, 5}, {-30, 0, 0}};
    for (glm::vec3 e : cases) {
        const glm::quat q = eng::Transform::EulerToQuat(e);
        const glm::quat back = eng::Transform::EulerToQuat(eng::Transform::QuatToEuler(q));
        // q and -q are the same rotation, so the sign of the dot product is dropped. Rotations are
        // compared because one rotation can be written with different angles.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
    // z first, then x, then y.
    const glm::quat q = eng::Transform::EulerToQuat({90, 90, 0});
    // The turn about x takes +z to -y, which the turn about y then leaves alone; the other way
    // round the result would be +x.
    EXPECT_TRUE(Near(q * glm::vec3(0, 0, 1), {0, -1, 0}));
}

TEST(Scene, LoadingASceneKeepsPersistentObjects) {
    TestWorld t;
    auto& kept = t.Make("Keeper");
    t.scene().DontDestroyOnLoad(kept);
    t.Make("Old");
    t.world.resources.RegisterScene("Home Scene", [](eng::World& w) { w.scene.CreateObject("Sofa"); });
    auto load = t.world.LoadSceneAsync("Home Scene");
    t.Frame();
    // One frame is enough for progress to show but not to finish, so a caller has to keep the
    // handle and wait for isDone.
    EXPECT_FALSE(load->isDone);
    EXPECT_GT(load->progress, 0.0f);
    t.Frame(5);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(t.scene().name(), "Home Scene");
    EXPECT_NE(t.scene().Find("Keeper"), nullptr);
    EXPECT_NE(t.scene().Find("Sofa"), nullptr);
    EXPECT_EQ(t.scene().Find("Old"), nullptr);
}

// What a new scene's components set up in Start (a label's text, a counter) is there in the
// first frame that draws the scene, not one frame later.
TEST(Scene, ANewSceneHasStartedWhenItIsFirstDrawn) {
    struct SetsUpInStart : eng::Component {
        bool ready = false;
        void Start() override { ready = true; }
    };
    // Stands in for the renderer: looks at the scene after each frame's logic.
    struct Drawer : eng::WorldSystem {
        std::vector<bool> seen;  // one per frame that showed the new scene
        void Render(eng::World& w) override {
            // A frame whose scene has no such component adds nothing, so seen begins with the
            // first frame that shows one.
            if (auto* c = w.scene.FindObjectOfType<SetsUpInStart>()) seen.push_back(c->ready);
        }
    };
    TestWorld t;
    auto drawer = std::make_unique<Drawer>();
    Drawer& drawn = *drawer;
    t.world.AddSystem(std::move(drawer));
    t.world.resources.RegisterScene("Home Scene", [](eng::World& w) { w.scene.CreateObject("Label").AddComponent<SetsUpInStart>(); });
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async);
        drawn.seen.clear();
        if (async) {
            t.world.LoadSceneAsync("Home Scene");
        } else {
            t.world.LoadScene("Home Scene");
        }
        t.Frame(6);
        // This has to stop the test, because front() on an empty vector is undefined.
        ASSERT_FALSE(drawn.seen.empty());
        EXPECT_TRUE(drawn.seen.front());
    }
}
