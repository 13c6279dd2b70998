// The robot vacuum, played through the finger: dragged towards the pieces it sees it sucks all
// eighty in, and the last one is reported when it is in even if the finger has lifted; the
// robot keeps to its area and enters a side area only close to it; a finger held still off its
// touch-down point keeps it going, the same distance at any frame rate.
#include <gtest/gtest.h>

#include <limits>

#include "PaintChoreTestWorld.h"
#include "content/chores/RobotVacuumChore.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/keys/InteractableObject.h"
#include "game/keys/KeysManager.h"
#include "game/chores/robot/MobileInputC2.h"
#include "game/chores/robot/RoboticCleanSys.h"

namespace {

bool Within(const eng::Bounds& box, glm::vec3 p) {
    return p.x >= box.min.x && p.x <= box.max.x && p.z >= box.min.z && p.z <= box.max.z;
}

struct Vacuum {
    PaintChoreTestWorld w;
    RoboticCleanSys& chore = w.Place<RoboticCleanSys>(content::BuildRobotVacuumChore, {5, 0, 8});
    const glm::vec2 down{540, 960};

    Vacuum() {
        chore.StartGame();
        w.t.Frame();
    }
    eng::Input& input() { return w.t.world.input; }
    glm::vec3 Robot() const { return chore.Cleaner->transform().position(); }
    // Where to drive for `target`: out of an alcove at its open side, into one from under it.
    glm::vec3 NextStop(glm::vec3 target) const {
        if (Within(chore.limit->worldBounds(), target)) return target;
        if (chore.limit.Get() != chore.spawnArea.Get()) return {Robot().x, 0, chore.limit->worldBounds().min.z};
        for (const eng::MeshRenderer* side : {chore.s1.Get(), chore.s2.Get()})
            if (Within(side->worldBounds(), target))
                return {side->worldBounds().center().x, 0, chore.spawnArea->worldBounds().max.z};
        return target;
    }
    // The finger held off its touch-down point towards `target`, as far as the robot's top speed.
    void DriveTowards(glm::vec3 target) {
        target = NextStop(target);
        target.y = Robot().y;
        glm::vec2 gap = glm::vec2(target.x - Robot().x, target.z - Robot().z);
        if (glm::length(gap) > 1e-4f) gap = glm::normalize(gap);
        const float share = std::min(RoboticCleanSys::kMaxDrag, 0.05f + glm::distance(target, Robot()));
        input().InjectPointerMove(down + gap * share * glm::vec2(1080, 1920));
        w.t.Frame();
    }
};

TEST(RobotVacuum, DrivingToEachPieceSucksAllEightyInAndTheLastCountsAfterTheFingerLifts) {
    Vacuum v;
    ASSERT_EQ(v.chore.trashObjs.size(), static_cast<size_t>(RoboticCleanSys::kTotalPieces));
    v.input().InjectPointerDown(v.down);
    v.w.t.Frame();
    for (int frame = 0; frame < 60 * 120 && v.chore.trashObjs.size() > 0; ++frame) {
        glm::vec3 nearest{0.0f};
        float best = std::numeric_limits<float>::max();
        for (const auto& piece : v.chore.trashObjs)
            if (const float d = glm::distance(piece->transform().position(), v.Robot()); d < best)
                best = d, nearest = piece->transform().position();
        v.DriveTowards(nearest);
    }
    ASSERT_TRUE(v.chore.trashObjs.empty());
    // The last piece is on its way in: the finger lifts at once, and the chore still ends.
    v.input().InjectPointerUp(v.input().pointerPosition());
    v.w.t.Seconds(0.5f);
    EXPECT_EQ(v.chore.cleaned, RoboticCleanSys::kTotalPieces);
    EXPECT_EQ(v.w.ticks().size(), static_cast<size_t>(RoboticCleanSys::kTotalPieces)) << "a tick a piece";
    EXPECT_EQ(v.w.loop().clip().get(), v.w.LoopClip(RoboticCleanSys::kLoopClip));
    EXPECT_EQ(v.w.reported, 1.0f);
    EXPECT_FALSE(v.chore.InputActive);
}

// The area the robot is bounded by, for where it stands (in the set): the main floor until it
// is past an alcove's near edge and close to that alcove.
TEST(RobotVacuum, TheRobotEntersAnAlcoveOnlyCloseToItAndNeverLeavesItsArea) {
    struct Case {
        glm::vec2 at;   // x, z in the set
        int expected;   // 0 the main floor, 1 and 2 the alcoves
    };
    const Case cases[] = {
        {{-1.8f, 1.0f}, 0}, {{-1.8f, 1.99f}, 0},  // short of the alcoves' near edge
        {{-1.8f, 2.15f}, 1}, {{1.8f, 2.15f}, 2},  // past it, under an alcove
        {{-1.2f, 2.15f}, 1}, {{0.0f, 2.15f}, 0},  // between the two: neither is close
    };
    for (const Case& c : cases) {
        Vacuum v;
        v.chore.limit = v.chore.spawnArea;
        const eng::Transform& set = v.chore.view->transform();
        v.chore.Cleaner->transform().SetPosition(set.TransformPoint({c.at.x, RoboticCleanSys::kPieceY, c.at.y}));
        v.chore.SetLimit();
        const eng::MeshRenderer* areas[] = {v.chore.spawnArea.Get(), v.chore.s1.Get(), v.chore.s2.Get()};
        EXPECT_EQ(v.chore.limit.Get(), areas[c.expected]) << c.at.x << ", " << c.at.y;
    }
    // Driven left and a little up, past the left alcove, it stops in the main floor's corner.
    Vacuum v;
    v.chore.trashObjs.clear();
    v.input().InjectPointerDown(v.down);
    v.w.t.Frame();
    v.input().InjectPointerMove(v.down + glm::vec2(-1000, 150));
    v.w.t.Seconds(4.0f);
    const eng::Bounds box = v.chore.limit->worldBounds();
    EXPECT_EQ(v.chore.limit.Get(), v.chore.spawnArea.Get());
    EXPECT_FLOAT_EQ(v.Robot().x, box.min.x);
    EXPECT_FLOAT_EQ(v.Robot().z, box.max.z);
}

// A finger held still off its touch-down point keeps the robot going at the speed of that
// offset, and the camera glides after it, the same at 30 and 120 frames a second.
TEST(RobotVacuum, AFingerHeldStillKeepsTheRobotGoingAlikeAtAnyFrameRate) {
    struct Result {
        glm::vec3 robot, camera;
    };
    const auto drive = [](float fps) {
        Vacuum v;
        v.chore.trashObjs.clear();  // nothing to stop for
        v.input().InjectPointerDown(v.down);
        v.w.t.world.StepFrames(1, 1.0f / fps);
        v.input().InjectPointerMove(v.down + glm::vec2(0.2f * 1080, 0.05f * 1920));
        const glm::vec3 from = v.Robot();
        v.w.t.world.StepFrames(static_cast<int>(fps + 0.5f), 1.0f / fps);
        const eng::Transform& set = v.chore.view->transform();
        return Result{v.Robot() - from, set.InverseTransformPoint(v.w.cam->transform().position())};
    };
    const Result slow = drive(30.0f), fast = drive(120.0f);
    EXPECT_NEAR(fast.robot.x, 0.2f * RoboticCleanSys::kDriveSpeed, 0.02f);
    EXPECT_NEAR(fast.robot.z, 0.05f * RoboticCleanSys::kDriveSpeed, 0.02f);
    EXPECT_NEAR(slow.robot.x, fast.robot.x, 0.02f);
    EXPECT_NEAR(slow.robot.z, fast.robot.z, 0.02f);
    EXPECT_GT(fast.camera.x, 0.3f) << "the camera follows the robot to the right";
    EXPECT_NEAR(slow.camera.x, fast.camera.x, 0.05f);
}

// The joystick's hint shows until the first drag, which stores "ROBOT_TUT"; the knob keeps
// inside the background and springs back when the finger lifts; the arrow shows again after
// five idle seconds.
TEST(RobotVacuum, TheJoystickFollowsTheFingerAndItsHintShowsUntilTheFirstDrag) {
    Vacuum v;
    MobileInputC2& stick = *v.chore.sceneObject().GetComponentInChildren<MobileInputC2>(true);
    ASSERT_TRUE(stick.Tut->activeSelf());
    EXPECT_FALSE(SavedKeys::RobotTut.HasKey());
    v.input().InjectPointerDown(v.down);
    v.input().InjectPointerMove(v.down + glm::vec2(3000, 0));
    v.w.t.Frame();
    EXPECT_FALSE(stick.Tut->activeSelf());
    EXPECT_FALSE(stick.TutArrow->activeSelf());
    EXPECT_TRUE(SavedKeys::RobotTut.HasKey());
    EXPECT_NEAR(glm::length(stick.Coordinate()), 1.0f, 1e-4f);
    const glm::vec2 travel = 0.5f * (stick.Background->size() - stick.Knob->size());
    EXPECT_NEAR(glm::distance(stick.Knob->anchoredPosition, stick.Background->anchoredPosition), travel.x * stick.offset, 1e-3f);
    v.input().InjectPointerUp(v.input().pointerPosition());
    v.w.t.Frame();
    EXPECT_EQ(stick.Knob->anchoredPosition, stick.Background->anchoredPosition);
    EXPECT_EQ(stick.Coordinate(), glm::vec2(0.0f));
    v.w.t.Seconds(4.0f);
    EXPECT_FALSE(stick.TutArrow->activeSelf());
    v.w.t.Seconds(1.5f);
    EXPECT_TRUE(stick.TutArrow->activeSelf());
}

// The teddy in the corner hides a key: the robot bumping into it makes the roll.
TEST(RobotVacuum, DrivingIntoTheTeddyMakesTheKeyRoll) {
    Vacuum v;
    InteractableObject::IsKeyFoundForThisLevel = false;
    KeysManager::Instance()->ForcedRoll = 0;
    auto* teddy = v.chore.view->GetComponentInChildren<InteractableObject>(true);
    ASSERT_NE(teddy, nullptr);
    v.input().InjectPointerDown(v.down);
    v.w.t.Frame();
    for (int frame = 0; frame < 60 * 10 && !teddy->IsAlreadyInteracted; ++frame) v.DriveTowards(teddy->transform().position());
    EXPECT_TRUE(teddy->IsAlreadyInteracted);
    EXPECT_TRUE(InteractableObject::IsKeyFoundForThisLevel);
    EXPECT_TRUE(teddy->MyKey->activeSelf());
}

}  // namespace
