// The mosquito chore as its template builds it, played by injected taps: swatted to the end at
// 30 and 120 frames a second (the last eight kills clear the wall), a tap on bare wall swings
// nothing, a tap during a swing is ignored, and one life counts once.
#include <gtest/gtest.h>

#include <cmath>

#include "PaintChoreTestWorld.h"
#include "content/chores/MosquitoChore.h"
#include "engine/physics/Collider.h"
#include "game/chores/mosquito/Mosquito.h"
#include "game/chores/mosquito/MosquitoHitChore.h"
#include "game/chores/mosquito/RacketLogic.h"

namespace {

struct MosquitoPlay {
    PaintChoreTestWorld w;
    MosquitoHitChore& chore = w.Place<MosquitoHitChore>(content::BuildMosquitoChore, {-3, 0, 5});
    RacketLogic* racket = nullptr;
    float frameSeconds;

    explicit MosquitoPlay(float fps = 60.0f) : frameSeconds(1.0f / fps) {
        chore.PlayedTask = CHORES_TASK::KILL_MOSQUITOS;
        chore.StartGame();
        racket = chore.sceneObject().GetComponentInChildren<RacketLogic>(true);
        Frames(1);
    }
    void Frames(int n) { w.t.world.StepFrames(n, frameSeconds); }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / frameSeconds))); }
    std::vector<Mosquito*> flying() const { return chore.view->GetComponentsInChildren<Mosquito>(); }
    void Tap(glm::vec2 at) {
        w.t.world.input.InjectPointerDown(at);
        Frames(1);
        w.t.world.input.InjectPointerUp(at);
        Frames(1);
    }
    void TapMosquito(const Mosquito& m) { Tap(glm::vec2(w.cam->WorldToScreenPoint(m.transform().position()))); }
};

}  // namespace

TEST(MosquitoChore, SwattingByTapsFinishesItAtAnyFrameRate) {
    for (const float fps : {30.0f, 120.0f}) {
        MosquitoPlay p(fps);
        ASSERT_EQ(p.flying().size(), 8u);
        for (int tap = 0; tap < 400 && p.w.reported < 1.0f; ++tap) {
            const std::vector<Mosquito*> flying = p.flying();
            if (flying.empty()) break;
            p.TapMosquito(*flying[static_cast<size_t>(tap) % flying.size()]);
            p.Seconds(0.5f);  // the swing and its way back
        }
        EXPECT_EQ(p.w.reported, 1.0f) << fps << " fps";
        EXPECT_EQ(MosquitoHitChore::NumberOfMosquitosToKill, 0);
        EXPECT_TRUE(p.flying().empty()) << "the last eight kills clear the wall";
        p.chore.EndGame();
        p.Frames(1);
        EXPECT_FALSE(p.chore.view->activeSelf());
    }
}

TEST(MosquitoChore, BareWallAndTapsDuringASwingDoNotSwing) {
    MosquitoPlay p;
    const glm::vec3 parked = p.racket->transform().localPosition();
    // High on the wall, above the air they fly in.
    p.Tap(glm::vec2(p.w.cam->WorldToScreenPoint(p.chore.view->transform().TransformPoint({0.0f, 0.6f, 0.2f}))));
    EXPECT_FALSE(p.racket->isAnimating);
    EXPECT_EQ(p.racket->transform().localPosition(), parked);

    Mosquito& m = *p.flying().front();
    p.TapMosquito(m);
    ASSERT_TRUE(p.racket->isAnimating);
    const glm::vec3 swungAt = p.racket->transform().localPosition();
    p.TapMosquito(*p.flying().back());
    EXPECT_EQ(p.racket->transform().localPosition(), swungAt) << "ignored mid-swing";
    p.Seconds(0.5f);
    EXPECT_FALSE(p.racket->isAnimating);
    EXPECT_EQ(p.racket->transform().localPosition(), parked);
}

TEST(MosquitoChore, AMosquitoCountsOnceALife) {
    MosquitoPlay p;
    Mosquito& m = *p.flying().front();
    m.AlreadyHit = true;  // hit, and not yet back from its corner
    p.racket->CanKill = true;
    p.racket->OnTriggerEnter(*m.GetComponent<eng::Collider>());
    EXPECT_EQ(MosquitoHitChore::NumberOfMosquitosToKill, 40);
    m.AlreadyHit = false;
    p.racket->OnTriggerEnter(*m.GetComponent<eng::Collider>());
    EXPECT_EQ(MosquitoHitChore::NumberOfMosquitosToKill, 39);
    EXPECT_FALSE(m.AlreadyHit) << "back from a corner for another life";
}
