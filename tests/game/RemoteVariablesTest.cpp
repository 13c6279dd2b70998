// Remote settings: the built-in values, the "min,max" and key-count texts with their
// fallbacks, the strict data file and the forgiving remote overrides.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "TestWorld.h"
#include "engine/platform/PublisherServices.h"
#include "game/settings/RemoteVariables.h"
#include "game/settings/RemoteVariablesJson.h"

using Range = RemoteVariables::Range;

// With no file loaded and no remote value applied, these are the values the game runs on. The two
// ranges and the key count are checked through their readers, so the built-in texts must also
// parse.
TEST(RemoteVariables, BuiltInValues) {
    TestWorld t;
    const RemoteVariables& r = *RemoteVariables::Instance();
    EXPECT_EQ(r.PleaseMomRange(), (Range{3, 5}));
    EXPECT_EQ(r.GiftRewardsRange(), (Range{1, 5}));
    EXPECT_EQ(r.MoreKeysByVideo(), 3);
    EXPECT_TRUE(r.IsHygieneEnabled);
    EXPECT_FALSE(r.IsFailStateEnabled);
    EXPECT_EQ(r.FailStateTimer, 90.0f);
}

// A text that gives no usable range never reaches the caller as a broken one: the reader answers
// with its own built-in range, here 1 to 5.
TEST(RemoteVariables, RangeTextsFallBackToTheReadersOwnRange) {
    TestWorld t;
    RemoteVariables& r = *RemoteVariables::Instance();
    struct Case {
        const char* text;
        Range range;
        // True where the text was meant as a range but is malformed or out of order. An empty text
        // or a lone number falls back in silence.
        bool logged;
    };
    // Spaces before a number are accepted and a third number is ignored, so "2,4,9" reads as 2 to
    // 4. A reversed pair is refused, not swapped: "5,3" gives 1 to 5. Zero, negative, fractional
    // and overflowing numbers are refused as well.
    const Case cases[] = {
        {"2,4", {2, 4}, false},   {"2,2", {2, 2}, false}, {" 2, 4", {2, 4}, false}, {"2,4,9", {2, 4}, false},
        {"4", {1, 5}, false},     {"", {1, 5}, false},    {"5,3", {1, 5}, true},    {"a,b", {1, 5}, true},
        {"0,3", {1, 5}, true},    {"-2,3", {1, 5}, true}, {"2,", {1, 5}, true},     {"2.5,4", {1, 5}, true},
        {"99999999999,1", {1, 5}, true},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the lines of earlier cases out of the count.
        eng::LogCapture log;
        r.GiftRewardsMultiplier = c.text;
        EXPECT_EQ(r.GiftRewardsRange(), c.range) << c.text;
        EXPECT_EQ(log.Count("GiftRewardsMultiplier"), c.logged ? 1 : 0) << c.text;
    }
}

TEST(RemoteVariables, KeyCountText) {
    TestWorld t;
    RemoteVariables& r = *RemoteVariables::Instance();
    // Unlike the ranges, a bad key count has no number to fall back on: the reader returns
    // nullopt. Empty text does so silently, while "x", "0" and "-2" also log.
    const std::tuple<const char*, std::optional<int>, bool> cases[] = {
        {"5", 5, false}, {"", std::nullopt, false}, {"x", std::nullopt, true}, {"0", std::nullopt, true}, {"-2", std::nullopt, true},
    };
    for (const auto& [text, keys, logged] : cases) {
        eng::LogCapture log;
        r.GetMoreKeys = text;
        EXPECT_EQ(r.MoreKeysByVideo(), keys) << text;
        EXPECT_EQ(log.Contains("GetMoreKeys"), logged) << text;
    }
}

TEST(RemoteVariables, DrawCoversTheWholeInclusiveRange) {
    // The fixed seed makes the draws repeatable, and 200 of them over three values leave
    // practically no chance of missing one.
    eng::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Range{2, 4}.Draw(random));
    // Comparing whole sets proves both that the two ends can be drawn and that nothing outside
    // them is.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ((Range{3, 3}.Draw(random)), 3);
}

TEST(RemoteVariables, DataFileAppliesWholeOrReportsTheEntry) {
    TestWorld t;
    RemoteVariables& r = *RemoteVariables::Instance();
    // An empty string means success. 45.5 has an exact float form, so it can be compared with
    // plain equality below.
    EXPECT_EQ(LoadRemoteVariables(R"({"IsFailStateEnabled": true, "FailStateTimer": 45.5, "PleaseMomMultiplier": "2,6"})",
                                  "remote.json", r),
              "");
    EXPECT_TRUE(r.IsFailStateEnabled);
    EXPECT_EQ(r.FailStateTimer, 45.5f);
    EXPECT_EQ(r.PleaseMomMultiplier, "2,6");

    // Where an entry carries a valid IsHygieneEnabled of false beside its fault, a loader that
    // stored settings while still checking would leave the flag changed.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"IsHygieneEnabled": false, "FailStateTimr": 3})", "remote.json: FailStateTimr: unknown setting"},
        {R"({"IsHygieneEnabled": false, "FailStateTimer": "60"})", "remote.json: FailStateTimer: must be a number"},
        {R"({"IsHygieneEnabled": false, "FailStateTimer": 0})", "remote.json: FailStateTimer: must be a number of seconds above 0"},
        {R"({"IsHygieneEnabled": false, "FailStateTimer": 3e38})", "remote.json: FailStateTimer: must be a number of seconds above 0 and at most 86400"},
        {R"({"IsHygieneEnabled": false, "FailStateTimer": 1e999})", "remote.json: FailStateTimer: the number is too large"},
        {R"({"IsHygieneEnabled": false, "IsHygieneEnabled": false})", "remote.json: IsHygieneEnabled: the key is given twice"},
        {R"({"IsHygieneEnabled": false, "PleaseMomMultiplier": "2,1000"})",
         "remote.json: PleaseMomMultiplier: \"2,1000\" is not a range min,max with 1 <= min <= max <= 100"},
        {R"({"IsHygieneEnabled": false, "GetMoreKeys": "2147483647"})",
         "remote.json: GetMoreKeys: \"2147483647\" is not a whole number of keys from 1 to 1000"},
        {R"({"IsHygieneEnabled": 1})", "remote.json: IsHygieneEnabled: must be true or false"},
        {R"({"IsHygieneEnabled": false, "GiftRewardsMultiplier": "5,1"})",
         "remote.json: GiftRewardsMultiplier: \"5,1\" is not a range min,max with 1 <= min <= max"},
        {R"({"GetMoreKeys": 3})", "remote.json: GetMoreKeys: must be a text"},
        {R"(["IsHygieneEnabled"])", "remote.json: must be an object of settings by name"},
        {"{\n  \"IsHygieneEnabled\": false,\n}", "remote.json: parse error at line 3"},
    };
    for (const auto& [text, error] : bad) {
        // Only the start of the message is compared, which leaves the parser free to add its own
        // detail after the line number.
        EXPECT_THAT(LoadRemoteVariables(text, "remote.json", r), ::testing::StartsWith(error)) << text;
        // Both values date from before the loop: the flag is still the built-in true, and 45.5
        // came from the good load above. A failed load must leave them alone.
        EXPECT_TRUE(r.IsHygieneEnabled) << "half-loaded by " << text;
        EXPECT_EQ(r.FailStateTimer, 45.5f);
    }
    EXPECT_THAT(LoadRemoteVariablesFile("/no/such/remote.json", r), ::testing::HasSubstr("cannot be read"));
}

TEST(RemoteVariables, RemoteSettingsApplyOrAreIgnoredWithALogLine) {
    TestWorld t;
    RemoteVariables& r = *RemoteVariables::Instance();
    // The value arrives as raw JSON, so a text setting needs its own quotes inside the C++ string,
    // while true and 30 stand bare.
    EXPECT_TRUE(ApplyRemoteSetting(r, "GiftRewardsMultiplier", "\"2,4\""));
    EXPECT_EQ(r.GiftRewardsRange(), (Range{2, 4}));
    EXPECT_TRUE(ApplyRemoteSetting(r, "IsFailStateEnabled", "true"));
    EXPECT_TRUE(r.IsFailStateEnabled);
    EXPECT_TRUE(ApplyRemoteSetting(r, "FailStateTimer", "30"));
    EXPECT_EQ(r.FailStateTimer, 30.0f);

    eng::LogCapture log;
    // A false result covers two situations: a setting that was not delivered or is not ours is
    // skipped silently, whereas a bad value for a known setting is logged.
    EXPECT_FALSE(ApplyRemoteSetting(r, "GiftRewardsMultiplier", std::nullopt));  // not delivered
    EXPECT_FALSE(ApplyRemoteSetting(r, "privacyPolicy", "{}"));                  // someone else's
    EXPECT_TRUE(log.Text().empty());
    EXPECT_FALSE(ApplyRemoteSetting(r, "GiftRewardsMultiplier", "\"5,3\""));
    EXPECT_FALSE(ApplyRemoteSetting(r, "GiftRewardsMultiplier", "2,4"));  // not a JSON text
    EXPECT_FALSE(ApplyRemoteSetting(r, "FailStateTimer", "-1"));
    // 3e38 still fits a float, so it is refused for its size as a duration; 1e999 is too large
    // even for a double.
    EXPECT_FALSE(ApplyRemoteSetting(r, "FailStateTimer", "3e38"));
    EXPECT_FALSE(ApplyRemoteSetting(r, "FailStateTimer", "1e999"));
    // One line for each of the five refusals above, and none for the two silent skips.
    EXPECT_EQ(log.Count("remote setting"), 5);
    // Refused values leave the last accepted ones in force, not the built-in ones.
    EXPECT_EQ(r.GiftRewardsMultiplier, "2,4");
    EXPECT_EQ(r.FailStateTimer, 30.0f);
}

TEST(RemoteVariables, EverySettingThePublisherDelivers) {
    TestWorld t;
    RemoteVariables& r = *RemoteVariables::Instance();
    eng::FakePublisherServices publisher;
    // One flag, one quoted text and one key that is not a game setting, which must not disturb the
    // other two.
    publisher.remoteSettings = {{"IsHygieneEnabled", "false"}, {"GetMoreKeys", "\"5\""}, {"privacyPolicy", "{}"}};
    ApplyRemoteSettings(r, publisher);  // not started: nothing delivered yet
    EXPECT_TRUE(r.IsHygieneEnabled);
    publisher.Start();
    ApplyRemoteSettings(r, publisher);
    EXPECT_FALSE(r.IsHygieneEnabled);
    EXPECT_EQ(r.MoreKeysByVideo(), 5);
    EXPECT_EQ(r.PleaseMomMultiplier, "3,5");  // not delivered: unchanged
}

// The strict loader rejects unknown names and bad values, so a typing slip in the shipped data
// fails here. The path is built from the source directory, so the working directory does not
// matter.
TEST(RemoteVariables, ShippedFileLoads) {
    TestWorld t;
    EXPECT_EQ(LoadRemoteVariablesFile(SCRUBBO_SOURCE_DIR "/assets/data/remote_variables.json", *RemoteVariables::Instance()), "");
}
