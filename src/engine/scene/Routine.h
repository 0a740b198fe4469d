// Work that takes time, written top to bottom: `co_await engine::Seconds(1);`.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;

/// The handle StartRoutine returns, to stop that routine later; 0 means none.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

/// A coroutine owned by a component. It does nothing until started (or awaited by another routine).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frames, Seconds, RealSeconds, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double remaining = 0;
        std::function<bool()> condition;
        Handle child;
        std::exception_ptr failure;
        bool finished = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(Handle handle) noexcept { handle.promise().finished = true; }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool Valid() const { return bool(handle_); }
    bool Done() const { return !handle_ || handle_.promise().finished; }

    /// Awaiting a routine runs it at once and resumes the awaiting one when it has finished.
    bool await_ready() { return Done(); }
    bool await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() {
        if (handle_ && handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

    /// Advances by one frame: true while it still runs. Used by the runner and by tests.
    bool Step(float scaledDelta, float realDelta);
    /// Runs up to the first wait.
    void Begin();

    Handle Release() { return std::exchange(handle_, {}); }
    explicit Routine(Handle handle) : handle_(handle) {}

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

namespace detail {

struct WaitAwaiter {
    Routine::WaitKind kind;
    double amount = 0;
    std::function<bool()> condition;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle handle) {
        auto& promise = handle.promise();
        promise.wait = kind;
        promise.remaining = amount;
        promise.condition = std::move(condition);
    }
    void await_resume() const {}
};

} // namespace detail

/// Resumes on the next frame.
inline detail::WaitAwaiter NextFrame() { return {Routine::WaitKind::Frames, 1, {}}; }
/// Resumes after `frames` frames.
inline detail::WaitAwaiter Frames(int frames) {
    return {Routine::WaitKind::Frames, double(frames < 1 ? 1 : frames), {}};
}
/// Resumes after this many seconds of scaled time; 0 or less waits one frame.
inline detail::WaitAwaiter Seconds(float seconds) { return {Routine::WaitKind::Seconds, seconds, {}}; }
/// Resumes after this many real seconds, also while the game is paused.
inline detail::WaitAwaiter RealSeconds(float seconds) { return {Routine::WaitKind::RealSeconds, seconds, {}}; }
/// Resumes on the first frame, from the next one on, at which `condition` holds.
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
    return {Routine::WaitKind::Until, 0, std::move(condition)};
}
/// Resumes on the first frame, from the next one on, at which `condition` no longer holds.
inline detail::WaitAwaiter While(std::function<bool()> condition) {
    return {Routine::WaitKind::Until, 0, [c = std::move(condition)] { return !c(); }};
}

} // namespace engine
