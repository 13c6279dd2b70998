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

// The screen speaks the player's language, taken as each advert appears, and never shows the
// game's name for the spot the advert was asked from.
TEST(AdOverlay, ShowsTheGivenWordsAndNotThePlacement) {
    TestWorld t;
    eng::InstallEngineSystems(t.world, {false, {}});
    eng::Platform::Of(t.world).ads = std::make_unique<eng::SimulatedAds>(eng::SimulatedAdsOptions{1.0, 0.1f, 5.0f});
    eng::Ads& ads = *eng::Platform::Of(t.world).ads;
    ads.Initialize();
    std::string title = "Werbung";
    eng::CreateAdOverlay(t.world, [&] {
        eng::AdOverlayTexts texts;
        texts.title = title;
        texts.rewardIn = "Belohnung in <x> s";
        texts.closesIn = "Schließt in <x> s";
        return texts;
    });
    t.Seconds(0.5f);
    auto text = [&](const char* path) { return t.scene().Find(path)->GetComponent<eng::Text>()->text; };
    struct Case {
        bool rewarded;
        const char* placement;
        const char* countdown;
    };
    for (const Case& c : {Case{true, "Skip_Chore", "Belohnung in 4 s"}, Case{false, "level_complete", "Schließt in 4 s"}}) {
        SCOPED_TRACE(c.placement);
        if (c.rewarded)
            ads.ShowRewarded(c.placement, {});
        else
            ads.ShowInterstitial(c.placement, {});
        t.Seconds(1.5f);
        EXPECT_EQ(text("AdOverlay/Screen/Title"), title);
        EXPECT_EQ(text("AdOverlay/Screen/Countdown"), c.countdown);
        for (const char* part : {"Title", "Body", "Countdown"})
            EXPECT_EQ(text((std::string("AdOverlay/Screen/") + part).c_str()).find(c.placement), std::string::npos) << part;
        t.Seconds(5.0f);
        title = "Реклама";  // a language chosen meanwhile shows on the next advert
    }
}
