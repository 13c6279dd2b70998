// The chores' loop channel: one clip at a time, 0.3-s fades, and the force-mute between chores.
#include <gtest/gtest.h>

#include "SoundTestWorld.h"

namespace {

// Drives SoundManager's single looping source, `myAudio`, through playSound(slot, on, volume).
// Checks read the channel's own clip, volume and mute, and also the audio records, whose
// outputVolume and end tell what was really heard. A request for another slot swaps the clip and
// starts a fade, so tests wait past 0.3 s for a settled volume, or less to catch it midway.
// Force-mute drops requests, and lifting it leaves the channel muted until the next "on".
struct LoopChannelTest : ::testing::Test {
    SoundTestWorld s;
    SoundManager& sound = *s.manager;
    eng::AudioSource& channel() { return *sound.myAudio; }
};

TEST_F(LoopChannelTest, AnOnRequestFadesInOverThreeTenthsOfASecond) {
    sound.playSound(19, true, 0.3f);
    EXPECT_TRUE(channel().isPlaying());
    EXPECT_EQ(channel().clip().get(), s.Loop(19));
    EXPECT_FALSE(channel().mute());

    // Half of the fade, so the volume must lie strictly between 0 and 0.3; the 0.2 s that follows
    // takes it past the end.
    s.t.Seconds(0.15f);
    EXPECT_GT(channel().volume(), 0.0f);
    EXPECT_LT(channel().volume(), 0.3f);
    s.t.Seconds(0.2f);
    EXPECT_FLOAT_EQ(channel().volume(), 0.3f);
    EXPECT_FLOAT_EQ(s.LatestOf(s.Loop(19))->outputVolume, 0.3f);
    EXPECT_TRUE(s.LatestOf(s.Loop(19))->params.loop);

    sound.playSound(19, false, 0.5f);  // "off" fades to silence, whatever volume is asked
    s.t.Seconds(0.35f);
    EXPECT_FLOAT_EQ(channel().volume(), 0.0f);
}

TEST_F(LoopChannelTest, AnOffRequestForAnotherSlotSwitchesToItsClipBeforeFadingOut) {
    sound.playSound(19, true, 0.5f);
    s.t.Seconds(0.4f);
    sound.playSound(0, false, 0.5f);  // the game flow's end-of-chore "off" goes through slot 0
    EXPECT_EQ(channel().clip().get(), s.Loop(0));
    ASSERT_NE(s.LatestOf(s.Loop(0)), nullptr);
    EXPECT_EQ(s.LatestOf(s.Loop(19))->end, eng::NullAudio::Record::End::Stopped);
    // A third of the way through the fade-out; with the 0.25 s below, 0.35 s have passed and it is
    // silent.
    s.t.Seconds(0.1f);
    EXPECT_GT(channel().volume(), 0.0f);  // the tap's water is heard fading
    s.t.Seconds(0.25f);
    EXPECT_FLOAT_EQ(s.LatestOf(s.Loop(0))->outputVolume, 0.0f);
}

TEST_F(LoopChannelTest, AskingAgainForTheSlotPlayingKeepsItRunning) {
    sound.playSound(7, true, 0.5f);
    s.t.Seconds(0.5f);
    // Each new play adds a record, so an unchanged count after the ten requests proves the clip
    // was not restarted.
    const size_t plays = s.audio->records().size();
    for (int frame = 0; frame < 10; ++frame) {  // chores ask every frame the finger works
        sound.playSound(7, true, 0.5f);
        s.t.Frame();
    }
    EXPECT_EQ(s.audio->records().size(), plays);
    EXPECT_FLOAT_EQ(channel().volume(), 0.5f);
}

TEST_F(LoopChannelTest, TheLaterOfTwoQuickRequestsDecidesTheVolume) {
    sound.playSound(3, true, 0.5f);
    s.t.Frame();
    sound.playSound(3, false, 0.5f);
    // Long enough for both fades to end, so a fade-in left running would show as a volume above
    // zero.
    s.t.Seconds(0.6f);
    EXPECT_FLOAT_EQ(channel().volume(), 0.0f);
}

TEST_F(LoopChannelTest, ForceMuteSilencesAndIgnoresRequestsUntilTheNextOnAfterEnabling) {
    sound.playSound(10, true, 0.5f);
    s.t.Seconds(0.1f);  // mid fade-in: the fade must not lift it again
    sound.DisableAllLoopSound();
    EXPECT_TRUE(sound.IsForceMute);
    EXPECT_TRUE(channel().mute());
    s.t.Seconds(0.4f);
    EXPECT_FLOAT_EQ(channel().volume(), 0.0f);

    sound.playSound(5, true, 0.5f);
    s.t.Seconds(0.4f);
    // The clip is still slot 10's: the request for slot 5 was dropped, not just played silently.
    EXPECT_EQ(channel().clip().get(), s.Loop(10));
    EXPECT_FLOAT_EQ(channel().volume(), 0.0f);

    sound.EnableAllLoopSound();
    EXPECT_FALSE(sound.IsForceMute);
    EXPECT_TRUE(channel().mute());
    sound.playSound(0, false, 0.5f);  // an "off" does not unmute
    EXPECT_TRUE(channel().mute());

    sound.playSound(5, true, 0.5f);
    EXPECT_FALSE(channel().mute());
    s.t.Seconds(0.4f);
    EXPECT_FLOAT_EQ(s.LatestOf(s.Loop(5))->outputVolume, 0.5f);
}

TEST_F(LoopChannelTest, TheSockChimePlaysOnceOnTopOfTheLoop) {
    sound.playSound(1, true, 0.5f);
    sound.PlayOtherFX(kSockMatchSlot);
    // The chime has a record of its own with looping off, while the channel keeps slot 1's clip
    // and goes on playing.
    const eng::NullAudio::Record* chime = s.LatestOf(s.Loop(kSockMatchSlot));
    ASSERT_NE(chime, nullptr);
    EXPECT_FALSE(chime->params.loop);
    EXPECT_EQ(channel().clip().get(), s.Loop(1));
    EXPECT_TRUE(channel().isPlaying());
}

TEST_F(LoopChannelTest, AnUnknownSlotIsSilentRatherThanACrash) {
    // One number too high and one below zero; neither may start the channel.
    sound.playSound(40, true, 0.5f);
    sound.playSound(-1, true, 0.5f);
    s.t.Seconds(0.4f);
    EXPECT_FALSE(channel().isPlaying());
}

}  // namespace
