#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/Recording.h"
#include "app/RunRecorder.h"
#include "engine/core/PrefsFile.h"
#include "engine/core/Time.h"
#include "support/TempDir.h"

namespace {

Recording Sample() {
    Recording r;
    r.seed = 77;
    r.arguments = {"--chore", "EAR_HYGIENE", "an argument with spaces and 100%"};
    r.screen = {0, 540, 960};
    r.store = {{"CURR_LEVEL", int32_t{4}}, {"XP", 0.1f + 0.2f}, {"When", std::string("2026-01-02 10:00\n")}, {"Empty", std::string()}};
    r.clockReads = {{0, RecordedClockRead::Kind::Utc, 1798156716604}, {3, RecordedClockRead::Kind::Offset, -3600}};
    r.steps = {{2, 0.0171234f}};
    r.screenChanges = {{5, 600, 1000}};
    r.events = {{1, {eng::InputEvent::Type::PointerDown, 0, {540.125f, 1.0f / 3.0f}}},
                {2, {eng::InputEvent::Type::PointerMove, 2, {-1.5f, 7.0f}}},
                {4, {eng::InputEvent::Type::KeyDown, 0, {}, eng::Key::Escape}}};
    r.choresDone = {{4, "EAR_HYGIENE"}};
    r.frames = 9;
    return r;
}

}  // namespace

// Everything a run keeps comes back bit for bit: floats, texts with spaces, '%' and newlines.
TEST(Recording, ReadsBackWhatItWrote) {
    const Recording in = Sample();
    Recording out;
    ASSERT_EQ(ParseRecording(RecordingText(in), "run.rec", out), "");
    EXPECT_EQ(out.seed, in.seed);
    EXPECT_EQ(out.arguments, in.arguments);
    EXPECT_EQ(out.store, in.store);
    EXPECT_EQ(out.screen.width, 540);
    ASSERT_EQ(out.clockReads.size(), 2u);
    EXPECT_EQ(out.clockReads[0].value, 1798156716604);
    EXPECT_EQ(out.clockReads[1].kind, RecordedClockRead::Kind::Offset);
    EXPECT_EQ(out.clockReads[1].value, -3600);
    ASSERT_EQ(out.steps.size(), 1u);
    EXPECT_EQ(out.steps[0].seconds, in.steps[0].seconds);
    ASSERT_EQ(out.events.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(out.events[i].frame, in.events[i].frame);
        EXPECT_EQ(out.events[i].event.type, in.events[i].event.type);
        EXPECT_EQ(out.events[i].event.pointerId, in.events[i].event.pointerId);
        EXPECT_EQ(out.events[i].event.position, in.events[i].event.position);
        EXPECT_EQ(out.events[i].event.key, in.events[i].event.key);
    }
    EXPECT_EQ(out.screenChanges[0].height, 1000);
    EXPECT_EQ(out.choresDone, in.choresDone);
    EXPECT_EQ(out.frames, 9);
}

// A file that is not a good recording names the file, the line and what is wrong, and
// leaves the target as it was.
TEST(Recording, NamesWhatIsWrong) {
    const std::string good = RecordingText(Sample());
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "empty"},
        {"a text file\n", "line 1: not a recording"},
        {"scrubbo-recording 2\nend 0\n", "line 1: format version 2"},
        {"scrubbo-recording 1\nseed 1\n", "cut short before its first frame"},
        {"scrubbo-recording 1\nwobble 3\nend 1\n", "line 2: unknown record 'wobble'"},
        {"scrubbo-recording 1\ndown x 0 1 2\nend 1\n", "line 2: 'x' is not a frame number"},
        {"scrubbo-recording 1\ndown 1 0 1\nend 1\n", "line 2: 'down' takes 4 values"},
        {"scrubbo-recording 1\nkey 1 99 1\nend 1\n", "no key number 99"},
        {"scrubbo-recording 1\nstore q K 1\nend 1\n", "i, f or s"},
        {"scrubbo-recording 1\narg %G1\nend 1\n", "percent-encoded"},
        {"scrubbo-recording 1\nframe-step 0\nend 1\n", "between 0 and 1"},
        {good + "down 1 0 1 2\n", "text after the end line"},
    };
    for (const auto& [text, problem] : cases) {
        Recording out;
        out.seed = 5;
        const std::string error = ParseRecording(text, "bug.rec", out);
        EXPECT_EQ(error.rfind("bug.rec", 0), 0u) << error;
        EXPECT_NE(error.find(problem), std::string::npos) << error;
        EXPECT_EQ(out.seed, 5u);
    }
}

// The replay's clock gives each frame what it read when recorded; a read the recording did
// not make gets the last moment (or the first, before any), never one from the future.
TEST(Recording, ReplayClockAnswersByFrame) {
    Recording r;
    r.clockReads = {{0, RecordedClockRead::Kind::Utc, 1000}, {4, RecordedClockRead::Kind::Utc, 2000},
                    {4, RecordedClockRead::Kind::Utc, 2001}, {9, RecordedClockRead::Kind::Utc, 3000}};
    ReplayClock clock(r);
    eng::Time time;
    clock.Watch(time);
    auto millis = [&] { return std::chrono::duration_cast<std::chrono::milliseconds>(clock.NowUtc().time_since_epoch()).count(); };
    EXPECT_EQ(millis(), 1000);
    time.frameCount = 2;
    EXPECT_EQ(millis(), 1000);  // frame 2 read nothing when recorded
    time.frameCount = 4;
    EXPECT_EQ(millis(), 2000);
    EXPECT_EQ(millis(), 2001);
    EXPECT_EQ(millis(), 2001);  // a third read in frame 4
    time.frameCount = 12;       // frame 9's read was never asked for
    EXPECT_EQ(millis(), 3000);
}

// A bot set recorded on a fresh store and replayed on another ends with the same store; a
// recording that does not match the game says so and exits 2.
TEST(Recording, ABotSetReplaysToTheSameStore) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    TempDir dir;
    const std::string file = (dir / "set.rec").string();
    const GameRun recorded = RunGame("--headless --autoplay --chore EAR_HYGIENE,NOSE_HYGIENE --ad-fill 0.5 --data-dir " +
                                     (dir / "a").string() + " --record " + file);
    ASSERT_EQ(recorded.status, 0) << recorded.out;
    const GameRun replayed = RunGame("--headless --replay " + file + " --data-dir " + (dir / "b").string(), true);
    ASSERT_EQ(replayed.status, 0) << replayed.out;
    EXPECT_NE(replayed.out.find("as recorded"), std::string::npos) << replayed.out;
    EXPECT_EQ(replayed.out.find("chore 1 done"), std::string::npos) << "the bot does not play a replay";
    {
        const auto a = eng::OpenPrefsFile(dir / "a" / eng::kPrefsFileName);
        const auto b = eng::OpenPrefsFile(dir / "b" / eng::kPrefsFileName);
        EXPECT_EQ(a->GetInt("CURR_LEVEL"), 2);
        EXPECT_EQ(a->Values(), b->Values());
    }

    // Onto a store already there, a changed version, and input that no longer finishes the chores.
    EXPECT_EQ(RunGame("--headless --replay " + file + " --data-dir " + (dir / "b").string()).status, 2);
    std::string text = ReadText(file);
    std::string other = text;
    other.replace(0, other.find('\n'), "scrubbo-recording 9");
    std::ofstream(dir / "version.rec") << other;
    const GameRun version = RunGame("--headless --replay " + (dir / "version.rec").string(), true);
    EXPECT_EQ(version.status, 2);
    EXPECT_NE(version.out.find("format version 9"), std::string::npos) << version.out;
    std::string cut;
    for (size_t at = 0, next; at < text.size(); at = next + 1) {
        next = text.find('\n', at);
        const std::string line = text.substr(at, next - at);
        if (line.rfind("move ", 0) != 0) cut += line + "\n";  // no rubbing: nothing gets clean
    }
    std::ofstream(dir / "cut.rec") << cut;

    // A run that crashed leaves no end line: it replays up to its last frame.
    std::ofstream(dir / "crashed.rec") << text.substr(0, text.find('\n', text.size() / 2) + 1);
    const GameRun crashed = RunGame("--headless --replay " + (dir / "crashed.rec").string(), true);
    EXPECT_EQ(crashed.status, 0) << crashed.out;
    EXPECT_NE(crashed.out.find("cut short"), std::string::npos) << crashed.out;
    const GameRun diverged = RunGame("--headless --replay " + (dir / "cut.rec").string(), true);
    EXPECT_EQ(diverged.status, 2);
    EXPECT_NE(diverged.out.find("went another way"), std::string::npos) << diverged.out;
}
