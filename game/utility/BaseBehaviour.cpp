/*
 * Calls Loop from a coroutine that Start launches and OnDestroy stops; repeat_ is both its handle
 * and its keep-running flag.
 */
#include "game/utility/BaseBehaviour.h"

void BaseBehaviour::Start() { repeat_ = StartRoutine(Repeat()); }

void BaseBehaviour::OnDestroy() {
    if (!repeat_.IsNull()) StopRoutine(repeat_);
    repeat_ = {};
}

void BaseBehaviour::Loop() { loopEvent.Raise(); }

eng::Routine BaseBehaviour::Repeat() {
    co_await eng::WaitSeconds{delay};
    while (!repeat_.IsNull()) {
        Loop();
        co_await eng::WaitSeconds{repeatRate};
    }
}
