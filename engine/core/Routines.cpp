/*
 * Owns the started coroutines and resumes each one when its wait is over. Start runs a routine up
 * to its first wait; the three Resume methods then check the entries against their own phase and
 * pass those that are due to Run. A routine awaiting another forms a chain from root to leaf, and
 * only the leaf is resumed. Finished entries are marked first and erased later by Compact, because
 * routines may start or stop others while they run.
 */
#include "engine/core/Routines.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace eng {

// Swallowing the error lets the coroutine reach its final suspend, so Run sees it as done. A
// parent awaiting a failed child carries on as if the child had ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log(std::string("routine stopped by an error: ") + e.what());
    } catch (...) {
        Log("routine stopped by an error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routines::~Routines() { Clear(); }

Routine::Handle Routines::Leaf(Routine::Handle root) {
    Routine::Handle at = root;
    while (at.promise().child) at = at.promise().child;
    return at;
}

// The child goes first because its handle is stored in the parent's promise, which root.destroy()
// frees.
void Routines::DestroyChain(Routine::Handle root) {
    if (!root) return;
    DestroyChain(root.promise().child);
    root.destroy();
}

RoutineHandle Routines::Start(Routine routine, ObjectId owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const uint64_t id = ++lastId_;
    entries_.push_back(Entry{id, owner, h});
    Run(entries_.size() - 1);
    Compact();
    // A routine that ended before its first wait yields a null handle.
    return IsRunning({id}) ? RoutineHandle{id} : RoutineHandle{};
}

void Routines::Run(size_t index) {
    ++depth_;
    entries_[index].running = true;
    for (;;) {
        Routine::Handle leaf = Leaf(entries_[index].root);
        leaf.promise().wait = {};
        leaf.resume();  // may start routines and so move entries_: index it again afterwards
        if (entries_[index].finished) break;  // stopped from inside
        if (leaf.done()) {
            if (leaf == entries_[index].root) {
                Finish(entries_[index]);
                break;
            }
            // A child routine ended: drop it and carry on with its parent at once.
            Routine::Handle parent = entries_[index].root;
            while (parent.promise().child != leaf) parent = parent.promise().child;
            // Unlinked before the destroy, so that the next Leaf call stops at the parent instead
            // of following a handle to a freed frame.
            parent.promise().child = {};
            leaf.destroy();
            continue;
        }
        if (leaf.promise().wait.kind == WaitKind::Child) continue;  // run the awaited child now
        Entry& e = entries_[index];
        e.suspendFrame = time_.frameCount;
        e.suspendFixedStep = time_.fixedStepCount;
        const Routine::Wait& w = leaf.promise().wait;
        // At time 10.0, a wait of 0.5 sets the deadline to 10.5.
        if (w.kind == WaitKind::Seconds) e.deadline = time_.time + w.seconds;
        if (w.kind == WaitKind::RealSeconds) e.deadline = time_.unscaledTime + w.seconds;
        break;
    }
    entries_[index].running = false;
    // Covers both a root that ran to its end and a routine stopped from inside: Finish only marked
    // them while they were running, and their frames can be freed now.
    if (entries_[index].finished && entries_[index].root) {
        DestroyChain(entries_[index].root);
        entries_[index].root = {};
    }
    --depth_;
}

// A running entry keeps its frames, since destroying a coroutine that is not suspended is
// undefined behaviour.
void Routines::Finish(Entry& e) {
    e.finished = true;
    if (!e.running && e.root) {
        DestroyChain(e.root);
        e.root = {};
    }
}

bool Routines::IsDue(const Entry& e, Phase phase) const {
    const Routine::Wait& w = Leaf(e.root).promise().wait;
    switch (w.kind) {
        case WaitKind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case WaitKind::Fixed:
            // Counts steps rather than frames, so several fixed steps within one frame can each
            // resume the routine.
            return phase == Phase::Fixed && time_.fixedStepCount > e.suspendFixedStep;
        // None is what Run leaves when the routine suspends without recording a wait; it is
        // treated like NextFrame.
        case WaitKind::None:
        case WaitKind::NextFrame:
        case WaitKind::Child:
            return phase == Phase::Frame && time_.frameCount > e.suspendFrame;
        case WaitKind::Seconds:
            return phase == Phase::Frame && time_.frameCount > e.suspendFrame && time_.time >= e.deadline;
        case WaitKind::RealSeconds:
            return phase == Phase::Frame && time_.frameCount > e.suspendFrame && time_.unscaledTime >= e.deadline;
        case WaitKind::Until:
            return phase == Phase::Frame && time_.frameCount > e.suspendFrame && (!w.until || w.until());
    }
    return false;
}

void Routines::ResumeDue(Phase phase) {
    const size_t count = entries_.size();  // routines started meanwhile wait for the next phase
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.finished || e.running) continue;
        // A routine whose owner is gone is dropped without being resumed; one started with a null
        // owner is exempt.
        if (!e.owner.IsNull() && Object::Find(e.owner) == nullptr) {
            Finish(e);
            continue;
        }
        if (IsDue(e, phase)) Run(i);
    }
    Compact();
}

void Routines::ResumeFrame() { ResumeDue(Phase::Frame); }
void Routines::ResumeEndOfFrame() { ResumeDue(Phase::EndOfFrame); }
void Routines::ResumeFixed() { ResumeDue(Phase::Fixed); }

void Routines::Stop(RoutineHandle handle) {
    for (Entry& e : entries_)
        if (e.id == handle.id && !e.finished) Finish(e);
    Compact();
}

void Routines::StopOwnedBy(ObjectId owner) {
    for (Entry& e : entries_)
        if (e.owner == owner && !e.finished) Finish(e);
    Compact();
}

bool Routines::IsRunning(RoutineHandle handle) const {
    for (const Entry& e : entries_)
        if (e.id == handle.id) return !e.finished;
    return false;
}

size_t Routines::Count() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.finished ? 0 : 1;
    return n;
}

void Routines::Clear() {
    for (Entry& e : entries_) Finish(e);
    Compact();
}

void Routines::Compact() {
    // Erasing shifts later entries, which would make the index held by a Run still on the stack
    // point at another routine.
    if (depth_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.finished && !e.root; });
}

}  // namespace eng
