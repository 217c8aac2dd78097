#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "engine/core/main_thread_queue.h"
#include "engine/platform/http_transport.h"

namespace Engine {

// HTTP on libcurl. Transfers run on one worker thread (curl multi); each callback runs on the main
// thread through the completion queue, in the order the transfers finish. Certificates are always
// verified: a private server is trusted by giving its CA file, never by switching checks off. Only
// http and https addresses are accepted. Addresses are never logged, since they carry tokens.
class HttpClient final : public HttpTransport {
public:
    // The client the game shares; created on first use, stopped at exit.
    static HttpClient& Main();

    explicit HttpClient(MainThreadQueue& completions = MainThreadQueue::Main());
    // Stops the worker; see Shutdown.
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // configuration
    // CA bundle used by every request that names none itself; empty means the system's store.
    void SetCaFile(std::filesystem::path caFile);
    std::filesystem::path CaFile() const;

    // requests
    // Any thread; the callback runs on the main thread. After Shutdown the callback still comes,
    // with a failure.
    void Send(HttpRequest request, Callback callback) override;
    // Performs the request on the calling thread and returns its outcome; for short probes only.
    HttpResponse SendBlocking(const HttpRequest& request) const;
    // Requests still under way (their callback not yet queued).
    std::size_t Pending() const;

    // lifecycle
    // Aborts unfinished transfers, queues their callbacks with a failure and joins the worker.
    // Idempotent.
    void Shutdown();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Engine
