// One-shot effects: each on its own object from the next frame, for as long as it should
// last, heard or not; and the effects that come with a delay or from the pop-up views.
#include <gtest/gtest.h>

#include <functional>

#include "SoundTestWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "game/sound/PlaySoundWithDelay.h"
#include "game/sound/SFXObject.h"
#include "game/sound/SoundController.h"

namespace {

// Plays one-shot effects in the recording sound world and checks them from two sides: the
// SFXObject components in the scene show how long an effect's object lives, and the audio records
// show which clip played and how loud. SoundManager::PlaySFX makes its object only on the next
// frame, so the tests step a frame before counting. The later tests drive the delayed-sound
// component and the SoundController's static sources. Time moves only when a test steps it.
struct EffectTest : ::testing::Test {
    SoundTestWorld s;
    SoundManager& sound = *s.manager;

    size_t Objects() { return s.t.scene().FindObjectsOfType<SFXObject>(true).size(); }
    // Frames until every effect object is gone, as seconds.
    float SecondsUntilGone() {
        int frames = 0;
        // The cap of 600 frames, ten seconds, ends the wait if an object never goes, so the
        // caller's length check fails instead of the test hanging.
        while (Objects() > 0 && frames < 600) {
            s.t.Frame();
            ++frames;
        }
        return static_cast<float>(frames) / 60.0f;
    }
};

TEST_F(EffectTest, EachEffectLivesOnItsOwnObjectForAsLongAsItShould) {
    struct Case {
        const char* what;
        std::function<void(SoundManager&)> play;
        float expectedSeconds;
    };
    // The first two cases last as long as their clip; in the last two the given time replaces the
    // clip's length, looping or not.
    const Case cases[] = {
        {"by name", [](SoundManager& m) { m.PlaySFX(SFXSounds::dog); }, SoundTestWorld::EffectLength(SFXSounds::dog)},
        {"by number", [](SoundManager& m) { m.PlaySFX(17); }, SoundTestWorld::EffectLength(SFXSounds::key)},
        {"for a set time", [](SoundManager& m) { m.PlaySFX(SFXSounds::yay, 2.0f, false); }, 2.0f},
        {"looping for a set time", [](SoundManager& m) { m.PlaySFX(SFXSounds::xp, 1.5f, true); }, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.play(sound);
        EXPECT_EQ(Objects(), 0u);  // the frame's grace
        s.t.Frame();
        ASSERT_EQ(Objects(), 1u);
        const eng::NullAudio::Record& played = s.audio->records().back();
        EXPECT_FLOAT_EQ(played.params.volume, SoundManager::kOneShotVolume);
        // One frame was already stepped before the count began, so it is added back: a 2 s effect
        // is about 120 frames, one before the count and some 119 within it. The tolerance is a
        // frame and a half.
        EXPECT_NEAR(SecondsUntilGone() + 1.0f / 60.0f, c.expectedSeconds, 1.5f / 60.0f);
    }
}

TEST_F(EffectTest, ObjectsMadeInTheSceneOutliveTheirClipByASecond) {
    eng::SceneObject& object = s.t.Make("effect");
    object.AddComponent<eng::AudioSource>();
    object.AddComponent<SFXObject>().Play(static_cast<int>(SFXSounds::button));
    // Play is called on a component already in the scene, so there is no earlier frame to add back
    // as in the PlaySFX cases.
    EXPECT_NEAR(SecondsUntilGone(), SoundTestWorld::EffectLength(SFXSounds::button) + 1.0f, 1.5f / 60.0f);
}

TEST_F(EffectTest, OverlappingEffectsPlayTogether) {
    for (int i = 0; i < 3; ++i) sound.PlaySFX(SFXSounds::collectCoin);
    s.t.Frame();
    EXPECT_EQ(Objects(), 3u);
}

TEST_F(EffectTest, TheSoundSettingSilencesEverythingButEffectsStillComeAndGo) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        SavedKeys::Sfx.Set(soundOn);
        SoundManager::ApplySoundSetting();
        sound.playSound(0, true, 0.5f);
        sound.PlaySFX(SFXSounds::wrong);
        // Longer than the loop channel's 0.3 s fade, so the loop has reached its full 0.5 when
        // both volumes are read.
        s.t.Seconds(0.4f);
        // With the setting off a record must still exist for LatestOf to find: the effect is
        // played at zero output, not skipped.
        EXPECT_FLOAT_EQ(s.LatestOf(s.Effect(SFXSounds::wrong))->outputVolume, soundOn ? 0.5f : 0.0f);
        EXPECT_FLOAT_EQ(s.LatestOf(s.Loop(0))->outputVolume, soundOn ? 0.5f : 0.0f);
        // Called for the wait alone; it clears this pass's effect before the next pass starts.
        SecondsUntilGone();
        EXPECT_EQ(Objects(), 0u);
    }
}

TEST_F(EffectTest, TheLoopForceMuteLeavesEffectsAlone) {
    sound.DisableAllLoopSound();
    sound.PlaySFX(SFXSounds::key);
    s.t.Frame();
    EXPECT_FLOAT_EQ(s.LatestOf(s.Effect(SFXSounds::key))->outputVolume, SoundManager::kOneShotVolume);
}

TEST_F(EffectTest, ADelayedEffectPlaysWithATickEachTimeItsObjectIsShown) {
    auto& haptics = static_cast<eng::FakeHaptics&>(*eng::Platform::Of(s.t.world).haptics);
    eng::SceneObject& object = s.t.Make("popup");
    // Hidden before the component is added, so its delay and sound are set by the time the object
    // is first shown.
    object.SetActive(false);
    PlaySoundWithDelay& delayed = object.AddComponent<PlaySoundWithDelay>();
    delayed.Delay = 0.5f;
    delayed.sound = SFXSounds::giftReward;

    auto plays = [&] {
        size_t n = 0;
        // The records cover the whole test, so this count is a running total: 1 after the first
        // showing, still 1 after the hidden one, 2 at the end.
        for (const auto& r : s.audio->records()) n += r.clip.get() == s.Effect(SFXSounds::giftReward);
        return n;
    };
    object.SetActive(true);
    s.t.Seconds(0.4f);
    EXPECT_EQ(plays(), 0u);
    s.t.Seconds(0.2f);
    EXPECT_EQ(plays(), 1u);
    EXPECT_EQ(haptics.played, std::vector{eng::HapticPattern::Medium});

    object.SetActive(false);  // hidden before its time: no sound
    object.SetActive(true);
    object.SetActive(false);
    // Twice the 0.5 s delay, so a countdown that survived the hiding would have been heard by now.
    s.t.Seconds(1.0f);
    EXPECT_EQ(plays(), 1u);

    object.SetActive(true);
    s.t.Seconds(0.6f);
    EXPECT_EQ(plays(), 2u);
}

TEST_F(EffectTest, TheControllerFindsItsSourcesByPathAndSkipsMissingOnes) {
    eng::SceneObject& root = s.t.Make("SoundController");
    // The child is made before the controller is added, so it is there to be found. No other child
    // exists, which leaves BgPlay empty.
    eng::AudioSource& click = s.t.Make("ButtonClick", &root.transform()).AddComponent<eng::AudioSource>();
    click.SetClip(s.manager->SFXClips[0]);
    root.AddComponent<SoundController>();
    s.t.Frame();

    EXPECT_FALSE(SoundController::BgPlay);
    // Playing and querying an empty source must do nothing and report false.
    SoundController::PlaySound(SoundController::BgPlay);
    EXPECT_FALSE(SoundController::isplaying(SoundController::BgPlay));

    SoundController::PlaySound(SoundController::ButtonClick);
    EXPECT_TRUE(SoundController::isplaying(SoundController::ButtonClick));
    SoundController::StopSound(SoundController::ButtonClick);
    EXPECT_FALSE(SoundController::isplaying(SoundController::ButtonClick));
}

}  // namespace
