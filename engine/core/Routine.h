// Routine: a C++20 coroutine run by the frame loop, for "do this, wait, then do that".
//
//   eng::Routine Blink(Light& l) {
//       l.SetEnabled(false);
//       co_await eng::WaitSeconds{0.5f};
//       l.SetEnabled(true);
//   }
//   component.StartRoutine(Blink(light));
//
// A routine runs at once up to its first wait. Waits resume on a later frame, never the one
// they were asked in (a wait of 0 included), except EndOfFrame, which resumes after this
// frame's LateUpdate. Awaiting another Routine runs it to its end before going on.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace eng {

struct RoutineHandle {
    uint64_t id = 0;
    bool IsNull() const { return id == 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

enum class WaitKind { None, NextFrame, EndOfFrame, Fixed, Seconds, RealSeconds, Until, Child };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        WaitKind kind = WaitKind::None;
        double seconds = 0.0;
        std::function<bool()> until;
    };

    struct promise_type {
        Wait wait;
        Handle child;  // the routine this one is awaiting, if any

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // The scheduler takes the coroutine over.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // `co_await Other()` inside a routine: run Other to its end first.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait = Wait{WaitKind::Child, 0.0, {}};
        parent.promise().child = Release();
    }
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// The awaitables. Each one only records what it waits for; the scheduler does the waiting.
struct WaitSeconds {  // game time: stops while timeScale is 0
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {WaitKind::Seconds, seconds, {}}; }
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {  // real time: ignores timeScale
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {WaitKind::RealSeconds, seconds, {}}; }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {WaitKind::NextFrame, 0.0, {}}; }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {WaitKind::EndOfFrame, 0.0, {}}; }
    void await_resume() const noexcept {}
};

struct WaitFixed {  // the next fixed step
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {WaitKind::Fixed, 0.0, {}}; }
    void await_resume() const noexcept {}
};

struct WaitUntil {  // checked once per frame, from the next frame on
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = {WaitKind::Until, 0.0, std::move(condition)}; }
    void await_resume() const noexcept {}
};

}  // namespace eng
