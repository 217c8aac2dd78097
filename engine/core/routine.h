#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

class Component;
struct RoutineTask;

// Identifies a started routine. Empty (false) when the start was refused.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    // Whether the routine is still running (not finished, not stopped).
    bool IsRunning() const;
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Return type of a routine (a C++20 coroutine) run by Component::StartCoroutine or RoutineRunner::Run.
// Inside one:
//   co_await WaitForSeconds(s);          scaled game time (Time::Elapsed); at least one frame
//   co_await WaitForSecondsRealtime(s);  unscaled time; at least one frame
//   co_await NextFrame();                resumes in the next frame's routines phase
//   co_await WaitForEndOfFrame();        resumes in this frame's end-of-frame phase
//   co_await WaitUntil(pred); co_await WaitWhile(pred);  no wait when already satisfied, else polled per
//   frame co_await OtherRoutine();             runs the nested routine at once and continues when it finishes
//   co_await completion;                 an Engine::Completion<T> completed later by other code
// A routine is lazy: nothing runs until it is started. Stopping it (or destroying/deactivating its owner)
// frees its frame, and the frames of the routines it awaits, at the next sweep; it is never resumed again.
// An exception escaping a routine is logged and ends that routine only.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;  // the routine awaiting this one
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    // Awaiting a nested routine.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    NestedAwaiter operator co_await() && { return NestedAwaiter{handle}; }
    explicit operator bool() const { return static_cast<bool>(handle); }
    // Hands the coroutine frame over (to the runtime's task list).
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// What a suspended routine waits for; set by the awaitables below.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Predicate };
    Kind kind = Kind::None;
    double until = 0;                  // Seconds: Time::Elapsed; SecondsRealtime: Time::UnscaledTime
    std::uint64_t frame = 0;           // frame in which the wait began; resumes only in a later frame
    std::uint64_t endOfFrameTick = 0;  // EndOfFrame: end-of-frame phase count at suspension
    std::function<bool()> ready;       // Predicate: resumes once true
};

namespace detail {
// Records the wait on the task of the routine that suspends (defined in routine.cpp).
void SetWait(Routine::Handle waiting, RoutineWait wait);
RoutineWait MakeWait(RoutineWait::Kind kind, double seconds);
}  // namespace detail

// Suspends for a kind of wait made by detail::MakeWait.
struct TimedAwaiter {
    RoutineWait::Kind kind;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::MakeWait(kind, seconds)); }
    void await_resume() const noexcept {}
};

inline TimedAwaiter WaitForSeconds(double seconds) {
    return {RoutineWait::Kind::Seconds, seconds};
}
inline TimedAwaiter WaitForSecondsRealtime(double seconds) {
    return {RoutineWait::Kind::SecondsRealtime, seconds};
}
inline TimedAwaiter NextFrame() {
    return {RoutineWait::Kind::NextFrame, 0};
}
inline TimedAwaiter WaitForEndOfFrame() {
    return {RoutineWait::Kind::EndOfFrame, 0};
}

// Suspends until the predicate holds (checked once per frame in the routines phase).
struct PredicateAwaiter {
    std::function<bool()> ready;
    bool await_ready() const { return ready(); }
    void await_suspend(Routine::Handle h) {
        RoutineWait wait = detail::MakeWait(RoutineWait::Kind::Predicate, 0);
        wait.ready = std::move(ready);
        detail::SetWait(h, std::move(wait));
    }
    void await_resume() const noexcept {}
};

inline PredicateAwaiter WaitUntil(std::function<bool()> predicate) {
    return {std::move(predicate)};
}
inline PredicateAwaiter WaitWhile(std::function<bool()> predicate) {
    return {[p = std::move(predicate)] { return !p(); }};
}

}  // namespace Engine
