/*
 * Moves coroutines on by one frame at a time. A wait leaves its kind and amount in the promise,
 * and Step resumes the coroutine once WaitOver finds it met. An awaited routine is stepped through
 * the one awaiting it.
 */
#include "engine/scene/Routine.h"

namespace engine {
namespace {

// True when the waiting promise may go on this frame.
bool WaitOver(Routine::promise_type& promise, float scaledDelta, float realDelta) {
    switch (promise.wait) {
    case Routine::WaitKind::None:
        return true;
    case Routine::WaitKind::Frames:
        return --promise.remaining <= 0;
    case Routine::WaitKind::Seconds:
        return (promise.remaining -= scaledDelta) <= 1e-6;
    case Routine::WaitKind::RealSeconds:
        return (promise.remaining -= realDelta) <= 1e-6;
    case Routine::WaitKind::Until:
        return promise.condition && promise.condition();
    case Routine::WaitKind::Child: {
        Routine child(promise.child);
        const bool running = child.Step(scaledDelta, realDelta);
        // The awaiting coroutine still owns the child, which this temporary would otherwise
        // destroy.
        child.Release();
        return !running;
    }
    }
    return true;
}

} // namespace

void Routine::Begin() {
    if (handle_ && !handle_.done()) handle_.resume();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    Begin();
    if (Done()) return false;
    auto& promise = awaiting.promise();
    promise.wait = WaitKind::Child;
    promise.child = handle_;
    return true;
}

bool Routine::Step(float scaledDelta, float realDelta) {
    if (Done()) return false;
    auto& promise = handle_.promise();
    if (!WaitOver(promise, scaledDelta, realDelta)) return true;
    // Cleared before resuming, because the coroutine stores its next wait while it runs.
    promise.wait = WaitKind::None;
    promise.condition = nullptr;
    promise.child = {};
    handle_.resume();
    return !Done();
}

} // namespace engine
