// The privacy-policy notice: who sees it and when (local calendar days, once per revision),
// the first launch's note of when advertising became ready, the record read strictly, the
// language of its texts and the comparison of versions.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "engine/core/Log.h"
#include "game/publisher/PrivacyPolicyUpdateUtils.h"
#include "game/publisher/VersionOrder.h"
#include "game/publisher/PrivacyPolicyWorld.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// The tables below place install and advert days before, on and after this day, because the day
// itself is the edge of every rule.
constexpr year_month_day kStart = 2025y / June / 1;  // LiveRecord's start day

struct Case {
    const char* what;
    year_month_day today;
    year_month_day installed;
    std::optional<year_month_day> adsReady;  // "tw_MaxSdkInitialized"; absent on a first launch
    // Three states: empty means SetReturningUser is not called at all, which is not the same as
    // calling it with false.
    std::optional<bool> declaredReturning;
    const char* installVersion;
    bool shown;
};

TEST(PrivacyPolicyNotice, WhoSeesItAndFromWhichDay) {
    // An undeclared player past the first launch sees the notice from the start day on, if both
    // the install and the first ready adverts lie before that day. Declaring the player returning
    // lifts those two conditions; declaring the opposite does not hide the notice. On a first
    // launch it takes a declaration, or an install version older than the current 0.1.0, such as
    // 0.0.9.
    const Case cases[] = {
        {"installed today", 2025y / June / 10, 2025y / June / 10, 2025y / June / 10, {}, "0.1.0", false},
        {"installed today, declared returning", 2025y / June / 10, 2025y / June / 10, 2025y / June / 10, true, "0.1.0", true},
        {"installed before the start, seen from then", 2025y / June / 10, 2025y / May / 1, 2025y / May / 1, {}, "0.1.0", true},
        {"on the start day itself", 2025y / June / 1, 2025y / May / 1, 2025y / May / 1, {}, "0.1.0", true},
        {"the day before the start day", 2025y / May / 31, 2025y / May / 1, 2025y / May / 1, {}, "0.1.0", false},
        {"installed after the start day", 2025y / June / 10, 2025y / June / 5, 2025y / June / 5, {}, "0.1.0", false},
        {"adverts first ready on the start day", 2025y / June / 10, 2025y / May / 1, kStart, {}, "0.1.0", false},
        {"adverts first ready after the start day", 2025y / June / 10, 2025y / May / 1, 2025y / June / 3, {}, "0.1.0", false},
        {"adverts ready late, declared returning", 2025y / June / 10, 2025y / May / 1, 2025y / June / 3, true, "0.1.0", true},
        {"declared not returning, past the first launch", 2025y / June / 10, 2025y / May / 1, 2025y / May / 1, false, "0.1.0", true},
        {"updated from an older version: tried on its first launch", 2025y / June / 10, 2025y / May / 1, {}, {}, "0.0.9", true},
        {"a first launch of this version is not tried", 2025y / June / 10, 2025y / May / 1, {}, {}, "0.1.0", false},
        {"install version unknown: a first launch", 2025y / June / 10, 2025y / May / 1, {}, {}, "", false},
        {"declared returning on a first launch", 2025y / June / 10, 2025y / May / 1, {}, true, "0.1.0", true},
    };
    // Each row gets a world of its own, so no saved key, declaration or clock from one row reaches
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrivacyPolicyWorld w(At(c.today));
        w.publisher.installDate = At(c.installed);
        w.publisher.installVersion = c.installVersion;
        // A missing key is what marks a first launch, so rows without a day leave it unset instead
        // of storing zero.
        if (c.adsReady) SavedKeys::TwMaxSdkInitialized.Set(ToUnixSeconds(At(*c.adsReady)));
        if (c.declaredReturning) w.manager().SetReturningUser(*c.declaredReturning);
        int shown = 0;
        // The listener is added before Launch so that it hears the first showing. The count is
        // checked as well as the panel: one event when the notice is shown and none when it is
        // not.
        PrivacyPolicyUpdateManager::OnPrivacyPolicyShown.Add([&] { ++shown; }, &w);
        w.Launch();
        EXPECT_EQ(w.Shown(), c.shown);
        EXPECT_EQ(shown, c.shown ? 1 : 0);
    }
}

// Days are the player's calendar days: 22:30 UTC on the eve of the start day is already the
// start day in UTC+2, and who installed on the start day is not told of it.
TEST(PrivacyPolicyNotice, DaysAreLocalCalendarDays) {
    struct Offset {
        hours offset;
        bool shown;
    };
    // With no offset, 22:30 stays on the eve and the notice shows. Two hours on it is 00:30 of the
    // start day, which is not before the start, so it does not.
    for (const Offset o : {Offset{0h, true}, Offset{2h, false}}) {
        SCOPED_TRACE(o.offset.count());
        PrivacyPolicyWorld w(At(2025y / June / 10, 8h));
        // The offset is set before Launch because it decides on which day each stored moment
        // falls.
        w.clock->SetOffset(o.offset);
        w.publisher.installDate = At(2025y / May / 31, 22h + 30min);
        // The adverts were ready well before the start under either offset, so the install day
        // alone makes the difference.
        SavedKeys::TwMaxSdkInitialized.Set(ToUnixSeconds(At(2025y / May / 1)));
        w.Launch();
        EXPECT_EQ(w.Shown(), o.shown);
    }
}

TEST(PrivacyPolicyNotice, ShownOncePerRevision) {
    PrivacyPolicyWorld w(At(2025y / June / 10));
    w.publisher.installDate = At(2025y / May / 1);
    SavedKeys::TwMaxSdkInitialized.Set(ToUnixSeconds(At(2025y / May / 1)));
    w.Launch();
    ASSERT_TRUE(w.Shown());
    w.manager().panel()->OnOkayButtonClicked();
    // The click is followed by one frame before the panel is checked, so its closing has time to
    // take effect.
    w.world.StepFrames(1);
    EXPECT_FALSE(w.Shown());
    // The acknowledgement is stored under the Id of the record, so a record with another Id finds
    // no entry.
    EXPECT_EQ(SavedKeys::TwPrivacyPolicyViewed("2025-06").Get(), 1);

    eng::LogCapture log;
    w.manager().TryShowNotice();  // the next launch
    EXPECT_FALSE(w.Shown());
    EXPECT_TRUE(log.Contains("[PrivacyPolicy] Notice already dismissed."));

    // The new revision has another Id and a later date. That date still lies after the install and
    // the first ready adverts, and not after today, so every other condition holds and the Id is
    // what brings the notice back.
    w.publisher.remoteSettings["privacyPolicy"] = LiveRecord("2025-09", "2025-06-05");
    w.manager().TryShowNotice();  // a new revision shows again
    EXPECT_TRUE(w.Shown());
}

// An acknowledgement without an Id cannot be stored: it is said, and the notice would come back.
TEST(PrivacyPolicyNotice, AnAcknowledgementWithoutIdIsNotStored) {
    PrivacyPolicyWorld w(At(2025y / June / 10));
    w.publisher.installDate = At(2025y / May / 1);
    w.publisher.remoteSettings["privacyPolicy"] = LiveRecord("");
    SavedKeys::TwMaxSdkInitialized.Set(ToUnixSeconds(At(2025y / May / 1)));
    w.Launch();
    ASSERT_TRUE(w.Shown());
    // The capture starts after the notice is up, so it holds what the click writes and nothing
    // from the launch.
    eng::LogCapture log;
    w.manager().panel()->OnOkayButtonClicked();
    EXPECT_TRUE(log.Contains("[PrivacyPolicy] Cannot save policy viewed status: config.Id is null or empty."));
    // No key made of the bare prefix may be left behind: every later record without an Id would
    // then count as already seen.
    EXPECT_FALSE(SavedKeys::TwPrivacyPolicyViewed("").HasKey());
    w.world.StepFrames(1);
    // The click did close the panel, but with nothing stored the next attempt shows the notice
    // again in the same run.
    w.manager().TryShowNotice();
    EXPECT_TRUE(w.Shown());
}

// The first launch notes when advertising became ready, in 64-bit seconds: past 2038 too.
TEST(PrivacyPolicyNotice, AFirstLaunchNotesWhenAdvertsBecameReady) {
    const eng::WallTime now = At(2040y / March / 3);
    PrivacyPolicyWorld w(now);
    w.publisher.installDate = now;
    // The manager is initialised before the publisher starts and before the adverts do, so it is
    // in place when they become ready.
    w.manager().Initialize(w.publisher, *w.platform.ads);
    w.publisher.Start();
    EXPECT_FALSE(SavedKeys::TwMaxSdkInitialized.HasKey());  // not ready yet
    w.platform.ads->Initialize();
    // The adverts do not become ready at once; 90 frames give them time. Stepping frames does not
    // move the wall clock, which is why the stored moment can be compared with now exactly.
    w.world.StepFrames(90);
    const std::optional<int64_t> stored = SavedKeys::TwMaxSdkInitialized.Get();
    ASSERT_TRUE(stored);
    // The value has to be larger than a signed 32-bit number can hold, so storing it in 32 bits
    // anywhere on the way would fail here.
    EXPECT_GT(*stored, INT32_MAX);
    EXPECT_EQ(*stored, ToUnixSeconds(now));
    EXPECT_FALSE(w.Shown());

    w.clock->Advance(hours(24 * 400));  // a later launch, long after
    // The key now exists, so this attempt counts as a later launch. The noted moment lies after
    // the start day, and 400 more days do not change that.
    w.manager().TryShowNotice();
    EXPECT_FALSE(w.Shown());  // advertising was first ready after the start day
}

TEST(PrivacyPolicyNotice, MalformedOrHostileRecordsSkipTheNoticeWithOneLine) {
    // 20000 nested arrays test how the reader deals with depth, not with content: the brackets are
    // balanced.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    const std::string bigDetails = R"({"EN": ")" + std::string(5000, 'a') + R"("})";
    // Takes the valid LiveRecord text and swaps the value of one field, so that a refusal can be
    // put down to that field.
    const auto record = [](const std::string& field, const std::string& value) {
        std::string text = LiveRecord();
        const size_t at = text.find("\"" + field + "\"");
        const size_t colon = text.find(':', at);
        size_t end = colon + 1;
        int depth = 0;
        // Walks from the colon to the end of the old value. Quoted text is skipped, so commas and
        // braces inside it do not count. For a value like {"EN": "a, b"} the depth goes to 1 and
        // back to 0, and the comma after the closing brace ends the walk.
        for (bool inText = false; end < text.size(); ++end) {
            const char c = text[end];
            if (c == '"') inText = !inText;
            if (inText) continue;
            if (c == '{') ++depth;
            // A closing brace met at depth 0 belongs to the record itself, so the value was the
            // last field. At any greater depth it just closes a nested object, and the same
            // expression counts it off.
            if (c == '}' && depth-- == 0) break;
            if (c == ',' && depth == 0) break;
        }
        // Everything up to the colon and everything from the end of the old value is kept, so the
        // record stays whole around the new value.
        return text.substr(0, colon + 1) + " " + value + text.substr(end);
    };
    // The rows cover text that is not an object, wrong types, characters and lengths that are
    // refused, addresses of the wrong scheme or with a space, missing fields, broken encoding and
    // sheer size. Each must be turned down as a whole, with no part of the record used.
    const std::string cases[] = {
        "not json",
        "[1, 2]",
        record("Enable", "\"yes\""),
        record("Id", "7"),
        record("Id", "\"a b\""),
        record("Id", "\"" + std::string(100, 'x') + "\""),
        record("Date", "null"),
        record("Header", "\"Policy\""),
        record("Header", R"({"EN": 5})"),
        record("Header", R"({"EN": "bell\u0007"})"),
        record("Header", R"({"": "no code"})"),
        record("Details", bigDetails),
        record("Url", "\"javascript:alert(1)\""),
        record("Url", "\"file:///etc/passwd\""),
        record("Url", "\"https://exa mple.org\""),
        record("ViewPolicyButton", deep),
        R"({"Enable": true, "Id": "x", "Date": "2025-06-01"})",  // missing texts and address
        "{\"Enable\": true, \"Id\": \"\xff\xfe\"}",              // not UTF-8
        "{\"Pad\": \"" + std::string(70000, ' ') + "\"}",
    };
    for (const std::string& text : cases) {
        // Some rows are tens of thousands of characters long, so the failure message gets the
        // first 120.
        SCOPED_TRACE(text.substr(0, 120));
        PrivacyPolicyWorld w(At(2025y / June / 10));
        w.publisher.installDate = At(2025y / May / 1);
        w.publisher.remoteSettings["privacyPolicy"] = text;
        SavedKeys::TwMaxSdkInitialized.Set(ToUnixSeconds(At(2025y / May / 1)));
        // The player is declared returning and the adverts were ready long ago, so everything else
        // speaks for showing the notice and only the record can prevent it.
        w.manager().SetReturningUser(true);
        w.publisher.Start();
        // The steps of a launch are done one by one here, so the capture opens after the publisher
        // has started and the manager's lines can be counted exactly.
        eng::LogCapture log;
        w.manager().Initialize(w.publisher, *w.platform.ads);
        w.world.StepFrames(2);
        EXPECT_FALSE(w.Shown());
        EXPECT_EQ(log.Count("[PrivacyPolicy] Failed to fetch remote config: privacyPolicy"), 1) << log.Text();
        // The shared prefix must occur twice in all: the start-up line and the one refusal. A
        // second complaint about the same record would fail here.
        EXPECT_EQ(log.Count("[PrivacyPolicy]"), 2) << log.Text();  // with the start-up line
        EXPECT_LT(log.Text().size(), 300u);  // the record's text is not echoed
        // Config stays empty after a refusal, so later code finds no half-read record.
        EXPECT_FALSE(w.manager().Config);
        EXPECT_FALSE(SavedKeys::TwPrivacyPolicyViewed("2025-06").HasKey());
    }
}

TEST(PrivacyPolicyNotice, RecordsWithoutALiveNoticeSaySoAndShowNothing) {
    struct Skip {
        // An empty optional means that the setting is absent altogether, not that it holds an
        // empty text.
        std::optional<std::string> record;
        const char* line;
    };
    // Each row expects the line for its own reason. The dates fail in three ways: a day that does
    // not exist, another order with slashes, and a month and day without their leading zeros. The
    // last row has no line of its own and expects just the closing one.
    const Skip cases[] = {
        {std::nullopt, "[PrivacyPolicy] Config is null, notice disabled."},
        {R"({"Enable": false, "Id": "x", "Date": "2025-06-01", "Url": "", "Header": {}, "Details": {}, "ViewPolicyButton": {}})",
         "[PrivacyPolicy] Notice Disabled."},
        {LiveRecord("x", "2025-02-30"), "[PrivacyPolicy] Could not parse config date: "},
        {LiveRecord("x", "1/6/2025"), "[PrivacyPolicy] Could not parse config date: "},
        {LiveRecord("x", "2025-6-1"), "[PrivacyPolicy] Could not parse config date: "},
        {LiveRecord("x", ""), "[PrivacyPolicy] Conditions not met. Skipping."},
    };
    for (const Skip& c : cases) {
        SCOPED_TRACE(c.line);
        PrivacyPolicyWorld w(At(2025y / June / 10));
        w.publisher.installDate = At(2025y / May / 1);
        if (c.record) w.publisher.remoteSettings["privacyPolicy"] = *c.record;
        else w.publisher.remoteSettings.clear();
        SavedKeys::TwMaxSdkInitialized.Set(ToUnixSeconds(At(2025y / May / 1)));
        // The capture opens before Launch, so the reason is heard whichever step of the launch
        // writes it.
        eng::LogCapture log;
        w.Launch();
        EXPECT_FALSE(w.Shown());
        EXPECT_TRUE(log.Contains(c.line)) << log.Text();
        // Whatever the reason, the attempt ends with this same line, after the more exact one
        // where there is one.
        EXPECT_TRUE(log.Contains("[PrivacyPolicy] Conditions not met. Skipping."));
    }
}

TEST(PrivacyPolicyNotice, TextsInTheDeviceLanguageThenEnglishThenTheDefaults) {
    struct Language {
        const char* device;
        const char* code;
    };
    // The device code matches in either case, as zh and ZH show, and a language without a code of
    // its own, such as it, gets EN.
    const Language languages[] = {{"zh", "ZH"}, {"ZH", "ZH"}, {"fr", "FR"}, {"de", "DE"}, {"ja", "JA"}, {"ko", "KO"},
                                  {"pt", "PT"}, {"ru", "RU"}, {"es", "ES"}, {"it", "EN"}, {"en", "EN"}, {"", "EN"}};
    for (const Language& l : languages) EXPECT_EQ(PrivacyPolicyUpdateUtils::LanguageCodeFor(l.device), l.code) << l.device;

    const LocalizedTexts both{{"EN", "english"}, {"FR", "français"}};
    const LocalizedTexts french{{"FR", "français"}};
    using Utils = PrivacyPolicyUpdateUtils;
    EXPECT_EQ(Utils::GetLocalizedValue(both, "FR", "default"), "français");
    EXPECT_EQ(Utils::GetLocalizedValue(both, "KO", "default"), "english");
    // English is the one language it falls back to. A table with French alone gives a Korean
    // player the built-in default, not the French text.
    EXPECT_EQ(Utils::GetLocalizedValue(french, "KO", "default"), "default");
    EXPECT_EQ(Utils::GetLocalizedValue({}, "EN", "default"), "default");
}

TEST(PrivacyPolicyNotice, VersionsCompareNumericallyPartByPart) {
    // order is 1 when a is the newer, -1 when b is, 0 when they are equal, and empty when either
    // text is not a version.
    struct Order {
        const char* a;
        const char* b;
        std::optional<int> order;
    };
    // Parts compare as numbers, so 1.10 is above 1.9 because 10 is above 9. A missing part counts
    // as zero, which makes 1.2 equal to 1.2.0, and leading zeros do not matter. The 20-digit parts
    // exceed 64 bits and must still compare correctly. A letter, an empty part or a trailing dot
    // gives no order at all.
    const Order cases[] = {
        {"1.10", "1.9", 1},   {"1.9", "1.10", -1},  {"0.1.0", "0.0.9", 1}, {"1.2", "1.2.0", 0},
        {"2", "10", -1},      {"01.2", "1.2", 0},   {"1.2.1", "1.2", 1},   {"99999999999999999999.1", "99999999999999999999.0", 1},
        {"1.2-beta", "1.0", std::nullopt}, {"", "1", std::nullopt}, {"1..2", "1", std::nullopt}, {"1.", "1", std::nullopt},
        {"v1", "1", std::nullopt},
    };
    for (const Order& c : cases) EXPECT_EQ(CompareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

// The manager's constants and the SavedKeys table name the same stored values. If one changed
// without the other, a value saved under the first name would not be found under the second, and
// an acknowledged notice would look unseen.
TEST(PrivacyPolicyNotice, TheNamesOfTheStoredKeysAreTheTableOnes) {
    EXPECT_EQ(SavedKeys::TwPrivacyPolicyViewed.Prefix(), PrivacyPolicyUpdateManager::PRIVACY_POLICY_KEY_PREFIX);
    EXPECT_EQ(SavedKeys::TwMaxSdkInitialized.Key(), PrivacyPolicyUpdateManager::MAX_INIT_KEY);
}

}  // namespace
