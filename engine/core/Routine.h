#pragma once

#include <exception>
#include <utility>
#include "engine/core/Coroutine.h"

namespace engine {

class Component;
class RoutineScheduler;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedUpdate, Child };
    Kind kind = Kind::None;
    double start = 0.0;     // clock reading when the wait began [s]
    double duration = 0.0;  // [s]
    long long frame = 0;    // frame in which the wait began
};

/// A timed sequence written as a C++20 coroutine. It belongs to the component that starts it
/// and ends with that component's object (destroyed or deactivated).
///
///     Routine Blink() {
///         light.SetActive(false);
///         co_await WaitForSeconds(0.5f);
///         light.SetActive(true);
///     }
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        Component* owner = nullptr;
        coro::coroutine_handle<> continuation;
        bool done = false;

        Routine get_return_object() {
            return Routine{coro::coroutine_handle<promise_type>::from_promise(*this)};
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                coro::Transfer await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
                    h.promise().done = true;
                    if (auto next = h.promise().continuation) return coro::TransferTo(next);
                    return coro::TransferTo(coro::noop_coroutine());
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Hands the coroutine over (to the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    /// `co_await OtherRoutine();` runs the other routine to its end, then continues.
    auto operator co_await() && noexcept;

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

namespace detail {
/// Base of the wait awaitables: records the wait in the routine's promise.
struct WaitAwaitable {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct ChildAwaitable {
    Routine::Handle child;
    bool await_ready() const noexcept { return !child; }
    coro::Transfer await_suspend(Routine::Handle parent) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

inline auto Routine::operator co_await() && noexcept {
    return detail::ChildAwaitable{Release()};
}

/// Resumes on the first frame after `seconds` of scaled time have passed; never at time scale 0.
inline detail::WaitAwaitable WaitForSeconds(float seconds) {
    return {RoutineWait{RoutineWait::Kind::Seconds, 0.0, seconds, 0}};
}
/// The same on unscaled time.
inline detail::WaitAwaitable WaitForSecondsRealtime(float seconds) {
    return {RoutineWait{RoutineWait::Kind::SecondsRealtime, 0.0, seconds, 0}};
}
/// Resumes in the next frame's delayed stage (after Update).
inline detail::WaitAwaitable NextFrame() {
    return {RoutineWait{RoutineWait::Kind::NextFrame, 0.0, 0.0, 0}};
}
/// Resumes after rendering, in this frame.
inline detail::WaitAwaitable WaitForEndOfFrame() {
    return {RoutineWait{RoutineWait::Kind::EndOfFrame, 0.0, 0.0, 0}};
}
/// Resumes after the next fixed step's trigger callbacks.
inline detail::WaitAwaitable WaitForFixedUpdate() {
    return {RoutineWait{RoutineWait::Kind::FixedUpdate, 0.0, 0.0, 0}};
}

}  // namespace engine
