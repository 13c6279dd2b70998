/*
 * Steps a small world frame by frame and checks which component hooks run, in what order, and what
 * handles read after a destroy. Several tests attach a Journal, which appends to a vector owned by
 * the test; each step acts, then Take empties the vector, so a comparison sees only new lines.
 * Destruction has two stages: handles read null at once, while OnDisable and OnDestroy wait for
 * the next frame to finish. The fixed time step decides whether FixedUpdate lines appear, so tests
 * that compare whole frames set it first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "TestWorld.h"

namespace {

// Writes every hook it receives into a shared journal, prefixed with its name.
struct Journal : eng::Component {
    // Not owned. Hooks write through it until the component is gone, so the vector has to be
    // declared before the world.
    std::vector<std::string>* out = nullptr;
    std::string tag;
    explicit Journal(std::vector<std::string>* o, std::string t) : out(o), tag(std::move(t)) {}
    void Log(const char* hook) { out->push_back(tag + "." + hook); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

// Hands over the lines logged so far and leaves the journal empty, by swapping it with a fresh
// vector.
std::vector<std::string> Take(std::vector<std::string>& v) {
    std::vector<std::string> out;
    out.swap(v);
    return out;
}

}  // namespace

TEST(Lifecycle, HooksRunInTheDocumentedOrder) {
    std::vector<std::string> j;  // outlives the world, which still reports while it shuts down
    TestWorld t;
    t.world.time.fixedDeltaTime = 1.0f / 60.0f;  // exactly one fixed step a frame
    auto& obj = t.Make("a");
    obj.AddComponent<Journal>(&j, "a");

    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    // The cases tell one story and must stay in this order, since each starts from the state the
    // one before left. An empty list is a real check too: asking for a destroy runs no hook yet.
    const std::vector<Case> cases = {
        {"created", [] {}, {"a.Awake", "a.OnEnable"}},
        {"first frame", [&] { t.Frame(); }, {"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
        {"later frame", [&] { t.Frame(); }, {"a.FixedUpdate", "a.Update", "a.LateUpdate"}},
        {"hidden", [&] { obj.SetActive(false); }, {"a.OnDisable"}},
        {"hidden frame", [&] { t.Frame(); }, {}},
        {"shown", [&] { obj.SetActive(true); }, {"a.OnEnable"}},
        {"destroy asked", [&] { t.scene().Destroy(obj); }, {}},
        {"end of frame", [&] { t.Frame(); }, {"a.OnDisable", "a.OnDestroy"}},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(Take(j), c.expected) << c.what;
    }
}

TEST(Lifecycle, AwakeRunsEvenWhenHiddenAndStartWaitsUntilShown) {
    std::vector<std::string> j;  // outlives the world, which still reports while it shuts down
    TestWorld t;
    auto& parent = t.Make("p");
    parent.SetActive(false);
    auto& child = t.Make("c", &parent.transform());
    child.AddComponent<Journal>(&j, "c");
    t.Frame();
    // The hidden parent holds back OnEnable, Start and the updates, but not Awake.
    EXPECT_EQ(Take(j), (std::vector<std::string>{"c.Awake"}));
    // The child's own switch is still on; only its parent's hides it.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    t.world.time.fixedDeltaTime = 1.0f;  // no fixed step in this frame
    t.Frame();
    EXPECT_EQ(Take(j), (std::vector<std::string>{"c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST(Lifecycle, TemplateComponentsAwakeAfterTheWholeCopyIsBuilt) {
    TestWorld t;
    struct FindsChild : eng::Component {
        bool sawChild = false;
        // The builder below adds this component before it creates "Hand", so an Awake run straight
        // from AddComponent would find nothing.
        void Awake() override { sawChild = sceneObject().FindChild("Hand") != nullptr; }
    };
    t.world.resources.Register("Arm", [](eng::SceneObject& root) {
        root.AddComponent<FindsChild>();
        root.scene().CreateObject("Hand", &root.transform());
    });
    eng::SceneObject* a = t.world.resources.Instantiate("Arm");
    eng::SceneObject* b = t.world.resources.Instantiate("Arm");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->GetComponent<FindsChild>()->sawChild);
    // A name that was never registered gives null.
    EXPECT_EQ(t.world.resources.Instantiate("Leg"), nullptr);
}

TEST(Lifecycle, RefReadsNullOnceItsTargetIsDestroyed) {
    std::vector<std::string> journal;
    TestWorld t;
    auto& obj = t.Make("a");
    auto& j = obj.AddComponent<Journal>(&journal, "a");
    eng::Ref<eng::SceneObject> objRef(&obj);
    eng::Ref<Journal> compRef(&j);
    auto& child = t.Make("child", &obj.transform());
    eng::Ref<eng::SceneObject> childRef(&child);
    EXPECT_TRUE(objRef && compRef && childRef);

    // No frame has run yet, but the object, its component and its child must all read as null
    // already; the frame that follows removes them from the scene.
    t.scene().Destroy(obj);
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(childRef);
    t.Frame();
    EXPECT_EQ(t.scene().objectCount(), 0u);

    // The freed slot gets reused; the old handle must not see the newcomer.
    auto& again = t.Make("b");
    EXPECT_FALSE(objRef);
    EXPECT_EQ(eng::Ref<eng::SceneObject>(&again)->name(), "b");
}

// A handle made from a const pointer is a Ref<const T> and hands back only a const pointer.
static_assert(!std::is_constructible_v<eng::Ref<eng::SceneObject>, const eng::SceneObject*>);
static_assert(!std::is_constructible_v<eng::Ref<eng::SceneObject>, eng::Ref<const eng::SceneObject>>);
static_assert(std::is_same_v<decltype(eng::Ref<const eng::SceneObject>().Get()), const eng::SceneObject*>);

TEST(Lifecycle, AConstRefReadsItsTargetAndNullAfter) {
    TestWorld t;
    const eng::SceneObject& obj = t.Make("a");
    const eng::Ref<const eng::SceneObject> ref(&obj);
    // Adding const to an existing handle is allowed, the opposite of the conversion ruled out
    // above.
    const eng::Ref<const eng::SceneObject> widened(eng::Ref<eng::SceneObject>(&t.Make("b")));
    EXPECT_EQ(ref->name(), "a");
    EXPECT_EQ(widened->name(), "b");
    // Destroy needs a non-const reference. The cast is legal because the object itself was not
    // created const.
    t.scene().Destroy(const_cast<eng::SceneObject&>(obj));
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheRest) {
    std::vector<std::string> j;  // outlives the world, which still reports while it shuts down
    TestWorld t;
    auto& obj = t.Make("a");
    auto& first = obj.AddComponent<Journal>(&j, "x");
    obj.AddComponent<Journal>(&j, "y");
    t.Frame();
    // Throws away the start-up lines, so the log read below holds only what came after the
    // destroy.
    Take(j);
    t.scene().Destroy(first);
    // The lookup passes over the destroyed component at once, although it leaves the list only
    // during the next frame.
    EXPECT_EQ(obj.GetComponent<Journal>()->tag, "y");
    t.Frame();
    const auto log = Take(j);
    EXPECT_NE(std::find(log.begin(), log.end(), "x.OnDestroy"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "y.Update"), log.end());
    EXPECT_EQ(obj.components().size(), 1u);
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    std::vector<std::string> j;  // outlives the world, which still reports while it shuts down
    TestWorld t;
    struct Spawner : eng::Component {
        std::vector<std::string>* out;
        explicit Spawner(std::vector<std::string>* o) : out(o) {}
        void Update() override {
            // The count is 1 while the spawner is alone, so it adds a single Journal; without this
            // test each Update would add one more.
            if (sceneObject().components().size() == 1) sceneObject().AddComponent<Journal>(out, "n");
        }
    };
    // Two short frames never add up to a second, which keeps FixedUpdate out of both expected
    // lists.
    t.world.time.fixedDeltaTime = 1.0f;
    t.Make("s").AddComponent<Spawner>(&j);
    t.Frame();
    // Awake and OnEnable run right away, but the newcomer misses the rest of this frame,
    // LateUpdate included.
    EXPECT_EQ(Take(j), (std::vector<std::string>{"n.Awake", "n.OnEnable"}));
    t.Frame();
    EXPECT_EQ(Take(j), (std::vector<std::string>{"n.Start", "n.Update", "n.LateUpdate"}));
}

TEST(Lifecycle, FixedStepsCatchUpButAreCapped) {
    TestWorld t;
    struct Count : eng::Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto& c = t.Make("c").AddComponent<Count>();
    t.world.Step(0.1f);  // 5 steps of 0.02
    EXPECT_EQ(c.fixed, 5);
    // Raised so that the one-second step is not shortened first: 1.0 / 0.02 = 50 steps fall due
    // and the step cap is what stops them.
    t.world.time.maximumDeltaTime = 10.0f;
    t.world.Step(1.0f);  // 50 due, capped
    EXPECT_EQ(c.fixed, 5 + t.world.time.maxFixedStepsPerFrame);
    // With time stopped no new steps fall due, and the unchanged count shows that those cut off by
    // the cap are not made up later.
    t.world.time.timeScale = 0.0f;
    t.world.Step(0.1f);
    EXPECT_EQ(c.fixed, 5 + t.world.time.maxFixedStepsPerFrame);
}
