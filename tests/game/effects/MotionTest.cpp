// The effects that move things: winding-down and steady spins, the bob, the glider, and the
// home screen's drag-to-turn, at more than one frame rate where they run per frame.
#include <gtest/gtest.h>

#include "EffectsTestWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "game/chores/ChoreManager.h"
#include "game/effects/ConstantRotation.h"
#include "game/effects/ContinueRotation.h"
#include "game/effects/Glassmovement.h"
#include "game/effects/RotateHomeScreenCamera.h"
#include "game/effects/WaveFunction.h"
#include "game/sound/SoundController.h"
#include "game/sound/SoundTestWorld.h"

namespace {

float TurnZ(const eng::SceneObject& o) { return o.transform().localEulerAngles().z; }

}  // namespace

// For the rotationVector of 10 used here the whole turn is 10 × 30.25 / 6, about 50.4 degrees. The
// later half second adds about 24 more, so the angle stays well below a half turn and can be
// compared without wrapping.
TEST(ConstantRotation, SlowsToAStandstillAtTheSameAngleAtAnyFrameRate) {
    // val falls from 5.5 by 0.05 × 60 a second: it stops after 5.5 / 3 s, having turned
    // 5.5² / 6 degrees per unit of rotationVector.
    const float total = 10.0f * 5.5f * 5.5f / 6.0f;
    for (float fps : {30.0f, 60.0f, 120.0f}) {
        SCOPED_TRACE(fps);
        EffectsTestWorld t;
        eng::SceneObject& o = t.Make("clock hand");
        ConstantRotation& spin = t.Add<ConstantRotation>(o, [](ConstantRotation& r) { r.rotationVector = {0, 0, 10}; });
        EXPECT_EQ(spin.val, 5.5f);
        // The huge first value lets the first step pass; from then on each step is held against
        // the one before it.
        float before = 0.0f, lastStep = 1e9f;
        // The loop ends when val drops below zero, which is also the sign that the spin has
        // stopped.
        while (spin.val >= 0.0f) {
            t.world.Step(1.0f / fps);
            const float step = TurnZ(o) - before;
            EXPECT_LE(step, lastStep + 1e-4f);  // ever slower
            lastStep = step;
            before = TurnZ(o);
        }
        // The stop, due after about 1.83 s, can only be noticed on a frame boundary, so the time
        // may be off by one frame. The angle checked next gets no such allowance: it must agree at
        // all three rates.
        EXPECT_NEAR(t.world.time.time, 5.5 / 3.0, 1.0 / fps + 1e-4);
        EXPECT_NEAR(TurnZ(o), total, 0.02f);
        t.Run(1.0f, fps);
        EXPECT_NEAR(TurnZ(o), total, 0.02f);  // stands still

        o.SetActive(false);
        // Enabling sets val back to 5.5 but keeps the angle already reached, so the new turn adds
        // to the old total.
        o.SetActive(true);
        EXPECT_EQ(spin.val, 5.5f);
        t.Run(0.5f, fps);
        EXPECT_GT(TurnZ(o), total + 5.0f);  // winds up again
    }
}

TEST(ConstantRotation, WhooshesThroughTheSoundControllerEachTimeItIsShown) {
    SoundTestWorld s;
    eng::SceneObject& controller = s.t.Make("SoundController");
    // The source sits on a child named "TimeTravel" and has its clip before SoundController is
    // added, and a frame runs before the portal is made.
    auto& whoosh = s.t.Make("TimeTravel", &controller.transform()).AddComponent<eng::AudioSource>();
    whoosh.SetClip(s.manager->SFXClips[0]);
    controller.AddComponent<SoundController>();
    s.t.Frame();

    eng::SceneObject& o = s.t.Make("portal");
    // Switching the object off before the component is added separates adding from showing: the
    // sound may start on SetActive(true) and not earlier.
    o.SetActive(false);
    o.AddComponent<ConstantRotation>();
    EXPECT_FALSE(whoosh.isPlaying());
    o.SetActive(true);
    EXPECT_TRUE(whoosh.isPlaying());
}

// 30 degrees a second for 2 s makes 60 degrees, whether it is done in 60 frames or in 240.
TEST(ContinueRotation, TurnsItsSpeedEverySecondAtAnyFrameRate) {
    for (float fps : {30.0f, 120.0f}) {
        SCOPED_TRACE(fps);
        EffectsTestWorld t;
        eng::SceneObject& o = t.Make("fan");
        t.Add<ContinueRotation>(o, [](ContinueRotation& r) { r.speed = {0, 0, 30}; });
        t.Run(2.0f, fps);
        EXPECT_NEAR(TurnZ(o), 60.0f, 0.01f);
    }
}

TEST(WaveFunction, BobsAboutWhereItStarted) {
    EffectsTestWorld t;
    eng::SceneObject& o = t.Make("balloon");
    o.transform().SetLocalPosition({1, 2, 3});
    t.Add<WaveFunction>(o, [](WaveFunction& w) {
        w.speed = {2, 3};
        w.offset = {4, 6};
    });
    t.Run(0.5f);
    // The expected place is worked out from the world's own clock, not from a literal 0.5, so both
    // sides use the same time.
    const float d = static_cast<float>(t.world.time.time);
    const glm::vec3 p = o.transform().localPosition();
    // The swing is half the offset on each axis, cosine across and sine up. At 0.5 s, x is near 1
    // + 4 × cos(1) × 0.5 = 2.08 and y near 2 + 6 × sin(1.5) × 0.5 = 4.99.
    EXPECT_NEAR(p.x, 1 + 4 * std::cos(d * 2) * 0.5f, 1e-4f);
    EXPECT_NEAR(p.y, 2 + 6 * std::sin(d * 3) * 0.5f, 1e-4f);
    EXPECT_EQ(p.z, 3.0f);
}

TEST(Glassmovement, GlidesAndObeysTheTriggersItPasses) {
    EffectsTestWorld t;
    eng::SceneObject& floor = t.Make("floor");
    eng::SceneObject& glass = t.Make("glass");
    Glassmovement& g = t.Add<Glassmovement>(glass, [&](Glassmovement& m) {
        m.speed = 2.0f;
        m.floor_ = &floor;
    });
    // The three boxes differ only in their names, so the name is what tells the glider to stop,
    // turn back or count as perfect.
    auto trigger = [&](const char* name) -> eng::Collider& {
        auto& box = t.Make(name).AddComponent<eng::BoxCollider>();
        box.SetTrigger(true);
        return box;
    };
    eng::Collider& stop = trigger("stop");
    eng::Collider& back = trigger("back");
    eng::Collider& perfect = trigger("perfect");
    auto z = [&] { return glass.transform().localPosition().z; };

    t.Run(1.0f);
    EXPECT_NEAR(z(), 2.0f, 1e-3f);

    // The trigger callbacks are called by hand, so no overlap is needed. A stop takes the floor
    // away and holds the glider for about 3 s: still at 2.0 after 2.9 s, moving again with the
    // floor back by 3.1 s.
    g.OnTriggerEnter(stop);
    EXPECT_FALSE(floor.activeSelf());
    t.Run(2.9f);
    EXPECT_NEAR(z(), 2.0f, 1e-3f);
    t.Run(0.2f);
    EXPECT_TRUE(floor.activeSelf());
    EXPECT_GT(z(), 2.1f);

    g.OnTriggerEnter(back);
    const float turned = z();
    // Half a second at speed 2 in the other direction takes it back by 1.0.
    t.Run(0.5f);
    EXPECT_NEAR(z(), turned - 1.0f, 1e-3f);

    g.OnTriggerEnter(perfect);
    EXPECT_TRUE(g.Isperfect);
    g.OnTriggerExit(perfect);
    EXPECT_FALSE(g.Isperfect);

    // Switched off during a stop, it does not leave the floor away.
    g.OnTriggerEnter(stop);
    // The object is hidden with the stop still running. The floor has to come back on disable,
    // since the stop will not run to its end, and the next enable has to start with movement
    // allowed.
    glass.SetActive(false);
    EXPECT_TRUE(floor.activeSelf());
    glass.SetActive(true);
    EXPECT_TRUE(g.isMove);
}

TEST(RotateHomeScreenCamera, StartsTurnedAndFollowsTheDragByDistanceNotFrames) {
    for (float fps : {30.0f, 120.0f}) {
        SCOPED_TRACE(fps);
        EffectsTestWorld t;
        eng::SceneObject& rig = t.Make("character");
        // The object to turn is reached through ChoreManager, so charP is set before the component
        // gets its first frame.
        ChoreManager::Instance()->charP = &rig;
        RotateHomeScreenCamera& turn = t.Make("room view").AddComponent<RotateHomeScreenCamera>();
        t.Frame();
        // The rig starts at -136 degrees, which reads back as 360 - 136 = 224.
        EXPECT_NEAR(rig.transform().eulerAngles().y, 360.0f - 136.0f, 0.01f);
        // A one-second drag of 120 pixels to the right, reported once a frame.
        const int frames = static_cast<int>(fps);
        for (int i = 0; i < frames; ++i) {
            // The drag's delta is split over the frames: 30 events of 4 pixels or 120 events of 1
            // pixel. Both add up to 120 pixels and must turn the rig 20 degrees, a sixth of a
            // degree per pixel, from 224 to 244.
            turn.OnPointerDrag(eng::PointerEvent{0, {}, {120.0f / fps, 0.0f}, {}});
            t.world.Step(1.0f / fps);
        }
        EXPECT_NEAR(rig.transform().eulerAngles().y, 360.0f - 136.0f + 20.0f, 0.01f);
    }
}
