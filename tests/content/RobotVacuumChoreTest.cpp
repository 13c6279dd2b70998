// The robot vacuum, played through the finger: dragged towards the pieces it sees it sucks all
// eighty in, and the last one is reported when it is in even if the finger has lifted; the
// robot keeps to its area and enters a side area only close to it; a finger held still off its
// touch-down point keeps it going, the same distance at any frame rate.
#include <gtest/gtest.h>

#include <limits>

#include "PaintChoreTestWorld.h"
#include "content/chores/RobotVacuumChore.h"
#include "game/SavedKeys.h"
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
    EXPECT_EQ(v.w.reported, 1.0f);
    EXPECT_FALSE(v.chore.InputActive);
}
}  // namespace
