#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/routine.h"

namespace Engine {

// A value that other code delivers later (an HTTP reply, a dialog answer). Copies share one state.
// A routine can `co_await` it: no wait when already complete, otherwise it resumes in the routines phase
// after Complete. Plain code can use OnComplete instead. Main thread only.
template <class T = void>
class Completion {
    struct State {
        std::optional<T> value;
        std::vector<std::function<void(const T&)>> listeners;
    };

public:
    Completion() : state(std::make_shared<State>()) {}

    // Delivers the value; later calls are ignored (the first value wins). Listeners run now, in order.
    void Complete(T value) const {
        if (state->value) {
            return;
        }
        state->value.emplace(std::move(value));
        auto listeners = std::move(state->listeners);
        for (auto& listener : listeners) {
            listener(*state->value);
        }
    }
    bool IsDone() const { return state->value.has_value(); }
    // The value; only when IsDone().
    const T& Value() const { return *state->value; }
    // Runs now when already complete, else at Complete.
    void OnComplete(std::function<void(const T&)> listener) const {
        if (state->value) {
            listener(*state->value);
        } else {
            state->listeners.push_back(std::move(listener));
        }
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->value.has_value(); }
        void await_suspend(Routine::Handle h) const {
            RoutineWait wait = detail::MakeWait(RoutineWait::Kind::Predicate, 0);
            wait.ready = [s = state] { return s->value.has_value(); };
            detail::SetWait(h, std::move(wait));
        }
        T await_resume() const { return *state->value; }
    };
    Awaiter operator co_await() const { return Awaiter{state}; }

private:
    std::shared_ptr<State> state;
};

template <>
class Completion<void> {
    struct State {
        bool done = false;
        std::vector<std::function<void()>> listeners;
    };

public:
    Completion() : state(std::make_shared<State>()) {}
    void Complete() const {
        if (state->done) {
            return;
        }
        state->done = true;
        auto listeners = std::move(state->listeners);
        for (auto& listener : listeners) {
            listener();
        }
    }
    bool IsDone() const { return state->done; }
    void OnComplete(std::function<void()> listener) const {
        if (state->done) {
            listener();
        } else {
            state->listeners.push_back(std::move(listener));
        }
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(Routine::Handle h) const {
            RoutineWait wait = detail::MakeWait(RoutineWait::Kind::Predicate, 0);
            wait.ready = [s = state] { return s->done; };
            detail::SetWait(h, std::move(wait));
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{state}; }

private:
    std::shared_ptr<State> state;
};

}  // namespace Engine
