#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/invoker.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Engine {
class HttpTransport;
}

namespace Utilities {

// Helpers every component uses: connectivity probes, delayed calls keyed by the method they call,
// plain timer routines and child lists.
class MonoExtensions {
public:
    static constexpr int kProbeTimeoutMs = 5000;

    // connectivity
    // Starts a routine on `owner`: HEAD `url` with a 5 s limit; status(true) only for a reply with code
    // 200, status(false) for any network or HTTP failure. When the owner cannot run routines (inactive)
    // status(false) comes at once, so the caller always gets one answer.
    static Engine::RoutineHandle CheckInternet(Engine::Component& owner, std::function<void(bool)> status,
                                               std::string url);
    static Engine::RoutineHandle CheckInternet(Engine::Component& owner, std::function<void(bool)> status,
                                               std::string url, Engine::HttpTransport& transport);
    // Opens `url` for reading on this thread (5 s limit) and closes it at once: true when that worked.
    static bool CheckInternet(const std::string& url);
    static bool CheckInternet(const Engine::Component& /*owner*/, const std::string& url) {
        return CheckInternet(url);
    }

    // keyed delayed calls
    // Calls owner.*method after `time` seconds of game time; a pending call of the same method on the
    // same owner is replaced. Fires even when the owner has been deactivated; ends with its destruction.
    template <class C>
    static void _Invoke(C& owner, void (C::*method)(), float time) {
        Engine::Invoker::Invoke(owner, MethodKey(method), time,
                                [target = &owner, method] { (target->*method)(); });
    }
    template <class C>
    static void _CancelInvoke(C& owner, void (C::*method)()) {
        Engine::Invoker::CancelInvoke(owner, MethodKey(method));
    }
    // The same for actions that are not methods: `key` names the action.
    static void _Invoke(Engine::Component& owner, const std::string& key, std::function<void()> action,
                        float time);
    static void _CancelInvoke(Engine::Component& owner, const std::string& key);

    // A routine on `owner` that waits `time` seconds and calls `action`; not keyed, so several may run.
    // Stops with the owner's deactivation or destruction.
    static Engine::RoutineHandle Coroutine(Engine::Component& owner, std::function<void()> action,
                                           float time);

    // The direct children of `root`, in order.
    static std::vector<Engine::Object*> GetChilds(const Engine::Object& root);

    // The key a method's delayed calls are filed under.
    template <class C>
    static std::string MethodKey(void (C::*method)()) {
        unsigned char bytes[sizeof(method)];
        std::memcpy(bytes, &method, sizeof(method));
        std::string key = std::string("method:") + typeid(C).name() + ':';
        static constexpr char kHex[] = "0123456789abcdef";
        for (unsigned char b : bytes) {
            key += kHex[b >> 4];
            key += kHex[b & 15];
        }
        return key;
    }
};

}  // namespace Utilities
