/*
 * Runs eng::LocalPublisherServices over real files in a temporary folder, with a clock that moves
 * when a test advances it. A test writes the JSON files first, starts the services, then compares
 * the getters, the install file and the captured log with what it wrote. A restart is played by
 * making a second services object over the same folder. The order matters: settings read as absent
 * until Start has run.
 */
#include <gtest/gtest.h>

#include "TextFile.h"
#include "engine/core/Log.h"
#include "engine/platform/IsoTime.h"
#include "engine/platform/LocalPublisherServices.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono;

// A data folder and an assets folder, and publisher services started over them.
struct PublisherFolders {
    // Declared before files, whose initializer uses it; members are initialized in declaration
    // order.
    TempDir root;
    eng::PublisherFiles files = eng::PublisherFiles::In(root / "data", root / "assets");
    // The 123456 microseconds are deliberately finer than a millisecond, so the tests can see that
    // an install moment is cut down to .123.
    eng::FakeClock clock{eng::WallTime{sys_days{2024y / May / 4} + 9h + 15min + 123456us}};

    std::unique_ptr<eng::LocalPublisherServices> Start(const std::string& version = "1.4.0") {
        auto services = std::make_unique<eng::LocalPublisherServices>(files, version, clock);
        services->Start();
        return services;
    }
};

}  // namespace

TEST(LocalPublisherServices, DownloadedRecordsComeFirstAndTheShippedFileFillsTheGaps) {
    PublisherFolders f;
    WriteText(f.files.remoteSettings, R"({"daily_bonus": {"coins": 50}, "banner": false})");
    WriteText(f.files.shippedSettings, R"({"daily_bonus": {"coins": 10}, "ad_cooldown": 30})");
    eng::LocalPublisherServices services(f.files, "1.4.0", f.clock);
    EXPECT_EQ(services.GetRemoteSetting("daily_bonus"), std::nullopt) << "nothing before Start";

    int initialized = 0;
    services.onInitialized += [&] { ++initialized; };
    services.Start();
    // A repeated Start must not announce again: the count below stays at 1.
    services.Start();
    EXPECT_EQ(initialized, 1);
    // The downloaded record wins whole over the shipped one, 50 against 10 coins, and comes back
    // as compact JSON without the space that the file had.
    EXPECT_EQ(services.GetRemoteSetting("daily_bonus"), R"({"coins":50})");
    EXPECT_EQ(services.GetRemoteSetting("banner"), "false");
    // Only the shipped file names this record, so it shows through the downloaded settings.
    EXPECT_EQ(services.GetRemoteSetting("ad_cooldown"), "30");
    EXPECT_EQ(services.GetRemoteSetting("unknown"), std::nullopt);
}

TEST(LocalPublisherServices, AMissingOrBadDownloadedFileLeavesTheShippedSettings) {
    struct Case {
        const char* what;
        const char* downloaded;  // null: no file
        const char* logged;      // null: nothing
    };
    // Written back out level by level, a million of these would overflow the stack.
    const std::string deep = "{\"daily_bonus\": " + std::string(1000000, '[') + std::string(1000000, ']') + "}";
    // Byte positions count from 1. In the malformed text the comma after 50 is byte 29 and the
    // brace that may not follow it is byte 30; an empty file already fails at byte 1.
    const Case cases[] = {
        {"missing", nullptr, nullptr},
        {"malformed", R"({"daily_bonus": {"coins": 50,}})", "are malformed at byte 30; ignored"},  // the '}'
        {"empty", "", "are malformed at byte 1; ignored"},
        {"not an object", R"([{"daily_bonus": 50}])", "are not a JSON object of named records; ignored"},
        {"a number beyond a double", R"({"daily_bonus": {"coins": 1e999}})",
         "are unusable ([json.exception.out_of_range.406] number overflow parsing '1e999'); ignored"},
        {"nested past any record", deep.c_str(), "nest deeper than 64 levels; ignored"},
    };
    for (const Case& c : cases) {
        // Made anew for each case and before Start, so the text compared below is the whole log of
        // one start.
        eng::LogCapture log;
        PublisherFolders f;
        if (c.downloaded) WriteText(f.files.remoteSettings, c.downloaded);
        WriteText(f.files.shippedSettings, R"({"daily_bonus": {"coins": 10}})");
        const auto services = f.Start();
        EXPECT_EQ(services->GetRemoteSetting("daily_bonus"), R"({"coins":10})") << c.what;
        if (c.logged) {
            // Equality rather than a search: one line naming the file and the reason, and nothing
            // else.
            EXPECT_EQ(log.Text(), "remote settings " + f.files.remoteSettings.string() + " " + c.logged + "\n") << c.what;
        } else {
            EXPECT_EQ(log.Text(), "") << c.what;
        }
    }
}

TEST(LocalPublisherServices, TheInstallRecordIsWrittenOnceAndReadTheSameAfterRestarts) {
    PublisherFolders f;
    const eng::WallTime installedAt = f.clock.NowUtc();
    {
        // The inner scope ends the first run before its file is read, so the record must be on
        // disk by then.
        const auto first = f.Start("1.4.0");
        EXPECT_EQ(first->InstallDate(), floor<milliseconds>(installedAt));
        EXPECT_EQ(first->InstallVersion(), "1.4.0");
    }
    const std::string written = ReadText(f.files.install);
    ASSERT_FALSE(written.empty());

    f.clock.Advance(72h);
    // Both the time and the version have moved on, yet the record must keep the first run's values
    // and its file must stay the same byte for byte.
    const auto later = f.Start("1.5.0");
    EXPECT_EQ(later->InstallDate(), floor<milliseconds>(installedAt));
    EXPECT_EQ(later->InstallVersion(), "1.4.0");
    EXPECT_EQ(ReadText(f.files.install), written);
}

TEST(LocalPublisherServices, AnUnreadableInstallRecordIsReplacedOnce) {
    eng::LogCapture log;
    PublisherFolders f;
    // Valid JSON whose date cannot be read as one, so the fault lies in the value and not in the
    // syntax.
    WriteText(f.files.install, R"({"date": "yesterday", "version": "1.0.0"})");
    const auto first = f.Start();
    EXPECT_EQ(log.Count("is unreadable; starting a new one"), 1);
    EXPECT_EQ(eng::FormatIsoUtc(first->InstallDate()), "2024-05-04T09:15:00.123Z");

    f.clock.Advance(24h);
    const auto next = f.Start();
    EXPECT_EQ(next->InstallDate(), first->InstallDate());
    // The capture spans both starts, so a count still at 1 shows that the second start could read
    // the replacement.
    EXPECT_EQ(log.Count("is unreadable"), 1);
}
