#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/backend/EngineSystems.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/ui/AdOverlay.h"
#include "engine/ui/Text.h"

// The simulated advert is a real screen: it shows while the advert plays, counts down, and
// its close button ends the advert early without the reward.
TEST(AdOverlay, ShowsCountsDownAndClosesEarlyWithoutReward) {
    TestWorld t;
    eng::InstallEngineSystems(t.world, {false, {}});
    eng::Platform::Of(t.world).ads = std::make_unique<eng::SimulatedAds>(eng::SimulatedAdsOptions{1.0, 0.1f, 5.0f});
    eng::Ads& ads = *eng::Platform::Of(t.world).ads;
    ads.Initialize();
    eng::CreateAdOverlay(t.world);
    eng::CreateAdOverlay(t.world);  // once only
    t.Seconds(0.5f);
    eng::SceneObject* screen = t.scene().Find("AdOverlay/Screen");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->activeSelf());

    bool rewarded = false, closed = false;
    ads.ShowRewarded("Skip_Chore", {nullptr, [&] { rewarded = true; }, [&] { closed = true; }});
    t.Seconds(1.5f);  // about 3.5 s of the advert left: the countdown rounds up
    EXPECT_TRUE(screen->activeSelf());
    const std::string countdown = t.scene().Find("AdOverlay/Screen/Countdown")->GetComponent<eng::Text>()->text;
    EXPECT_NE(countdown.find("Reward in 4"), std::string::npos) << countdown;

    t.Tap({1080 - 40 - 130, 1920 - 60 - 60});  // the close button, top right
    t.Seconds(0.2f);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(screen->activeSelf());
}
