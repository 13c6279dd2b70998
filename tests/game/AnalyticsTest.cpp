// The analytics side: the attribution tokens' form, the retention days counted from an install
// moment kept as seconds (and from the older text form), the social events' parameters, and
// the queued event hub.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/BuildVersion.h"
#include "engine/platform/Platform.h"
#include "game/SavedKeys.h"
#include "game/analytics/ADJUST_EVENT_TOKENS.h"
#include "game/analytics/AdjustIntegration.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/FacebookAnalyticsIntegration.h"
#include "game/analytics/StartAnalytics.h"
#include "game/utility/DataManager.h"

namespace {

using namespace std::chrono;
const sys_seconds kInstall = sys_days(year(2026) / 3 / 10) + hours(18);

struct AnalyticsWorld {
    std::unique_ptr<eng::FakeClock> made = std::make_unique<eng::FakeClock>(kInstall);
    eng::FakeClock* clock = made.get();
    eng::World world{eng::WorldConfig{1, nullptr, std::move(made)}};
    std::vector<eng::FakeAnalytics::Logged>& events = static_cast<eng::FakeAnalytics&>(*eng::Platform::Of(world).analytics).events;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
    std::vector<bool> Flags() const {
        return {SavedKeys::IsD1Sent.Get(), SavedKeys::IsD3Sent.Get(), SavedKeys::IsD7Sent.Get(), SavedKeys::IsD14Sent.Get()};
    }
};

}  // namespace

TEST(AdjustEventTokens, SixLowerCaseLettersOrDigitsEachAndNoTwoAlike) {
    std::set<std::string_view> seen;
    for (const auto& [field, token] : ADJUST_EVENT_TOKENS::kAll) {
        SCOPED_TRACE(field);
        EXPECT_EQ(token.size(), 6u);
        for (char c : token) EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)));
        EXPECT_TRUE(seen.insert(token).second) << "a token used twice";
        EXPECT_EQ(ADJUST_EVENT_TOKENS::Named(field), token);
    }
    EXPECT_EQ(ADJUST_EVENT_TOKENS::Named("watch_inter_7"), std::nullopt);
}

// Starts on the given days after install, in turn, on one store: what each start sends and
// which flags stand after it. The time of day is that of the install, so day 1 is exactly 24 h.
TEST(RetentionMarks, EachDayIsMarkedOnceAtTheFirstStartOnOrAfterIt) {
    struct Start {
        int day;
        std::vector<std::string> sent;
        std::vector<bool> flags;  // D1, D3, D7, D14
    };
    const std::vector<std::vector<Start>> runs{
        {{0, {}, {false, false, false, false}},
         {1, {}, {true, false, false, false}},
         {2, {}, {true, false, false, false}},
         {3, {"fb_mobile_Add_to_wishlist"}, {true, true, false, false}},
         {7, {"fb_mobile_level_achieved"}, {true, true, true, false}},
         {8, {}, {true, true, true, false}},
         {14, {"fb_mobile_content_view"}, {true, true, true, true}},
         {14, {}, {true, true, true, true}}},
        // Away from day 0 to day 8: both marks due come at once.
        {{0, {}, {false, false, false, false}}, {8, {"fb_mobile_Add_to_wishlist", "fb_mobile_level_achieved"}, {true, true, true, false}}},
    };
    for (const std::vector<Start>& run : runs) {
        AnalyticsWorld w;
        for (const Start& start : run) {
            SCOPED_TRACE("day " + std::to_string(start.day));
            w.clock->Set(kInstall + days(start.day));
            w.events.clear();
            AdjustIntegration::HandleRetentionMarks();
            EXPECT_EQ(w.Names(), start.sent);
            EXPECT_EQ(w.Flags(), start.flags);
        }
    }
    // A day is a whole 24 hours, not a change of date.
    AnalyticsWorld w;
    AdjustIntegration::HandleRetentionMarks();
    w.clock->Set(kInstall + days(1) - seconds(1));
    EXPECT_LT(AdjustIntegration::DaysSinceInstall(), 1.0);
    EXPECT_GT(AdjustIntegration::DaysSinceInstall(), 0.99);
    AdjustIntegration::HandleRetentionMarks();
    EXPECT_FALSE(SavedKeys::IsD1Sent.Get());
}

// The install moment is kept as Unix seconds. Stores written before kept a date text: one that
// reads as a date is taken and rewritten as seconds; any other text is today, said once.
TEST(RetentionMarks, TheInstallMomentIsSecondsAndOldTextIsReadWhenItIsADate) {
    const int64_t now = duration_cast<seconds>(kInstall.time_since_epoch()).count();
    const int64_t march1 = duration_cast<seconds>(sys_days(year(2026) / 3 / 1).time_since_epoch()).count();
    struct Case {
        const char* stored;  // null: nothing stored
        int64_t read;
        bool logged;
    };
    for (const Case& c : {Case{nullptr, now, false}, Case{"3/1/2026", march1, false}, Case{"03/01/2026", march1, false},
                          Case{"2026-03-01", march1, false}, Case{"03/01/2026 06:00:00", march1 + 6 * 3600, false},
                          Case{"1772323200", march1, false}, Case{"2/30/2026", now, true}, Case{"soon", now, true},
                          Case{"", now, true}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        AnalyticsWorld w;
        if (c.stored) DataManager::SetString(SavedKeys::InstallDate.Key(), c.stored);
        eng::LogCapture log;
        EXPECT_EQ(AdjustIntegration::InstallSeconds(), c.read);
        EXPECT_EQ(SavedKeys::InstallDate.Get(), c.read) << "stored as seconds from then on";
        w.clock->Advance(days(2));
        EXPECT_EQ(AdjustIntegration::InstallSeconds(), c.read) << "fixed at the first read";
        EXPECT_EQ(log.Count("InstallDate"), c.logged ? 1 : 0);
    }
}

TEST(SocialEvents, AnEmptyParameterNameSendsNoParametersAndTheLevelGoesUnderItsKey) {
    AnalyticsWorld w;
    FacebookAnalyticsIntegration& social = *FacebookAnalyticsIntegration::Instance();
    social.LogEvent("TAP_HYGIENE", "", "ignored");
    social.LogEvent("AdClicked", "placement", "Gift");
    social.LogLevelCompleteEvent("LEVEL_4");
    ASSERT_EQ(w.events.size(), 3u);
    EXPECT_TRUE(w.events[0].params.empty());
    EXPECT_EQ(std::get<std::string>(w.events[1].params.at("placement")), "Gift");
    EXPECT_EQ(w.events[2].name, "fb_mobile_level_achieved");
    EXPECT_EQ(std::get<std::string>(w.events[2].params.at("LEVEL_COMPLETED")), "LEVEL_4");
    EXPECT_EQ(static_cast<eng::FakeAnalytics&>(*eng::Platform::Of(w.world).analytics).activations, 1)
        << "the SDK is made active once the integration exists";
}

// Made at start-up, the social SDK is activated once, and again each time the game comes back
// from the background; the retention marks are looked at as the game starts.
TEST(SocialEvents, TheSdkIsActivatedAtStartAndOnEachReturnFromTheBackground) {
    AnalyticsWorld w;
    const auto& sdk = static_cast<eng::FakeAnalytics&>(*eng::Platform::Of(w.world).analytics);
    StartAnalytics(w.world);
    w.world.StepFrames(3);
    const int atStart = sdk.activations;
    EXPECT_GE(atStart, 1);
    EXPECT_TRUE(SavedKeys::InstallDate.HasKey()) << "the install moment was read, and so stored";
    w.world.Pause(true);
    EXPECT_EQ(sdk.activations, atStart);
    w.world.Pause(false);
    EXPECT_EQ(sdk.activations, atStart + 1);
}

namespace {

// A service that comes up after a few frames and notes what reaches it.
class NotingService : public IAnalyticsService {
public:
    int framesToStart = 3;
    std::vector<std::string> received;
    void Update() override {
        if (framesToStart > 0) --framesToStart;
    }
    bool Initilized() const override { return framesToStart == 0; }
    void LogCustomEvent(std::string_view eventName) override { received.emplace_back(eventName); }
    void LogCustomEvent(std::string_view eventName, const EventParameters& parameters) override {
        std::string line(eventName);
        for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
        received.push_back(line);
    }
};

}  // namespace

TEST(AnalyticsHub, HoldsEventsUntilEveryServiceIsUpThenDeliversThemInOrderAfterTheVersion) {
    AnalyticsManager::Reset();
    eng::World world;
    eng::SceneObject& hub = world.scene.CreateObject("Hub");
    hub.AddComponent<AnalyticsManager>();
    auto& service = world.scene.CreateObject("Service", &hub.transform()).AddComponent<NotingService>();
    EventData typed("typed");
    typed.Add("int", 7).Add("long", int64_t{1} << 40).Add("float", 0.25f).AddDecimal("money", 19.99).Add("text", "a b");
    AnalyticsManager::LogCustomEvent(std::move(typed));
    AnalyticsManager::LogCustomEvent("bare");
    AnalyticsManager::LogCustomEvent("one", "key", "value");
    world.StepFrames(2);
    EXPECT_TRUE(service.received.empty());
    EXPECT_FALSE(AnalyticsManager::IsInitialized());
    world.StepFrames(3);
    EXPECT_TRUE(AnalyticsManager::IsInitialized());
    EXPECT_EQ(service.received, (std::vector<std::string>{
                                    "typed float=0.25 int=7 long=1099511627776 money=19.99 text=a b",
                                    "bare",
                                    "one key=value",
                                    std::string("app_version version=") + eng::kBuildVersion,
                                }));
    EXPECT_EQ(AnalyticsManager::waiting(), 0u);
    AnalyticsManager::Reset();
}
