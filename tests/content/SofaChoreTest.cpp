// The sofa: vacuumed clean and its hairs picked up by a finger chasing what it sees on the
// turning sofa; every hair counted can be reached, so the last quarter always comes; the
// turntable turns per second; nothing is painted before the mesh is taken; the vacuum hovers
// over the spot and goes back when the finger lifts; the won tools of the stove and the sofa.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

#include "PaintChoreTestWorld.h"
#include "content/chores/StoveSofaChores.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/SavedKeys.h"
#include "game/chores/roomscrub/SofaCleanSystem.h"
#include "game/chores/roomscrub/StoveSystem.h"

namespace {

struct Sofa {
    PaintChoreTestWorld w;
    SofaCleanSystem& sofa = w.Place<SofaCleanSystem>(content::BuildSofaChore, {5, 0, -4});

    // `layout`: play only that one of the sofas.
    explicit Sofa(int layout = -1) {
        if (layout >= 0) sofa.sofas = {sofa.sofas[static_cast<size_t>(layout)]};
        sofa.StartGame();
        w.t.Frame();
    }
    void TakeMesh() { w.t.Seconds(SofaCleanSystem::kMeshDelay + 0.05f); }

    // Where `point` shows, if a finger there is off the UI and its ray meets `object` first.
    std::optional<glm::vec2> Pressable(const eng::SceneObject& object, glm::vec3 point, float within = 1e9f) const {
        const glm::vec3 s = w.cam->WorldToScreenPoint(point);
        const glm::vec2 at(s);
        const glm::vec2 screen = w.cam->screenSize();
        if (s.z <= 0.0f || at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y ||
            eng::IsPointerOverUi(w.t.world, at))
            return std::nullopt;
        eng::RaycastHit hit;
        if (!eng::Physics::Raycast(w.cam->ScreenPointToRay(at), eng::Physics::kMaxRayDistance, eng::Physics::kAllLayers, &hit) ||
            hit.sceneObject != &object || glm::distance(hit.point, point) > within)
            return std::nullopt;
        return at;
    }

    // The objects under the copy the chore counts as hairs.
    std::vector<eng::SceneObject*> CountedHairs() const {
        std::vector<eng::SceneObject*> hairs;
        std::function<void(eng::SceneObject&)> walk = [&](eng::SceneObject& obj) {
            if (SofaCleanSystem::IsHairName(obj.name())) hairs.push_back(&obj);
            for (eng::Transform* child : obj.transform().children()) walk(child->sceneObject());
        };
        walk(*sofa.copy());
        return hairs;
    }

    // Presses on a point of the turning sofa and follows it for `frames` frames, as a finger
    // keeps on a spot it sees moving.
    void Chase(const std::function<glm::vec3()>& point, int frames) {
        eng::Input& in = w.t.world.input;
        in.InjectPointerDown(glm::vec2(w.cam->WorldToScreenPoint(point())));
        w.t.Frame();
        for (int i = 0; i < frames; ++i) {
            in.InjectPointerMove(glm::vec2(w.cam->WorldToScreenPoint(point())));
            w.t.Frame();
        }
        in.InjectPointerUp(glm::vec2(w.cam->WorldToScreenPoint(point())));
        w.t.Frame();
    }

    // The next thing a player would go for: a hair in sight, or else a dusty spot in sight.
    bool ChaseSomething() {
        for (eng::SceneObject* hair : CountedHairs())
            if (hair->activeSelf() && Pressable(*hair, hair->transform().position())) {
                Chase([hair] { return hair->transform().position(); }, 3);
                return true;
            }
        const eng::Mesh& mesh = *sofa.sMesh;
        const eng::Transform& body = sofa.SofaMeshF->transform();
        for (size_t v = next_; v < mesh.positions.size(); ++v) {
            if (mesh.colors[v].r >= 1.0f) continue;
            if (!Pressable(sofa.SofaMeshF->sceneObject(), body.TransformPoint(mesh.positions[v]), 0.02f)) continue;
            next_ = v + 1;
            Chase([&body, &mesh, v] { return body.TransformPoint(mesh.positions[v]); }, 10);
            return true;
        }
        next_ = 0;  // round again: the turntable brings other sides into sight
        w.t.Frame(5);
        return false;
    }

    size_t next_ = 0;
};

TEST(SofaChore, ChasingWhatTheScreenShowsCleansEachLayoutAndPicksUpEveryHair) {
    for (int layout = 0; layout < 2; ++layout) {
        Sofa s(layout);
        s.TakeMesh();
        ASSERT_TRUE(s.sofa.sMesh);
        EXPECT_GT(s.sofa.sMesh->vertexCount(), 2000) << "dense enough for progress to move by small steps";
        EXPECT_GE(s.sofa.HairCountMax, 6);
        float last = 0.0f;
        for (int tries = 0; tries < 3000 && s.w.reported < 1.0f; ++tries) {
            s.ChaseSomething();
            ASSERT_GE(s.w.reported, last) << "progress only grows";
            last = s.w.reported;
        }
        EXPECT_EQ(s.w.reported, 1.0f);
        EXPECT_EQ(s.sofa.HairCountDone, s.sofa.HairCountMax);

        s.sofa.EndGame();
        s.w.t.Frame();
        EXPECT_FALSE(s.sofa.InputActive);
        EXPECT_FALSE(s.sofa.copy()) << "the copy goes with the chore's object";
    }
}

// Painting alone stops at three quarters; every hair the chore counts is one the vacuum can
// pick up: named as the nozzle takes it, solid to its ray, and in sight of a finger at some
// angle of the turntable. So the last quarter always comes.
TEST(SofaChore, EveryHairCountedCanBePickedUpAsTheSofaTurns) {
    for (int layout = 0; layout < 2; ++layout) {
        Sofa s(layout);
        const std::vector<eng::SceneObject*> hairs = s.CountedHairs();
        ASSERT_EQ(static_cast<int>(hairs.size()), s.sofa.HairCountMax);
        s.sofa.rotSpeed = 0.0f;
        s.sofa.rotation = glm::vec3(0.0f);
        eng::Transform& table = s.sofa.sofaP->transform();
        for (eng::SceneObject* hair : hairs) {
            SCOPED_TRACE(hair->name());
            EXPECT_TRUE(std::string_view(hair->name()).starts_with(SofaCleanSystem::kHairPrefix));
            EXPECT_NE(hair->GetComponent<eng::Collider>(), nullptr);
            bool seen = false;
            for (int yaw = 0; yaw < 360 && !seen; yaw += 10) {
                table.SetLocalEulerAngles({0, static_cast<float>(yaw), 0});
                s.w.t.Frame();  // the colliders follow the turn
                seen = s.Pressable(*hair, hair->transform().position()).has_value();
            }
            EXPECT_TRUE(seen);
        }
        s.sofa.EndGame();
    }
}

TEST(SofaChore, HairsGiveTheLastQuarterAndOnlyHairsCount) {
    const struct {
        float paint;
        int done, max;
        float shown;
    } progress[] = {{0.5f, 0, 0, 0.5f},  {0.995f, 0, 0, 1.0f}, {1.0f, 0, 8, 0.75f},
                    {0.5f, 4, 8, 0.5f},  {0.995f, 8, 8, 1.0f}, {0.2f, 9, 8, 0.4f}};
    for (const auto& c : progress)
        EXPECT_FLOAT_EQ(SofaCleanSystem::SofaProgress(c.paint, c.done, c.max), c.shown) << c.paint << " " << c.done;
    const struct {
        const char* name;
        bool hair;
    } names[] = {{"Hair3", true}, {"HAIRBALL", true}, {"dogHair", true}, {"Armchair", false}, {"ChairHair", false}, {"Cushion", false}};
    for (const auto& c : names) EXPECT_EQ(SofaCleanSystem::IsHairName(c.name), c.hair) << c.name;
}

// The turntable turns rotSpeed degrees a second, whether the frames come 30 or 120 a second.
TEST(SofaChore, TheSofaTurnsAsFarInASecondAt30And120FramesASecond) {
    const auto turn = [](float fps) {
        Sofa s;
        const glm::vec3 before = s.sofa.sofaP->transform().forward();
        s.w.t.world.StepFrames(static_cast<int>(0.5f * fps + 0.5f), 1.0f / fps);
        const glm::vec3 after = s.sofa.sofaP->transform().forward();
        return glm::degrees(std::acos(std::clamp(glm::dot(before, after), -1.0f, 1.0f)));
    };
    EXPECT_NEAR(turn(30.0f), 25.0f, 0.5f);
    EXPECT_NEAR(turn(120.0f), 25.0f, 0.5f);
}

// The mesh is taken a moment after the sofa shows. A finger down from the first frame paints
// nothing until then, and the same stroke paints once it is there.
TEST(SofaChore, NothingIsPaintedBeforeTheMeshIsTaken) {
    Sofa s;
    s.sofa.rotation = glm::vec3(0.0f);
    const eng::SceneObject& body = s.sofa.SofaMeshF->sceneObject();
    const eng::Mesh& mesh = *s.sofa.SofaMeshF->mesh;
    std::optional<glm::vec2> at;
    for (size_t v = 0; v < mesh.positions.size() && !at; ++v)
        at = s.Pressable(body, s.sofa.SofaMeshF->transform().TransformPoint(mesh.positions[v]));
    ASSERT_TRUE(at) << "some of the sofa in sight";
    s.w.t.world.input.InjectPointerDown(*at);
    s.w.t.Seconds(0.1f);
    EXPECT_FALSE(s.sofa.sMesh);
    EXPECT_EQ(s.w.reported, -1.0f) << "no progress before the mesh";
    for (const glm::vec4& c : mesh.colors) ASSERT_EQ(c, glm::vec4(0, 0, 0, 1));
    s.w.t.Seconds(0.3f);
    EXPECT_TRUE(s.sofa.sMesh);
    EXPECT_GT(s.w.reported, 0.0f) << "the stroke held from the start paints once the mesh is there";
}

// Held, the head hovers 0.35 above the spot with its nozzle turned into the fabric (over the
// floor it keeps its turn); lifted, it glides back to its resting depth and turn.
TEST(SofaChore, TheVacuumHoversOverTheSpotAndGoesBackWhenLifted) {
    Sofa s;
    s.sofa.rotation = glm::vec3(0.0f);
    s.TakeMesh();
    eng::SceneObject& hair = *s.CountedHairs().front();
    eng::SceneObject& body = s.sofa.SofaMeshF->sceneObject();
    // A spot on the cushion just beside the first hair.
    std::optional<glm::vec2> at = s.Pressable(body, hair.transform().position() + glm::vec3(0.15f, 0, 0.15f));
    ASSERT_TRUE(at);
    eng::Input& in = s.w.t.world.input;
    in.InjectPointerDown(*at);
    s.w.t.Seconds(1.0f);
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast(s.w.cam->ScreenPointToRay(*at), eng::Physics::kMaxRayDistance,
                                      eng::Physics::kAllLayers, &hit));
    const eng::Transform& head = s.sofa.Cleaner->transform();
    EXPECT_LT(glm::distance(head.position(), hit.point + SofaCleanSystem::kHover), 1e-3f);
    EXPECT_GT(glm::dot(head.right(), -hit.normal), 0.99f) << "the nozzle turned into the fabric";
    EXPECT_EQ(s.w.loop().clip().get(), s.w.LoopClip(SofaCleanSystem::kVacuumClip));
    EXPECT_FALSE(s.w.ticks().empty());

    in.InjectPointerUp(*at);
    s.w.t.Seconds(0.6f);
    EXPECT_NEAR(head.localPosition().z, s.sofa.defpos.z, 1e-3f);
    EXPECT_GT(std::abs(glm::dot(head.localRotation(), eng::Transform::EulerToQuat(s.sofa.defRot))), 0.999f);
    EXPECT_LT(s.w.loop().volume(), 0.1f);

    // Near the bottom of the screen, in front of the rug: the floor.
    const glm::vec2 floor(0.5f * s.w.cam->screenSize().x, 40.0f);
    ASSERT_TRUE(eng::Physics::Raycast(s.w.cam->ScreenPointToRay(floor), eng::Physics::kMaxRayDistance,
                                      eng::Physics::kAllLayers, &hit));
    ASSERT_TRUE(hit.sceneObject->CompareTag(SofaCleanSystem::kFloorTag));
    const glm::quat rest = head.rotation();
    in.InjectPointerDown(floor);
    s.w.t.Seconds(0.5f);
    EXPECT_LT(glm::distance(head.position(), hit.point + SofaCleanSystem::kHover), 1e-3f);
    EXPECT_GT(std::abs(glm::dot(head.rotation(), rest)), 0.9999f) << "over the floor the head keeps its turn";
    in.InjectPointerUp(floor);
    s.w.t.Frame();
}

// The won tool shows only when it was won and is the one chosen, on the stove and the sofa.
TEST(RoomScrubTools, TheWonToolShowsOnlyWhenWonAndChosen) {
    PaintChoreTestWorld w;
    ChoreAbstractClass* chores[] = {&w.Place<StoveSystem>(content::BuildStoveChore, {0, 0, 0}),
                                    &w.Place<SofaCleanSystem>(content::BuildSofaChore, {9, 0, 0})};
    const CHORES_TASK kinds[] = {CHORES_TASK::STOVE_CLEANING, CHORES_TASK::SOFA_CAM};
    const struct {
        bool won, chosen, upgraded;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (int i = 0; i < 2; ++i)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(ChoreTaskName(kinds[i])) + (c.won ? " won" : "") + (c.chosen ? " chosen" : ""));
            ChoreAbstractClass& chore = *chores[i];
            chore.PlayedTask = kinds[i];
            SavedKeys::IsMyItemUpgraded(ChoreTaskInfoOf(kinds[i]).choreClass).Set(c.won);
            chore.IsNewToolSelected = c.chosen;
            chore.SetUpgradedItem();
            EXPECT_EQ(chore.myUpgradedItem->activeSelf(), c.upgraded);
            EXPECT_NE(chore.myDefaultItem->activeSelf(), c.upgraded);
        }
}

}  // namespace
