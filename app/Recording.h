// Recording: one run of the game as a file (--record FILE), enough to play it again exactly
// (--replay FILE): the options that decide how it plays, the store it started from, every
// input event the frame loop applied, each frame's length where it was not the usual step,
// every wall-clock moment the game read, and the chores finished, to check a replay against.
//
// The file is UTF-8 text, one record per line, fields split by single spaces. Texts (keys,
// values, arguments) are percent-encoded: '%', space and control characters become %XX.
// Numbers are written so that they read back to the same bits.
//
//   scrubbo-recording 1            first line: the format and its version
//   seed 1                         the seed of the game's random numbers
//   frame-step 0.016666668         the usual frame length, seconds
//   fixed-step 0.02                the physics step, seconds
//   arg --autoplay                 one per argument of the command line that matters
//   screen 1080 1920               the screen at the start, pixels
//   store i KEY 3                  the starting store: i(nt) / f(loat) / s(tring) KEY VALUE
//   clock F utc MS                 frame F read the wall clock: MS milliseconds since 1970 UTC
//   clock F offset S               frame F read the local offset from UTC, seconds
//   step F SECONDS                 frame F lasted SECONDS (only when not the frame step)
//   screen-at F W H                the screen became W x H pixels at frame F
//   down|move|up F POINTER X Y     an applied pointer event at frame F (pixels, y up)
//   key F KEY 1|0                  an applied key event (the engine's key number), down or up
//   done F KIND                    chore KIND was finished at frame F
//   end F                          the run stopped after F frames
//
// The file is written as the run goes, a frame at a time, so a run that crashes leaves a
// file without its end line; it replays up to the last frame it holds.
//
// F is the game's frame count when it happened. A frame's input is applied before the frame
// is counted, its logic after: the first frame's input is at F 0, its chores and clock reads
// at F 1 (reads before the first frame at F 0); `step F` is the frame that made the count F.
// Lines come in the order they happened.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Prefs.h"

struct RecordedEvent {
    int64_t frame = 0;
    eng::InputEvent event;
};

struct RecordedClockRead {
    enum class Kind : uint8_t { Utc, Offset };
    int64_t frame = 0;
    Kind kind = Kind::Utc;
    int64_t value = 0;  // milliseconds since 1970 UTC, or the offset in seconds
};

struct RecordedStep {
    int64_t frame = 0;
    float seconds = 0.0f;
};

struct RecordedScreen {
    int64_t frame = 0;
    int width = 0, height = 0;
};

struct RecordedChore {
    int64_t frame = 0;
    std::string kind;
    bool operator==(const RecordedChore&) const = default;
};

struct Recording {
    static constexpr int kVersion = 1;

    uint64_t seed = 1;
    float frameStep = 1.0f / 60.0f;
    float fixedStep = 0.02f;
    std::vector<std::string> arguments;
    RecordedScreen screen;  // at the start (frame 0)
    eng::PrefMap store;
    std::vector<RecordedClockRead> clockReads;
    std::vector<RecordedStep> steps;
    std::vector<RecordedScreen> screenChanges;
    std::vector<RecordedEvent> events;
    std::vector<RecordedChore> choresDone;
    int64_t frames = 0;
    bool cutShort = false;  // read from a file without its end line
};

// How far into each list of a Recording the text has been written.
struct RecordingCursor {
    size_t clockReads = 0, steps = 0, screenChanges = 0, events = 0, choresDone = 0;
};

// The file's first lines: version, seed, steps, arguments, screen, store.
std::string RecordingHeader(const Recording& recording);
// The lines of everything after `from`, in frame order; `from` moves past them.
std::string RecordingLines(const Recording& recording, RecordingCursor& from);
std::string RecordingEnd(const Recording& recording);
// The whole file's text.
std::string RecordingText(const Recording& recording);
// Reads `text`; the error line (naming `fileName`, the line and the problem), or empty.
std::string ParseRecording(const std::string& text, const std::string& fileName, Recording& out);

std::string LoadRecording(const std::filesystem::path& file, Recording& out);
