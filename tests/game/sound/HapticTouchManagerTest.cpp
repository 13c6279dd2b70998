// Haptic ticks reach the phone only with haptics on and no rewarded advert showing.
#include <gtest/gtest.h>

#include <utility>

#include "TestWorld.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "game/SavedKeys.h"
#include "game/ads/Ad_Manager.h"
#include "game/haptics/HapticTouchManager.h"

namespace {

// The tests call the manager's static tick functions and read what the fake haptics device
// collected in `played`. Whether a tick gets through hangs on two static flags,
// HapticTouchManager::haptic and Ad_Manager::IsInRewardedAd. Statics outlive a test's world, so
// TearDown puts both flags and the global volume back for whichever test runs next. One test sets
// the flags by hand; others go through a scene button, the saved setting and a simulated rewarded
// advert.
struct HapticsTest : ::testing::Test {
    TestWorld t;
    eng::FakeHaptics& phone = static_cast<eng::FakeHaptics&>(*eng::Platform::Of(t.world).haptics);
    void TearDown() override {
        HapticTouchManager::haptic = true;
        Ad_Manager::IsInRewardedAd = false;
        eng::Audio::SetGlobalVolume(1.0f);
    }
};

using Tick = void (*)();
const std::pair<Tick, eng::HapticPattern> kTicks[] = {
    {HapticTouchManager::HapticButton, eng::HapticPattern::Selection},
    {HapticTouchManager::HapticSuccess, eng::HapticPattern::Success},
    {HapticTouchManager::LightHapticTouch, eng::HapticPattern::Light},
    {HapticTouchManager::MediumHapticTouch, eng::HapticPattern::Medium},
    {HapticTouchManager::HeavyHapticTouch, eng::HapticPattern::Heavy},
};

TEST_F(HapticsTest, EachTickAsksForItsPatternOnlyWhenAllowed) {
    struct Gate {
        bool haptic;
        bool inRewardedAd;
        bool felt;
    };
    // All four combinations of the two flags; only haptics on with no advert lets a tick through.
    const Gate gates[] = {{true, false, true}, {false, false, false}, {true, true, false}, {false, true, false}};
    for (const Gate& gate : gates) {
        for (const auto& [tick, pattern] : kTicks) {
            SCOPED_TRACE(::testing::Message() << "haptic " << gate.haptic << ", in ad " << gate.inRewardedAd
                                              << ", pattern " << static_cast<int>(pattern));
            HapticTouchManager::haptic = gate.haptic;
            Ad_Manager::IsInRewardedAd = gate.inRewardedAd;
            // Emptied before each tick, so the comparison below sees this tick alone and also
            // catches a tick that fires twice.
            phone.played.clear();
            tick();
            EXPECT_EQ(phone.played, gate.felt ? std::vector{pattern} : std::vector<eng::HapticPattern>{});
        }
    }
}

TEST_F(HapticsTest, ASceneButtonTicksAsAButton) {
    t.Make("button").AddComponent<HapticTouchManager>().PlayButton();
    EXPECT_EQ(phone.played, std::vector{eng::HapticPattern::Selection});
}

TEST_F(HapticsTest, TheSettingTurnsTicksOffAndOn) {
    // Off comes first, so the second pass has to raise a flag that the first one lowered.
    for (bool on : {false, true}) {
        SavedKeys::Haptics.Set(on);
        HapticTouchManager::ApplyHapticSetting();
        EXPECT_EQ(HapticTouchManager::haptic, on);
    }
}

TEST_F(HapticsTest, ARewardedAdvertSilencesTicksWhileItShows) {
    Ad_Manager& ads = *Ad_Manager::Instance();
    t.Seconds(1.5f);  // the simulated adverts load
    ads.ShowReward([] {}, "MORE_KEYS", [] {});
    t.Seconds(2.0f);
    HapticTouchManager::MediumHapticTouch();
    EXPECT_TRUE(phone.played.empty());
    // Eight seconds after the request the advert is over, so of the two ticks only this second one
    // is recorded.
    t.Seconds(6.0f);
    HapticTouchManager::MediumHapticTouch();
    EXPECT_EQ(phone.played, std::vector{eng::HapticPattern::Medium});
}

}  // namespace
