#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpMethod { Get, Post, Head };

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// One HTTP request. POST sends `form` as application/x-www-form-urlencoded (UTF-8), entries in order.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpFields form;
    // Extra request headers, sent as given.
    HttpFields headers;
    // Whole-transfer limit; zero waits until the transfer itself ends.
    std::chrono::milliseconds timeout{0};
    // Trust this CA bundle instead of the client's (a private server); empty keeps the client's choice.
    std::filesystem::path caFile;
};

// The outcome of one request. A transport failure (no connection, host not found, time-out, bad
// certificate) leaves transportOk false and `error` holding curl's text for it.
struct HttpResponse {
    bool transportOk = false;
    long statusCode = 0;
    std::string body;
    // curl's short error text, e.g. "Couldn't connect to server"; empty on success.
    std::string error;
    // curl's longer account of the failure (which host, which port, which certificate check).
    std::string errorDetail;
    // Response headers in arrival order, names as the server wrote them.
    HttpFields headers;

    // The first header with this name, compared without regard to ASCII case.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace Engine
