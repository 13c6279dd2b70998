// The synthesized clips: every effect and loop slot has a real sound of a sensible length,
// and the loops run on into themselves without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/sounds/SoundLibrary.h"
#include "game/sound/SoundClips.h"

namespace {

struct Bounds {
    double shortest;
    double longest;
};

void ExpectAudible(const eng::AudioClip& clip, Bounds seconds) {
    SCOPED_TRACE(clip.name());
    EXPECT_GE(clip.length(), seconds.shortest);
    EXPECT_LE(clip.length(), seconds.longest);
    float peak = 0.0f;
    bool finite = true;
    for (float v : clip.samples()) {
        finite = finite && std::isfinite(v);
        peak = std::max(peak, std::abs(v));
    }
    EXPECT_TRUE(finite);
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.0f);
}

float Rms(std::span<const float> part) {
    double sum = 0.0;
    for (float v : part) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(part.size())));
}

const SoundClips& Clips() {
    static const SoundClips clips = sounds::GameSoundClips();
    return clips;
}

TEST(SoundLibraryTest, EveryEffectIsAShortAudibleSound) {
    for (size_t i = 0; i < kSFXCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Clips().effects[i]);
        ExpectAudible(*Clips().effects[i], {0.03, 2.0});
    }
}

TEST(SoundLibraryTest, EveryLoopSlotHasAnAudibleSound) {
    for (size_t slot = 0; slot < kLoopSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(Clips().loops[slot]);
        ExpectAudible(*Clips().loops[slot], {0.3, 4.0});
    }
}

TEST(SoundLibraryTest, LoopsRunOnIntoTheirStartWithoutAJump) {
    constexpr size_t kEdge = eng::AudioClip::kSampleRate / 50;  // 20 ms either side of the seam
    for (size_t slot = 0; slot < kLoopSlotCount; ++slot) {
        if (static_cast<int>(slot) == kSockMatchSlot) continue;  // played once, never looped
        const eng::AudioClip& clip = *Clips().loops[slot];
        SCOPED_TRACE(clip.name());
        std::span<const float> s = clip.samples();
        ASSERT_GT(s.size(), 2 * kEdge);
        // The step over the seam is one the sound takes often anyway (a click is a rare big one)...
        std::vector<float> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 95 / 100, steps.end());
        EXPECT_LE(std::abs(s.front() - s.back()), steps[steps.size() * 95 / 100]);
        // ...and the loudness across it stays within what the sound does inside (a pulsed
        // sound swells and dips by itself, so compare with its own stretches, away from the ends).
        std::vector<float> seam(s.end() - kEdge, s.end());
        seam.insert(seam.end(), s.begin(), s.begin() + kEdge);
        float quietest = 1.0f, loudest = 0.0f;
        for (size_t at = 5 * kEdge; at + 7 * kEdge <= s.size(); at += kEdge / 2) {
            const float rms = Rms(s.subspan(at, 2 * kEdge));
            quietest = std::min(quietest, rms);
            loudest = std::max(loudest, rms);
        }
        EXPECT_GE(Rms(seam), 0.8f * quietest);
        EXPECT_LE(Rms(seam), 1.25f * loudest);
    }
}

TEST(SoundLibraryTest, EffectsAreNamedAfterTheirSlotAndBuiltOnce) {
    EXPECT_EQ(Clips().effects[0]->name(), "button");
    EXPECT_EQ(Clips().effects[23]->name(), "MosquitoHit2");
    EXPECT_EQ(Clips().loops[kSockMatchSlot]->name(), "sockMatch");
    EXPECT_EQ(sounds::FindSound("dog"), Clips().effects[16]);
    EXPECT_EQ(sounds::FindSound("no such sound"), nullptr);
    EXPECT_EQ(sounds::LoopSlotNames().size(), kLoopSlotCount);
}

TEST(SoundLibraryTest, TheTimeTravelWhooshIsThere) {
    const auto whoosh = sounds::FindSound("TimeTravel");  // the sound controller's, outside both lists
    ASSERT_TRUE(whoosh);
    ExpectAudible(*whoosh, {0.5, 1.5});
}

TEST(SoundLibraryTest, InstallingHandsTheClipsToTheGame) {
    sounds::InstallGameSounds();
    EXPECT_EQ(SoundClips::Installed().loops[0], Clips().loops[0]);
    EXPECT_EQ(SoundClips::Installed().effects[15], Clips().effects[15]);
    SoundClips::Install({});
}

}  // namespace
