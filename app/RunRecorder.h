// RunRecorder and RunReplayer: write a run into a Recording as it plays, and play one back.
//
// Recording: RecordingClock stands in for the world's clock and notes every wall-clock read;
// RunRecorder (a WorldSystem) notes the input each frame applied, each frame's length, the
// screen size and every chore finished, and writes them to the file after each frame.
// Replaying: ReplayClock answers the reads with the recorded moments; RunReplayer feeds the
// recorded input to the frame it was applied in (dropping the window's own), sets the screen
// and checks that the same chores finish at the same frames. The first difference is kept
// as the replay's error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/Recording.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

class GameManager;

// The system clock, noting each read and the frame it came in.
class RecordingClock final : public eng::Clock {
public:
    explicit RecordingClock(Recording& into) : into_(into) {}
    void Watch(const eng::Time& time) { time_ = &time; }
    eng::WallTime NowUtc() const override;
    std::chrono::seconds UtcOffset(eng::WallTime when) const override;

private:
    int64_t Frame() const { return time_ ? time_->frameCount : 0; }
    Recording& into_;
    eng::SystemClock system_;
    const eng::Time* time_ = nullptr;
};

// The recorded reads, in order. A read the recording has none for at this frame (the game
// asked where the recorded run did not) gets the last moment given, so time never runs back.
class ReplayClock final : public eng::Clock {
public:
    explicit ReplayClock(const Recording& from);
    void Watch(const eng::Time& time) { time_ = &time; }
    eng::WallTime NowUtc() const override;
    std::chrono::seconds UtcOffset(eng::WallTime when) const override;

private:
    int64_t Next(RecordedClockRead::Kind kind, size_t& cursor, int64_t& last) const;
    const Recording& from_;
    const eng::Time* time_ = nullptr;
    mutable size_t utcAt_ = 0, offsetAt_ = 0;
    mutable int64_t lastUtc_ = 0, lastOffset_ = 0;
};

// Calls back with the kind of every chore the game's flow finishes.
class ChoreFinishWatch {
public:
    using OnFinish = std::function<void(int64_t frame, const std::string& kind)>;
    explicit ChoreFinishWatch(OnFinish onFinish) : onFinish_(std::move(onFinish)) {}
    void Follow();  // each frame: subscribes to the flow when a new one is there

private:
    OnFinish onFinish_;
    eng::Ref<GameManager> following_;
};

// Writes the file as the run goes, one frame at a time, so a crash keeps all but its last frame.
class RunRecorder : public eng::WorldSystem {
public:
    RunRecorder(Recording& into, const std::filesystem::path& file);
    ~RunRecorder() override;  // ends the file, when Finish was not called
    bool opened() const { return static_cast<bool>(out_); }

    void BeginFrame(eng::World& world) override;
    void AfterInput(eng::World& world) override;
    void Render(eng::World& world) override;

    // Writes the end line; the error naming the file, or empty.
    std::string Finish();

private:
    Recording& into_;
    std::filesystem::path file_;
    std::ofstream out_;
    RecordingCursor written_;
    ChoreFinishWatch chores_;
    bool sawScreen_ = false;
    bool finished_ = false;
};

class RunReplayer : public eng::WorldSystem {
public:
    explicit RunReplayer(const Recording& from);
    void BeginFrame(eng::World& world) override;

    // The length of frame `frame` as recorded.
    float StepSeconds(int64_t frame) const;
    // Empty while the replay follows the recording; else what went another way.
    const std::string& divergence() const { return divergence_; }
    // At the end: also a chore the recording finished that the replay did not.
    void Finish();

private:
    void Check(int64_t frame, const std::string& kind);

    const Recording& from_;
    ChoreFinishWatch chores_;
    size_t eventAt_ = 0, screenAt_ = 0, choreAt_ = 0;
    int width_ = 0, height_ = 0;
    std::string divergence_;
};
