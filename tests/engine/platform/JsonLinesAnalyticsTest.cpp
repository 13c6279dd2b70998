/*
 * Logs events through a fake clock into temporary files, then reads the files back to check their
 * format and limits. Covered are escaping, appending after a restart, rotation by size, and the
 * two failures, opening and writing, which must each be logged once while later events are dropped
 * without an exception.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TextFile.h"
#include "engine/core/Log.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono;

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(ReadText(file));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(JsonLinesAnalytics, EveryEventIsOneLineThatParsesBack) {
    TempDir folder;
    const std::filesystem::path file = folder / "data/analytics.jsonl";
    // The extra 999 microseconds show that the time is cut to milliseconds, not rounded: the line
    // must say .250, not .251.
    eng::FakeClock clock(eng::WallTime{sys_days{2024y / March / 1} + 10h + 20min + 30s + 250ms + 999us});
    // The raw newline matters most: written unescaped, it would split one event over two lines.
    const std::string awkward = "she said \"hi\"\nthen\tleft \\ \xF0\x9F\xA7\xBD \xC3\xA9t\xC3\xA9 \x01";
    {
        // The inner scope destroys this writer before a second one opens the same file, as a
        // restart would. Four lines at the end prove that reopening appends.
        eng::JsonLinesAnalytics analytics(file, clock);
        analytics.LogEvent("chore_done", {{"chore", "dishes"}, {"seconds", 42}, {"ratio", 0.5}});
        analytics.LogEvent("said", {{"text", awkward}});
        // The literal is split because b is a hex digit and would otherwise be read as part of the
        // \xFF escape.
        analytics.LogEvent("broken", {{"text", std::string("a\xFF" "b")}});
    }
    clock.Advance(24h);
    eng::JsonLinesAnalytics restarted(file, clock);
    restarted.LogEvent("app_open");

    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 4u);
    // Parameters come out sorted by key, so ratio stands before seconds although it was passed
    // after it.
    EXPECT_EQ(lines[0], R"({"t":"2024-03-01T10:20:30.250Z","name":"chore_done",)"
                        R"("params":{"chore":"dishes","ratio":0.5,"seconds":42}})");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["params"]["text"], awkward);
    EXPECT_EQ(nlohmann::json::parse(lines[2])["params"]["text"], "a\xEF\xBF\xBD" "b")
        << "invalid UTF-8 is replaced, not thrown";
    const nlohmann::json reopened = nlohmann::json::parse(lines[3]);
    EXPECT_EQ(reopened["t"], "2024-03-02T10:20:30.250Z");
    EXPECT_EQ(reopened["params"], nlohmann::json::object());
}

TEST(JsonLinesAnalytics, AFileThatCannotBeOpenedIsReportedOnceAndEventsAreDropped) {
    eng::LogCapture log;
    TempDir folder;
    // A plain file takes the folder's name, so the folder cannot be created and opening the log
    // inside it must fail.
    WriteText(folder / "data", "a file where the data folder should be");
    eng::FakeClock clock;
    eng::JsonLinesAnalytics analytics(folder / "data/analytics.jsonl", clock);
    for (int i = 0; i < 3; ++i) analytics.LogEvent("tap", {{"i", i}});
    EXPECT_EQ(log.Count("analytics: cannot open"), 1);
    EXPECT_TRUE(log.Contains((folder / "data/analytics.jsonl").string()));
}

// Past 1 MiB the file moves aside; three files at most are kept, the oldest events dropped
// first, and no line is ever split between two files.
TEST(JsonLinesAnalytics, AFullFileMovesAsideAndThreeAreKept) {
    TempDir folder;
    const std::filesystem::path file = folder / "analytics.jsonl";
    eng::FakeClock clock;
    eng::JsonLinesAnalytics analytics(file, clock);
    const std::string filler(1000, 'x');
    const int events = 4000;  // about 4 MB: enough to rotate three times
    // Every line exceeds 1000 bytes, so 4000 of them cannot fit in three files of 1 MiB, and some
    // must be dropped.
    for (int i = 0; i < events; ++i) analytics.LogEvent("e", {{"i", i}, {"pad", filler}});
    const std::filesystem::path kept[] = {file, folder / "analytics.1.jsonl", folder / "analytics.2.jsonl"};
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.3.jsonl"));
    int64_t expected = events - 1;  // newest first
    for (const auto& path : kept) {
        SCOPED_TRACE(path.string());
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_LE(std::filesystem::file_size(path), eng::JsonLinesAnalytics::kMaxFileBytes);
        std::vector<std::string> lines = ReadLines(path);
        ASSERT_FALSE(lines.empty());
        // Walks from the newest event to the oldest with one counter running across all three
        // files. A lost, repeated or reordered event breaks the count, and a line cut in two would
        // not parse.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) EXPECT_EQ(nlohmann::json::parse(*line)["params"]["i"], expected--);
    }
    EXPECT_GT(expected, 0) << "the oldest events went with the file dropped";
}

// A disk that takes nothing (Linux's /dev/full) is said once; the game's events go on being
// asked for and are dropped at once.
TEST(JsonLinesAnalytics, AFileThatCannotBeWrittenIsReportedOnceAndEventsAreDropped) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    eng::LogCapture log;
    eng::FakeClock clock;
    // Opening this device succeeds and the failure comes only when data is written, unlike the
    // test above where the open itself fails.
    eng::JsonLinesAnalytics analytics("/dev/full", clock);
    for (int i = 0; i < 1000; ++i) analytics.LogEvent("tap", {{"i", i}});
    EXPECT_EQ(log.Count("analytics: cannot"), 1);
}
