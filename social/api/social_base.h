#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/completion.h"
#include "engine/platform/http_request.h"
#include "engine/platform/http_transport.h"
#include "social/api/http_method.h"
#include "social/api/status_response.h"
#include "social/protocol/parameters.h"

namespace Vemra::SocialApi {

// Request parameters in insertion order; keys are unique (setting a key again replaces its value).
using Values = Protocol::Parameters;

// One backend call as an operation describes it.
struct SocialCall {
    // The operation's path, e.g. "auth" or "reset-password/step-1".
    std::string apiRequest;
    HTTPMethod method = HTTPMethod::GET;
    bool addAccessToken = false;
    bool addGameCode = false;
    // The operation's own parameters; none for a GET without any.
    std::optional<Values> values;
    // Zero waits until the HTTP client itself reports completion or failure.
    std::chrono::milliseconds timeout{0};
};

// Builds signed backend requests and reads their replies. Everything here is static and runs on the
// main thread; the operation classes derive from it. Requests are never retried, queued or cancelled.
class SocialBase {
public:
    using Callback = std::function<void(const StatusResponse&)>;
    using TextProvider = std::function<std::string()>;

    // address pieces
    static constexpr std::string_view kDefaultSchema =
        "{api_url}/{api_version}/{format}/{language}/"
        "{api_request}?client_id={client_id}&device_id={device_id}&ui_"
        "lang={ui_lang}";
    static constexpr std::string_view kDefaultApiUrl = "https://{0}/api/social-api";
    static inline std::string schema{kDefaultSchema};
    // The server host; refreshed from ServerURL at the start of every CreateUrl.
    static inline std::string vemraUrl;
    static inline std::string apiUrl{kDefaultApiUrl};
    static inline std::string apiVersion = "v1";
    static inline std::string format = "json";
    // A fixed path segment of the backend, not the player's language.
    static inline std::string language = "tur";
    // Refreshed from the current UI language at the start of every CreateUrl.
    static inline std::string uiLanguage = "tr";

    // Returns the full request address. On a signed request (a secret is configured) it also adds the
    // common parameters to `values` (access_token when sent, game_code when sent, client_id, device_id,
    // ui_lang) and signs them together with the caller's own.
    static std::string CreateUrl(std::string_view apiRequest, HTTPMethod method, bool addAccessToken,
                                 bool addGameCode, Values* values);
    // The HTTP request for a call: a GET carries its own parameters (then, when signed, the common ones
    // again) after the address; a POST carries them all as its form.
    static Engine::HttpRequest BuildRequest(const SocialCall& call);
    // Reads a finished request. Never throws: every failure becomes an unsuccessful response.
    static StatusResponse GetStatusResponse(const Engine::HttpResponse& response);
    // The English description of a status code; "UNKOWN ERROR" for any other code.
    static std::string StatusMessage(std::string_view statusCode);

    // Builds and sends the call; the callback gets the reply on the main thread, failures included.
    static void Send(const SocialCall& call, Callback callback);
    // Send for the operations' routines: `StatusResponse status = co_await SocialBase::Fetch(call);`
    static Engine::Completion<StatusResponse> Fetch(const SocialCall& call);

    // wiring (the app connects these to the platform at start)
    // The stored "social_access_token"; empty text when none is stored.
    static void SetAccessTokenProvider(TextProvider provider);
    // The current language code of the localisation layer; lower-cased on use.
    static void SetUiLanguageProvider(TextProvider provider);
    // The platform's stable device identifier.
    static void SetDeviceIdProvider(TextProvider provider);
    // Where requests go; null restores the shared HTTP client.
    static void SetTransport(Engine::HttpTransport* transport);
    // Restores the initial static state and default wiring (a fresh run, for tests and tools).
    static void Reset();
};

}  // namespace Vemra::SocialApi
