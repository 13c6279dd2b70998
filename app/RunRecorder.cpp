/*
 * Notes a run into a Recording while it plays and feeds one back, with both sides keyed by the
 * world's frame count. While recording, clock reads, input, steps and chores are appended to the
 * shared Recording, and the end of each frame writes out what the cursor has not yet passed. While
 * replaying, the lists are only read, mostly through cursors that move forward, so they must stay
 * in frame order.
 */
#include "app/RunRecorder.h"

#include <algorithm>

#include "game/flow/GameManager.h"

namespace {

using std::chrono::milliseconds;

int64_t ToMillis(eng::WallTime t) { return std::chrono::duration_cast<milliseconds>(t.time_since_epoch()).count(); }

}  // namespace

eng::WallTime RecordingClock::NowUtc() const {
    // Kept to the millisecond the file holds, so the replay reads exactly what the game read.
    const eng::WallTime now = std::chrono::floor<milliseconds>(system_.NowUtc());
    into_.clockReads.push_back({Frame(), RecordedClockRead::Kind::Utc, ToMillis(now)});
    return now;
}

std::chrono::seconds RecordingClock::UtcOffset(eng::WallTime when) const {
    const std::chrono::seconds offset = system_.UtcOffset(when);
    into_.clockReads.push_back({Frame(), RecordedClockRead::Kind::Offset, offset.count()});
    return offset;
}

ReplayClock::ReplayClock(const Recording& from) : from_(from) {
    // Before the first read is given, a read the recording lacks gets the first moment it has.
    for (auto it = from.clockReads.rbegin(); it != from.clockReads.rend(); ++it)
        (it->kind == RecordedClockRead::Kind::Utc ? lastUtc_ : lastOffset_) = it->value;
}

// Moves `cursor` to the first read of `kind` at the current frame or later, and consumes it only
// when the frame matches. With Utc reads at frames 3, 3 and 7, a call at frame 5 passes both at 3,
// returns the second one's value and leaves the cursor on 7; a call at frame 7 then takes that
// one.
int64_t ReplayClock::Next(RecordedClockRead::Kind kind, size_t& cursor, int64_t& last) const {
    const int64_t frame = time_ ? time_->frameCount : 0;
    const std::vector<RecordedClockRead>& reads = from_.clockReads;
    // Reads of other kinds are the other cursor's; reads of frames gone by that this run did
    // not make are passed over.
    while (cursor < reads.size() && (reads[cursor].kind != kind || reads[cursor].frame < frame)) {
        if (reads[cursor].kind == kind) last = reads[cursor].value;
        ++cursor;
    }
    if (cursor < reads.size() && reads[cursor].frame == frame) last = reads[cursor++].value;
    return last;
}

eng::WallTime ReplayClock::NowUtc() const {
    return eng::WallTime(milliseconds(Next(RecordedClockRead::Kind::Utc, utcAt_, lastUtc_)));
}

std::chrono::seconds ReplayClock::UtcOffset(eng::WallTime) const {
    return std::chrono::seconds(Next(RecordedClockRead::Kind::Offset, offsetAt_, lastOffset_));
}

void ChoreFinishWatch::Follow() {
    GameManager* gm = GameManager::INSTANCE.Get();
    // A GameManager already followed is left alone, since a second handler on it would report each
    // chore twice.
    if (!gm || following_.Get() == gm) return;
    following_ = gm;
    const eng::Ref<GameManager> ref(gm);
    gm->CompletedAChore.Add([this, ref] {
        if (const GameManager* g = ref.Get())
            onFinish_(g->sceneObject().world().time.frameCount, std::string(ChoreTaskName(g->currTask)));
    });
}

RunRecorder::RunRecorder(Recording& into, const std::filesystem::path& file)
    : into_(into),
      file_(file),
      out_(file, std::ios::trunc),
      chores_([this](int64_t frame, const std::string& kind) { into_.choresDone.push_back({frame, kind}); }) {}

RunRecorder::~RunRecorder() {
    if (!finished_) Finish();
}

std::string RunRecorder::Finish() {
    if (finished_) return {};
    finished_ = true;
    if (!sawScreen_) out_ << RecordingHeader(into_);  // not one frame was run
    out_ << RecordingLines(into_, written_) << RecordingEnd(into_);
    // Closing flushes what is still buffered, so the stream's state is tested only afterwards; an
    // earlier failed write shows here too, because the error state sticks.
    out_.close();
    return out_ ? std::string() : "could not write the recording " + file_.string();
}

void RunRecorder::BeginFrame(eng::World&) { chores_.Follow(); }

void RunRecorder::AfterInput(eng::World& world) {
    const int64_t frame = world.time.frameCount;
    const eng::Input& in = world.input;
    // The header holds the screen size, which is first read here, so it waits for the first
    // frame's input and must go out before any other line.
    if (!sawScreen_) {
        into_.screen = {0, in.screenWidth, in.screenHeight};
        sawScreen_ = true;
        out_ << RecordingHeader(into_);
    } else {
        // Compared with the latest size noted, not the starting one: turning from 1080x1920 to
        // 1920x1080 adds one entry, and turning back adds another.
        const RecordedScreen& last = into_.screenChanges.empty() ? into_.screen : into_.screenChanges.back();
        if (last.width != in.screenWidth || last.height != in.screenHeight)
            into_.screenChanges.push_back({frame, in.screenWidth, in.screenHeight});
    }
    for (const eng::InputEvent& e : in.frameEvents()) into_.events.push_back({frame, e});
}

void RunRecorder::Render(eng::World& world) {
    const int64_t frame = world.time.frameCount;
    into_.frames = frame;
    if (world.time.unscaledDeltaTime != into_.frameStep) into_.steps.push_back({frame, world.time.unscaledDeltaTime});
    out_ << RecordingLines(into_, written_);
    out_.flush();  // what a crash would lose is this frame at most
}

RunReplayer::RunReplayer(const Recording& from)
    : from_(from), chores_([this](int64_t frame, const std::string& kind) { Check(frame, kind); }) {
    width_ = from.screen.width;
    height_ = from.screen.height;
}

void RunReplayer::BeginFrame(eng::World& world) {
    chores_.Follow();
    const int64_t frame = world.time.frameCount;
    eng::Input& in = world.input;
    in.DiscardQueued();  // the window's own events: the recording is the only finger
    // When several changes are due the last one wins, and `<=` also takes entries of frames
    // already gone, so the cursor cannot get stuck on one.
    while (screenAt_ < from_.screenChanges.size() && from_.screenChanges[screenAt_].frame <= frame) {
        width_ = from_.screenChanges[screenAt_].width;
        height_ = from_.screenChanges[screenAt_].height;
        ++screenAt_;
    }
    in.screenWidth = width_;
    in.screenHeight = height_;
    for (; eventAt_ < from_.events.size() && from_.events[eventAt_].frame <= frame; ++eventAt_)
        in.Inject(from_.events[eventAt_].event);
}

float RunReplayer::StepSeconds(int64_t frame) const {
    // The steps are few and in order; a binary search finds the frame's own.
    const auto it = std::lower_bound(from_.steps.begin(), from_.steps.end(), frame,
                                     [](const RecordedStep& s, int64_t f) { return s.frame < f; });
    // With steps at frames 4 and 9, frame 5 finds the entry for 9, which is not its own, and gets
    // the usual step.
    return it != from_.steps.end() && it->frame == frame ? it->seconds : from_.frameStep;
}

// Kind and frame must both match, so a chore recorded at frame 120 but finished at 121 is a
// divergence. After the first one `choreAt_` stays put and later chores are ignored.
void RunReplayer::Check(int64_t frame, const std::string& kind) {
    if (!divergence_.empty()) return;
    const RecordedChore seen{frame, kind};
    if (choreAt_ < from_.choresDone.size() && from_.choresDone[choreAt_] == seen) {
        ++choreAt_;
        return;
    }
    divergence_ = "the replay went another way: " + kind + " finished at frame " + std::to_string(frame) + ", where the recording has ";
    divergence_ += choreAt_ < from_.choresDone.size() ? from_.choresDone[choreAt_].kind + " at frame " +
                                                           std::to_string(from_.choresDone[choreAt_].frame)
                                                     : "no more chores";
}

// Catches what Check cannot, as a chore that never finishes makes no callback. Only the first one
// left over is named, and an earlier divergence is kept.
void RunReplayer::Finish() {
    if (divergence_.empty() && choreAt_ < from_.choresDone.size())
        divergence_ = "the replay went another way: the recording finished " + from_.choresDone[choreAt_].kind +
                      " at frame " + std::to_string(from_.choresDone[choreAt_].frame) + ", the replay did not";
}
