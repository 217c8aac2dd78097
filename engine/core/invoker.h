#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Component;

// Keyed delayed calls on an owner component: one pending call per (owner, key). They count scaled game
// time, fire in the delayed-calls phase even when the owner is inactive or disabled, and are cancelled
// when the owner is destroyed.
class Invoker {
public:
    // Schedules `action` after `seconds`; replaces a pending call with the same key on the same owner.
    // seconds <= 0 fires in the next delayed-calls phase (this frame's if it has not run yet).
    static void Invoke(Component& owner, std::string key, float seconds, std::function<void()> action);
    // Schedules a call that repeats every `repeatSeconds` (> 0) after the first one.
    static void InvokeRepeating(Component& owner, std::string key, float seconds, float repeatSeconds,
                                std::function<void()> action);
    static void CancelInvoke(Component& owner, std::string_view key);
    // Cancels every pending call of the owner.
    static void CancelInvoke(Component& owner);
    static bool IsInvoking(const Component& owner, std::string_view key);
    static bool IsInvoking(const Component& owner);
};

}  // namespace Engine
