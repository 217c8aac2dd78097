/*
 * Offers connectivity probes and delayed actions to components. The routine-based helpers start a
 * coroutine on the owner and report through a callback, the keyed calls go to the engine's
 * Invoker, and one CheckInternet overload answers directly by blocking its thread.
 */
#include "framework/core/mono_extensions.h"

#include <chrono>

#include "engine/platform/http_client.h"

namespace Utilities {

namespace {
// The callback and url are taken by value so that the suspended routine owns them; the transport
// is only a reference and must outlive the request.
Engine::Routine HeadProbe(Engine::HttpTransport& transport, std::function<void(bool)> status,
                          std::string url) {
    Engine::HttpRequest request;
    request.method = Engine::HttpMethod::Head;
    request.url = std::move(url);
    request.timeout = std::chrono::milliseconds(MonoExtensions::kProbeTimeoutMs);
    const Engine::HttpResponse reply = co_await transport.Fetch(std::move(request));
    if (status) {
        status(reply.transportOk && reply.statusCode == 200);
    }
}

// The action is held by value in the routine's frame, so the caller's copy may be gone when the
// time is up.
Engine::Routine Timer(std::function<void()> action, float time) {
    co_await Engine::WaitForSeconds(time);
    if (action) {
        action();
    }
}
}  // namespace

Engine::RoutineHandle MonoExtensions::CheckInternet(Engine::Component& owner,
                                                    std::function<void(bool)> status, std::string url) {
    return CheckInternet(owner, std::move(status), std::move(url), Engine::HttpClient::Main());
}

Engine::RoutineHandle MonoExtensions::CheckInternet(Engine::Component& owner,
                                                    std::function<void(bool)> status, std::string url,
                                                    Engine::HttpTransport& transport) {
    if (!owner.Owner().ActiveInHierarchy() || owner.Owner().IsDestroying()) {
        if (status) {
            status(false);
        }
        return {};
    }
    return owner.StartCoroutine(HeadProbe(transport, std::move(status), std::move(url)));
}

// Blocks the calling thread for up to kProbeTimeoutMs. It's also looser than the routine probe: a
// 204 reply counts as online here, while HeadProbe accepts only 200.
bool MonoExtensions::CheckInternet(const std::string& url) {
    Engine::HttpRequest request;
    request.method = Engine::HttpMethod::Get;
    request.url = url;
    request.timeout = std::chrono::milliseconds(kProbeTimeoutMs);
    const Engine::HttpResponse reply = Engine::HttpClient::Main().SendBlocking(request);
    // Opening for reading fails on an HTTP error reply as it does on a network failure.
    return reply.transportOk && reply.statusCode > 0 && reply.statusCode < 400;
}

void MonoExtensions::_Invoke(Engine::Component& owner, const std::string& key, std::function<void()> action,
                             float time) {
    Engine::Invoker::Invoke(owner, key, time, std::move(action));
}

void MonoExtensions::_CancelInvoke(Engine::Component& owner, const std::string& key) {
    Engine::Invoker::CancelInvoke(owner, key);
}

Engine::RoutineHandle MonoExtensions::Coroutine(Engine::Component& owner, std::function<void()> action,
                                                float time) {
    return owner.StartCoroutine(Timer(std::move(action), time));
}

// Returns its own list, so callers may add or remove children while looping over it; the objects
// still belong to the hierarchy.
std::vector<Engine::Object*> MonoExtensions::GetChilds(const Engine::Object& root) {
    return root.Children();
}

}  // namespace Utilities
