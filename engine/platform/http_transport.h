#pragma once

#include <functional>

#include "engine/core/completion.h"

#include "engine/platform/http_request.h"

namespace Engine {

// What callers of HTTP depend on, so a test can record requests and answer them itself.
class HttpTransport {
public:
    // Runs on the main thread once the request has finished or failed; called exactly once.
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpTransport() = default;
    // Starts the request and returns at once.
    virtual void Send(HttpRequest request, Callback callback) = 0;

    // Send for routines: `HttpResponse reply = co_await transport.Fetch(request);` resumes once the reply
    // has arrived on the main thread.
    Completion<HttpResponse> Fetch(HttpRequest request) {
        Completion<HttpResponse> reply;
        Send(std::move(request), [reply](const HttpResponse& response) { reply.Complete(response); });
        return reply;
    }
};

}  // namespace Engine
