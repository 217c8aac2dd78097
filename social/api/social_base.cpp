#include "social/api/social_base.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/localization/localization.h"
#include "engine/platform/http_client.h"
#include "social/api/settings.h"
#include "social/protocol/percent_encoding.h"
#include "social/protocol/signature.h"

namespace Vemra::SocialApi {

namespace {

struct Wiring {
    SocialBase::TextProvider accessToken;
    SocialBase::TextProvider uiLanguage;
    SocialBase::TextProvider deviceId;
    Engine::HttpTransport* transport = nullptr;
};

Wiring DefaultWiring() {
    return Wiring{
        [] { return std::string(); },
        [] { return Engine::Localization::Main().GetLanguage(); },
        [] { return std::string(); },
        nullptr,
    };
}

Wiring& CurrentWiring() {
    static Wiring wiring = DefaultWiring();
    return wiring;
}

std::string Call(const SocialBase::TextProvider& provider) {
    return provider ? provider() : std::string();
}

std::string AsciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

void SetValue(Values& values, std::string_view key, std::string value) {
    for (auto& [k, v] : values) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    values.emplace_back(std::string(key), std::move(value));
}

// Replaces each {name} of `pattern` found in `fields`; other braces stay as they are.
std::string FillTemplate(std::string_view pattern,
                         std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string out;
    out.reserve(pattern.size() + 128);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        out.append(pattern.substr(i, open - i));
        const std::size_t close = pattern.find('}', open);
        bool replaced = false;
        if (close != std::string_view::npos) {
            const std::string_view name = pattern.substr(open, close - open + 1);
            for (const auto& [key, value] : fields) {
                if (key == name) {
                    out.append(value);
                    replaced = true;
                    break;
                }
            }
        }
        if (replaced) {
            i = close + 1;
        } else {
            out.push_back('{');
            i = open + 1;
        }
    }
    return out;
}

const std::string& TextOf(const nlohmann::json& document, const char* member, std::string& scratch) {
    scratch.clear();
    const auto it = document.find(member);
    if (it == document.end() || it->is_null()) {
        return scratch;
    }
    if (it->is_string()) {
        return it->get_ref<const std::string&>();
    }
    // A number or a flag reads as its text; an array or object is no text at all (and dumping a
    // hostile, deeply nested one would recurse without bound).
    if (it->is_primitive()) {
        scratch = it->dump();
    }
    return scratch;
}

bool ReadsAsTrue(const nlohmann::json& status) {
    if (status.is_boolean()) {
        return status.get<bool>();
    }
    if (status.is_string()) {
        return AsciiLower(status.get<std::string>()) == "true";
    }
    if (status.is_number()) {
        return status.get<double>() != 0.0;
    }
    return false;
}

}  // namespace

std::string SocialBase::CreateUrl(std::string_view apiRequest, HTTPMethod method, bool addAccessToken,
                                  bool addGameCode, Values* values) {
    // Held by Settings until a source changes; nothing here changes one.
    const Settings* settings = Settings::Current();
    vemraUrl = settings ? settings->ServerURL() : std::string();
    if (settings && !settings->UseHttps()) {
        if (const auto at = apiUrl.find("https"); at != std::string::npos) {
            apiUrl.replace(at, 5, "http");
        }
    }
    const std::string baseAddress = FillTemplate(apiUrl, {{"{0}", vemraUrl}});
    uiLanguage = AsciiLower(Call(CurrentWiring().uiLanguage));

    std::string clientId;
    std::string secret;
    std::string gameCode;
    if (!settings) {
        Engine::Logger::Error("Create Settings File!! --> SocialApi/Resources/Settings");
    } else {
        clientId = settings->ClientAndroidID();
        secret = settings->ClientSecretAndroid();
        gameCode = settings->GameCode();
    }
    if (clientId.empty() || gameCode.empty()) {
        Engine::Logger::Error("Please set Client IDs and GameCode!! --> SocialApi/Resources/Settings");
    }
    std::string deviceId = Call(CurrentWiring().deviceId);
    if (settings && settings->TestMode()) {
        secret = settings->TestClientSecret();
        clientId = settings->TestClientID();
        deviceId = settings->TestDeviceID();
    }

    const std::string encodedClientId = Protocol::PercentEncode(clientId);
    const std::string encodedDeviceId = Protocol::PercentEncode(deviceId);
    const std::string encodedUiLanguage = Protocol::PercentEncode(uiLanguage);
    std::string url = FillTemplate(schema, {{"{api_url}", baseAddress},
                                            {"{api_version}", apiVersion},
                                            {"{format}", format},
                                            {"{language}", language},
                                            {"{api_request}", apiRequest},
                                            {"{client_id}", encodedClientId},
                                            {"{device_id}", encodedDeviceId},
                                            {"{ui_lang}", encodedUiLanguage}});
    std::string accessToken;
    if (addAccessToken) {
        accessToken = Call(CurrentWiring().accessToken);
        url.append("&access_token=");
        Protocol::AppendPercentEncoded(url, accessToken);
    }
    if (addGameCode) {
        url.append("&game_code=");
        Protocol::AppendPercentEncoded(url, gameCode);
    }
    if (secret.empty()) {
        return url;
    }

    Values ownValues;
    Values& signedValues = values != nullptr ? *values : ownValues;
    if (addAccessToken) {
        SetValue(signedValues, "access_token", accessToken);
    }
    if (addGameCode) {
        SetValue(signedValues, "game_code", gameCode);
    }
    SetValue(signedValues, "client_id", clientId);
    SetValue(signedValues, "device_id", deviceId);
    SetValue(signedValues, "ui_lang", uiLanguage);

    const std::string base = Protocol::BuildSignatureBase(HTTPMethodName(method), apiVersion, format,
                                                          language, apiRequest, vemraUrl, signedValues);
    url.append("&client_signature=");
    url.append(Protocol::Sign(base, secret));
    return url;
}

Engine::HttpRequest SocialBase::BuildRequest(const SocialCall& call) {
    Engine::HttpRequest request;
    request.url.reserve(768);
    request.timeout = call.timeout;
    if (call.method == HTTPMethod::GET) {
        request.method = Engine::HttpMethod::Get;
        if (!call.values) {
            request.url =
                CreateUrl(call.apiRequest, call.method, call.addAccessToken, call.addGameCode, nullptr);
        } else {
            Values values = *call.values;
            request.url =
                CreateUrl(call.apiRequest, call.method, call.addAccessToken, call.addGameCode, &values);
            for (const auto& [key, value] : values) {
                request.url.push_back('&');
                Protocol::AppendPercentEncoded(request.url, key);
                request.url.push_back('=');
                Protocol::AppendPercentEncoded(request.url, value);
            }
        }
    } else {
        request.method = Engine::HttpMethod::Post;
        Values values = call.values.value_or(Values{});
        request.url = CreateUrl(call.apiRequest, call.method, call.addAccessToken, call.addGameCode, &values);
        request.form = std::move(values);
    }
    if (const Settings* settings = Settings::Current()) {
        request.caFile = settings->CaFile();
    }
    return request;
}

StatusResponse SocialBase::GetStatusResponse(const Engine::HttpResponse& response) {
    StatusResponse result;
    if (!response.transportOk) {
        result.messageDeveloper = response.error;
        result.messageUI = response.error;
        return result;
    }
    try {
        nlohmann::json document = nlohmann::json::parse(response.body);
        if (!document.is_object()) {
            throw std::runtime_error("The reply is JSON but not an object: " +
                                     std::string(document.type_name()));
        }
        const auto status = document.find("status");
        if (status != document.end() && ReadsAsTrue(*status)) {
            result.isSuccess = true;
            result.json = std::move(document);
            return result;
        }
        std::string scratch;
        result.statusCode = TextOf(document, "status_code", scratch);
        result.messageDeveloper = StatusMessage(result.statusCode);
        result.messageUI = TextOf(document, "message", scratch);
    } catch (const std::exception& error) {
        result = StatusResponse{};
        result.messageDeveloper = error.what();
        result.messageUI = "SERVER ERROR";
    }
    return result;
}

std::string SocialBase::StatusMessage(std::string_view statusCode) {
    static constexpr std::pair<std::string_view, std::string_view> kMessages[] = {
        {"token_expired",
         "Received access token is not valid any more. It\u2019s required to get a new access token by new "
         "authentication request, and then to repeat current request with a new token."},
        {"invalid_method",
         "The method of the HTTP-request doesn\u2019t fit specified request (eg GET requested instead of "
         "necessary POST)."},
        {"unknown_error", "A generic error that doesn't fit in other types."},
        {"access_denied", "This user is not allowed for requested data or requested action."},
        {"auth_required", "Access token is required."},
        {"not_enough_money", "Not enough money for the purchase or another action."},
        {"invalid_value", "Some of request parameters contains wrong data or it couldn\u2019t be accepted."},
        {"system_error", "There is a problem on the server side."},
        {"not_found", "Requested object not found (eg the category or the product)."},
        {"unknown_parameter",
         "Unknown parameter received. This reaction could happen not always with unknown parameters."},
        {"missing_parameter", "A required parameter is missing."},
        // Our server's abuse limits (password guessing, codes, availability checks) answer with this.
        {"too_many_requests", "Too many requests of this kind in a short time; try again later."},
    };
    for (const auto& [code, message] : kMessages) {
        if (code == statusCode) {
            return std::string(message);
        }
    }
    return "UNKOWN ERROR";
}

void SocialBase::Send(const SocialCall& call, Callback callback) {
    Engine::HttpTransport* transport = CurrentWiring().transport;
    if (transport == nullptr) {
        transport = &Engine::HttpClient::Main();
    }
    transport->Send(BuildRequest(call),
                    [callback = std::move(callback)](const Engine::HttpResponse& response) {
                        if (callback) {
                            callback(GetStatusResponse(response));
                        }
                    });
}

Engine::Completion<StatusResponse> SocialBase::Fetch(const SocialCall& call) {
    Engine::Completion<StatusResponse> reply;
    Send(call, [reply](const StatusResponse& status) { reply.Complete(status); });
    return reply;
}

void SocialBase::SetAccessTokenProvider(TextProvider provider) {
    CurrentWiring().accessToken = std::move(provider);
}
void SocialBase::SetUiLanguageProvider(TextProvider provider) {
    CurrentWiring().uiLanguage = std::move(provider);
}
void SocialBase::SetDeviceIdProvider(TextProvider provider) {
    CurrentWiring().deviceId = std::move(provider);
}
void SocialBase::SetTransport(Engine::HttpTransport* transport) {
    CurrentWiring().transport = transport;
}

void SocialBase::Reset() {
    CurrentWiring() = DefaultWiring();
    schema = kDefaultSchema;
    vemraUrl.clear();
    apiUrl = kDefaultApiUrl;
    apiVersion = "v1";
    format = "json";
    language = "tur";
    uiLanguage = "tr";
}

}  // namespace Vemra::SocialApi
