// The sewing chore as its template builds it, played by an injected held finger: sewn round to
// the end at 30 and 120 frames a second in the same time, finished once; a release counts as
// the end only past 95 %; a blade hit costs a mistake and brings the same cloth back, unless
// the chore ends first; every play has its own chore and cloth manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PaintChoreTestWorld.h"
#include "content/chores/SewPatchChore.h"
#include "engine/core/World.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/chores/sew/BadgeScript.h"
#include "game/chores/sew/BurningUnit.h"
#include "game/chores/sew/ClothManager.h"
#include "game/chores/sew/MoveObject.h"
#include "game/chores/sew/ObjectRotation.h"
#include "game/chores/sew/PathFollower.h"
#include "game/chores/sew/SewPatchSys.h"
#include "game/chores/sew/SewScreens.h"
#include "game/fail/FailManager.h"
#include "game/settings/RemoteVariables.h"

namespace {

constexpr float kSetUpSeconds = 1.8f;  // the patch flies in, the cloth shakes, the machine goes to its place

struct SewPlay {
    PaintChoreTestWorld w;
    SewPatchSys& chore = w.Place<SewPatchSys>(content::BuildSewPatchChore, {-3, 0, 5});
    float frameSeconds;
    int hudCompletions = 0;  // times the HUD was told 1

    explicit SewPlay(float fps = 60.0f) : frameSeconds(1.0f / fps) {
        ChoreHost::Instance()->SetProgress += [this](float p) { hudCompletions += p >= 1.0f ? 1 : 0; };
        chore.PlayedTask = CHORES_TASK::SEW_PATCH;
        chore.StartGame();
        Seconds(kSetUpSeconds);
    }
    void Frames(int n) { w.t.world.StepFrames(n, frameSeconds); }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / frameSeconds))); }

    ClothManager& cloths() const { return *chore.temp->GetComponentInChildren<ClothManager>(true); }
    MoveObject& control() const { return *cloths().moveObjectScript; }
    BurningUnit& brush() const { return *control().burningUnitScript; }
    BadgeScript& badge() const { return *cloths().badgeScript; }
    PathFollower& path() const { return *badge().pathFollower; }
    glm::vec2 finger() const { return w.cam->screenSize() * glm::vec2(0.5f, 0.55f); }
    int ticks(eng::HapticPattern pattern) { return static_cast<int>(std::count(w.ticks().begin(), w.ticks().end(), pattern)); }
    int heavyTicks() { return ticks(eng::HapticPattern::Heavy); }

    // The obstacles stopped and lifted far above the cloth, so a hold runs unbroken.
    void ParkObstacles() {
        for (const EffectClass& effect : badge().effectClasses) {
            ObjectRotation& o = *effect.objectRotation;
            o.isParentRotate = false;
            w.t.world.tweens.KillTarget(o.sceneObject().Id());
            w.t.world.tweens.KillTarget(o.blade->Id());
            o.transform().SetLocalPosition({0.0f, 400.0f, 0.0f});
        }
    }
    // Holds until the stitched share reaches `upTo` (or the machine stops), then lets go.
    float HoldUntil(float upTo, float limitSeconds = 30.0f) {
        w.t.world.input.InjectPointerDown(finger());
        float held = 0.0f;
        for (; held < limitSeconds && brush().progress < upTo && !control().isStopMovement; held += frameSeconds) Frames(1);
        w.t.world.input.InjectPointerUp(finger());
        Frames(1);
        return held;
    }
    // One blade stopped on the path just ahead of the machine.
    void BladeAhead() {
        ObjectRotation& o = *badge().effectClasses.front().objectRotation;
        o.isParentRotate = false;
        w.t.world.tweens.KillTarget(o.sceneObject().Id());
        w.t.world.tweens.KillTarget(o.blade->Id());
        o.blade->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        o.transform().SetPosition(path().PathNode[3]->transform().position());
    }
    FailManager& WatchMistakes(int allowed) {
        RemoteVariables::Instance()->IsFailStateEnabled = true;
        FailManager& fail = *FailManager::Instance();
        fail.CurrentFailType = ChoreFailType::Mistakes;
        fail.CurrentFailNumberOfMistakes = allowed;
        fail.InitializeFailCheck();
        return fail;
    }
};

}  // namespace

// Each leg takes 1/7 s at any frame rate, so the lap is as long at 30 as at 120 fps, and the
// light ticks while sewing come as often; holding on
// past 99 % finishes the patch once: one heavy tick, the HUD told 1 once, the set's level
// screen up, the obstacles gone, the camera pulled back.
TEST(SewPatchChore, HeldRoundTheEdgeItFinishesOnceInTheSameTimeAtAnyFrameRate) {
    float lap[2] = {};
    for (int rate = 0; rate < 2; ++rate) {
        const float fps = rate == 0 ? 30.0f : 120.0f;
        SCOPED_TRACE(fps);
        SewPlay p(fps);
        ASSERT_TRUE(p.control().enabled()) << "ready after the set-up";
        EXPECT_TRUE(p.cloths().gamePlayView->TutorialBadge->activeSelf()) << "first play: the hint shows";
        p.ParkObstacles();
        lap[rate] = p.HoldUntil(1.0f);
        EXPECT_NEAR(static_cast<float>(p.ticks(eng::HapticPattern::Light)) / lap[rate], MoveObject::kTicksASecond, 2.0f)
            << "light ticks while sewing, as many a second at any frame rate";
        EXPECT_GE(p.brush().progress, BurningUnit::kDoneAt);
        EXPECT_TRUE(p.control().isStopMovement);
        EXPECT_FALSE(p.cloths().gamePlayView->TutorialBadge->activeSelf());
        EXPECT_EQ(SavedKeys::TutorialBadge.Get(), 1);
        EXPECT_TRUE(SavedKeys::StTut.HasKey());

        p.w.t.world.input.InjectPointerDown(p.finger());  // held on and pressed again: nothing more
        p.Seconds(2.0f);
        p.w.t.world.input.InjectPointerUp(p.finger());
        p.Frames(1);
        EXPECT_EQ(p.heavyTicks(), 1);
        EXPECT_EQ(p.hudCompletions, 1);
        EXPECT_EQ(p.w.reported, 1.0f);
        EXPECT_TRUE(p.cloths().levelCompleteView->IsScreenActive());
        EXPECT_FALSE(p.cloths().gamePlayView->IsScreenActive());
        EXPECT_NEAR(p.w.cam->fieldOfView, MoveObject::ZOOM_OUT_FOV_COMPLETE, 0.01f);
        for (const EffectClass& effect : p.badge().effectClasses) EXPECT_FALSE(effect.objectRotation->sceneObject().activeSelf());

        p.chore.EndGame();
        p.Frames(1);
        EXPECT_FALSE(p.chore.view->activeSelf());
        EXPECT_FALSE(p.chore.temp) << "the set's copy is gone with the chore";
    }
    // The press takes a frame to start the machine and the finish is seen a frame late: three
    // frames of the slower rate at most. A leg that waited a frame at its node would make the
    // forty legs at 30 fps a second and more slower than at 120.
    EXPECT_NEAR(lap[0], lap[1], 3.0f / 30.0f);
}

// Letting go finishes the patch only once more than 95 % is stitched; the level screen's next
// then starts another cloth.
TEST(SewPatchChore, ReleasingFinishesOnlyPastNinetyFivePercent) {
    const struct {
        float releaseAt;
        bool finished;
    } cases[] = {{0.5f, false}, {0.9f, false}, {0.96f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.releaseAt);
        SewPlay p;
        p.ParkObstacles();
        p.HoldUntil(c.releaseAt);
        EXPECT_LT(p.brush().progress, BurningUnit::kDoneAt);
        EXPECT_EQ(p.control().isStopMovement, c.finished);
        EXPECT_EQ(p.hudCompletions, c.finished ? 1 : 0);
        EXPECT_EQ(p.cloths().levelCompleteView->IsScreenActive(), c.finished);
        EXPECT_FALSE(p.path().isPathFollow) << "the machine stops when the finger lifts";
        if (!c.finished) continue;
        // The level screen's next: another cloth to sew, one more counted done.
        const eng::SceneObject* sewn = p.cloths().gameObject.Get();
        p.cloths().levelCompleteView->OnNextButtonClicked();
        p.Seconds(0.3f);
        EXPECT_EQ(SavedKeys::CompletedCloth.Get(), 1);
        EXPECT_NE(p.cloths().gameObject.Get(), sewn);
        EXPECT_TRUE(p.cloths().gamePlayView->IsScreenActive());
        EXPECT_FALSE(p.cloths().levelCompleteView->IsScreenActive());
        p.Seconds(kSetUpSeconds);
        EXPECT_FALSE(p.control().isStopMovement);
        EXPECT_EQ(p.brush().progress, 0.0f);
    }
}

// A blade in the machine's way stops it, a second later costs one mistake, and 0.3 s after
// that the same cloth is there again, fresh; with no mistakes left the fail screen has it.
TEST(SewPatchChore, AHitCostsAMistakeAndRebuildsTheSameCloth) {
    for (const int allowed : {3, 1}) {
        SCOPED_TRACE(allowed);
        SewPlay p;
        FailManager& fail = p.WatchMistakes(allowed);
        const int cloth = SewPatchSys::LastLevelIndex;
        const eng::SceneObject* first = p.chore.temp.Get();
        p.BladeAhead();
        p.HoldUntil(1.0f, 3.0f);
        ASSERT_TRUE(p.control().isStopMovement) << "the blade stopped the machine";
        EXPECT_EQ(p.control().chance, 0);
        EXPECT_LT(p.brush().progress, 0.5f);
        EXPECT_EQ(fail.CurrentFailNumberOfMistakes, allowed) << "the mistake counts a second later";

        p.Seconds(SewPatchSys::kResetAfterHit + 0.05f);
        EXPECT_EQ(fail.CurrentFailNumberOfMistakes, allowed - 1);
        EXPECT_FALSE(p.chore.temp);
        p.Seconds(SewPatchSys::kRebuildAfter + 0.05f);
        if (allowed > 1) {
            ASSERT_TRUE(p.chore.temp);
            EXPECT_NE(p.chore.temp.Get(), first);
            EXPECT_EQ(SewPatchSys::LastLevelIndex, cloth);
            EXPECT_FALSE(SewPatchSys::IsFromReset);
            EXPECT_TRUE(p.chore.InputActive);
            EXPECT_EQ(p.w.reported, 0.0f);
            p.Seconds(kSetUpSeconds);
            EXPECT_FALSE(p.control().isStopMovement);
            EXPECT_EQ(p.brush().progress, 0.0f);
        } else {
            EXPECT_TRUE(fail.IsFailScreenOpen());
            EXPECT_FALSE(p.chore.temp) << "lost: nothing rebuilt under the fail screen";
            EXPECT_TRUE(SewPatchSys::IsFromReset) << "the retry the fail screen offers repeats the cloth";
        }
        fail.StopFailCheck();
        RemoteVariables::Instance()->IsFailStateEnabled = false;
    }
}

// Leaving the chore within the second after a hit cancels the rebuild: nothing comes back and
// no mistake is counted after the chore is gone.
TEST(SewPatchChore, EndingTheChoreCancelsTheRebuildAfterAHit) {
    SewPlay p;
    FailManager& fail = p.WatchMistakes(3);
    p.BladeAhead();
    p.HoldUntil(1.0f, 3.0f);
    ASSERT_TRUE(p.chore.ResetPending());
    p.Seconds(0.5f);
    p.chore.EndGame();
    p.Seconds(2.0f);
    EXPECT_FALSE(p.chore.ResetPending());
    EXPECT_FALSE(p.chore.temp);
    EXPECT_FALSE(p.chore.view->activeSelf());
    EXPECT_EQ(fail.CurrentFailNumberOfMistakes, 3);
    EXPECT_EQ(p.w.t.world.scene.FindObjectOfType<ClothManager>(true), nullptr);
    fail.StopFailCheck();
    RemoteVariables::Instance()->IsFailStateEnabled = false;
}

// Every play has its own chore and cloth manager: the statics follow the copy being played
// and read empty once it is gone. A fresh start (not the flow's retry) forgets a repeat a
// cancelled rebuild left behind.
TEST(SewPatchChore, EachPlayUsesItsOwnChoreAndClothManager) {
    SewPlay p;
    SewPatchSys& first = p.chore;
    EXPECT_EQ(SewPatchSys::Instance.Get(), &first);
    EXPECT_EQ(ClothManager::instance.Get(), &p.cloths());
    first.EndGame();
    p.w.t.world.scene.Destroy(first.sceneObject().transform().parent()->sceneObject());  // the holder unloads the copy
    p.Frames(1);
    EXPECT_FALSE(SewPatchSys::Instance);
    EXPECT_FALSE(ClothManager::instance);

    SewPatchSys::IsFromReset = true;
    ChoreParentAbstract::IsFromReset = false;
    SewPatchSys& second = p.w.Place<SewPatchSys>(content::BuildSewPatchChore, {3, 0, -5});
    second.PlayedTask = CHORES_TASK::SEW_PATCH;
    second.StartGame();
    p.Frames(1);
    EXPECT_EQ(SewPatchSys::Instance.Get(), &second);
    ASSERT_TRUE(second.temp);
    EXPECT_EQ(ClothManager::instance.Get(), second.temp->GetComponentInChildren<ClothManager>(true));
    EXPECT_FALSE(SewPatchSys::IsFromReset);
}

// The HUD moving on while the finger is still down stops the machine where it is: it sews no
// further and finishes nothing; the finished look shows the whole edge stitched.
TEST(SewPatchChore, MovingOnStopsTheMachineUnderAHeldFinger) {
    SewPlay p;
    p.ParkObstacles();
    p.w.t.world.input.InjectPointerDown(p.finger());
    p.Seconds(2.0f);
    p.chore.SetEndCam();
    p.chore.InputActive = false;  // as the HUD does when it moves on
    const float stitched = p.brush().progress;
    const glm::vec3 at = p.cloths().sewingMachine->transform().position();
    p.Seconds(6.0f);
    EXPECT_GT(stitched, 0.1f);
    EXPECT_EQ(p.brush().progress, stitched);
    EXPECT_EQ(p.cloths().sewingMachine->transform().position(), at);
    EXPECT_EQ(p.heavyTicks(), 0);
    p.chore.CleanAll();
    const auto& colours = p.badge().mainBadgeMeshFilter->mesh->colors;
    EXPECT_TRUE(std::all_of(colours.begin(), colours.end(), [](const glm::vec4& c) { return c.r == 1.0f; }));
    p.w.t.world.input.InjectPointerUp(p.finger());
}
