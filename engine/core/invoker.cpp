/*
 * Stores keyed delayed calls in one list in RuntimeState and fires those that are due. Scheduling
 * and cancelling never remove entries, they only append or set the cancelled flag. RunDelayedCalls
 * walks the list by index, runs due actions and erases flagged entries at the end, so actions may
 * freely schedule or cancel while it runs.
 */
#include "engine/core/invoker.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/logger.h"
#include "engine/core/runtime_state.h"

namespace Engine {

namespace {
void Schedule(Component& owner, std::string key, float seconds, float repeatSeconds,
              std::function<void()> action) {
    auto& state = RuntimeState::Get();
    if (owner.IsDestroying()) {
        return;
    }
    for (auto& call : state.delayedCalls) {
        if (call.owner == &owner && !call.cancelled && call.key == key) {
            // Flagged rather than erased, because this may be running inside an action called from
            // the loop in RunDelayedCalls.
            call.cancelled = true;
        }
    }
    DelayedCall call;
    call.owner = &owner;
    // The token expires with the owner, which lets later checks drop the call without touching the
    // raw owner pointer.
    call.token = owner.LifeToken();
    call.key = std::move(key);
    call.at = state.elapsed + std::max(0.0f, seconds);
    call.repeat = repeatSeconds;
    call.action = std::move(action);
    state.delayedCalls.push_back(std::move(call));
}
}  // namespace

void Invoker::Invoke(Component& owner, std::string key, float seconds, std::function<void()> action) {
    Schedule(owner, std::move(key), seconds, 0.0f, std::move(action));
}

void Invoker::InvokeRepeating(Component& owner, std::string key, float seconds, float repeatSeconds,
                              std::function<void()> action) {
    // Zero is also the stored mark of a one-shot call, so it cannot serve as an interval.
    if (repeatSeconds <= 0.0f) {
        Logger::Warning("InvokeRepeating '" + key + "' needs a repeat interval above 0; not scheduled");
        return;
    }
    Schedule(owner, std::move(key), seconds, repeatSeconds, std::move(action));
}

void Invoker::CancelInvoke(Component& owner, std::string_view key) {
    for (auto& call : RuntimeState::Get().delayedCalls) {
        if (call.owner == &owner && call.key == key) {
            call.cancelled = true;
        }
    }
}

void Invoker::CancelInvoke(Component& owner) {
    RuntimeState::Get().CancelDelayedCalls(owner);
}

bool Invoker::IsInvoking(const Component& owner, std::string_view key) {
    const auto& calls = RuntimeState::Get().delayedCalls;
    return std::any_of(calls.begin(), calls.end(), [&](const DelayedCall& call) {
        return call.owner == &owner && !call.cancelled && !call.token.expired() && call.key == key;
    });
}

bool Invoker::IsInvoking(const Component& owner) {
    const auto& calls = RuntimeState::Get().delayedCalls;
    return std::any_of(calls.begin(), calls.end(), [&](const DelayedCall& call) {
        return call.owner == &owner && !call.cancelled && !call.token.expired();
    });
}

void RuntimeState::CancelDelayedCalls(const Component& owner) {
    for (auto& call : delayedCalls) {
        if (call.owner == &owner) {
            call.cancelled = true;
        }
    }
}

void RuntimeState::RunDelayedCalls() {
    // Absorbs rounding in the summed times, so a call due this frame does not slip to the next.
    constexpr double kEpsilon = 1e-6;
    // Fixed before the loop: calls added by an action wait for the next pass, even with a delay of
    // 0.
    const std::size_t count = delayedCalls.size();
    for (std::size_t i = 0; i < count; ++i) {
        DelayedCall& call = delayedCalls[i];
        if (call.cancelled || call.token.expired()) {
            call.cancelled = true;
            continue;
        }
        if (elapsed + kEpsilon < call.at) {
            continue;
        }
        std::function<void()> action;
        if (call.repeat > 0) {
            // Advances from the due time, not from now, so lateness does not build up: due at 1.0
            // with repeat 0.5 and run at 1.2, the next is due at 1.5. A call fires at most once
            // per pass, so after a long frame it catches up over several passes.
            call.at += call.repeat;
            action = call.action;
        } else {
            // Flagged before the action runs, so inside it IsInvoking no longer counts this call
            // and the same key can be scheduled anew.
            call.cancelled = true;
            action = std::move(call.action);
        }
        // The action may schedule more calls (the vector may grow), so `call` is not used after this.
        if (action) {
            action();
        }
    }
    std::erase_if(delayedCalls, [](const DelayedCall& call) { return call.cancelled; });
}

}  // namespace Engine
