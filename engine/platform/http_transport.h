#pragma once

#include <functional>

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
};

}  // namespace Engine
