/*
 * Turns a raw HTTP request into a ParsedRequest, or throws ApiFailure with an English and a
 * Turkish message. ParseRequest first finds the endpoint by path and method, then checks sizes,
 * decodes the query and form, merges them and checks each parameter against the endpoint's specs.
 * Last it stores the signature that was sent and the text it should cover; comparing the two is
 * left to the caller. Handlers then read values through Get and Int. GuessUiLang works on the
 * undecoded request, so it can pick a language even when parsing failed.
 */
#include "server/request_parser.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "server/status.h"
#include "social/protocol/signature.h"

namespace WordRaceServer {

namespace Protocol = Vemra::SocialApi::Protocol;

namespace {

// The parameters every signed request may carry besides the operation's own.
constexpr std::string_view kCommon[] = {"client_id", "device_id", "ui_lang", "access_token", "game_code"};

[[noreturn]] void Refuse(StatusCode code, std::string en, std::string tr) {
    throw ApiFailure(code, Message{std::move(en), std::move(tr)});
}

[[noreturn]] void Missing(std::string_view name) {
    Refuse(StatusCode::MissingParameter, "The parameter \"" + std::string(name) + "\" is missing.",
           "\"" + std::string(name) + "\" parametresi eksik.");
}

[[noreturn]] void Invalid(std::string_view name, std::string_view whyEn, std::string_view whyTr) {
    Refuse(StatusCode::InvalidValue,
           "The value of \"" + std::string(name) + "\" is not valid: " + std::string(whyEn),
           "\"" + std::string(name) + "\" değeri geçersiz: " + std::string(whyTr));
}

// Counts code points, or -1 when `text` is not valid UTF-8.
int CodePoints(std::string_view text) {
    int count = 0;
    int32_t i = 0;
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    while (i < length) {
        UChar32 c;
        // U8_NEXT moves i past the bytes it read and sets c below zero for a malformed sequence.
        U8_NEXT(s, i, length, c);
        if (c < 0) {
            return -1;
        }
        ++count;
    }
    return count;
}

// The longest 64-bit value, -9223372036854775808, has 20 characters. from_chars takes no leading
// space or plus sign, and comparing the end pointer refuses trailing text such as "12x". On that
// input value already holds 12, so use it only when the result is true.
bool ParseInt(std::string_view text, std::int64_t& value) {
    if (text.empty() || text.size() > 20) {
        return false;
    }
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && p == text.data() + text.size();
}

// Checks the shape only, not whether the address exists. Lengths are in bytes.
bool IsEmailShape(std::string_view email) {
    if (email.size() > 254 || !IsCleanText(email)) {
        return false;
    }
    const auto at = email.find('@');
    // Needs exactly one @, with 1 to 64 bytes before it.
    if (at == std::string_view::npos || at == 0 || at > 64 ||
        email.find('@', at + 1) != std::string_view::npos) {
        return false;
    }
    const std::string_view domain = email.substr(at + 1);
    const auto dot = domain.rfind('.');
    if (domain.empty() || dot == std::string_view::npos || dot == 0 || dot + 1 == domain.size()) {
        return false;
    }
    return std::none_of(email.begin(), email.end(), [](char c) {
        return c == ' ' || c == '<' || c == '>' || c == '(' || c == ')' || c == ',' || c == ';' || c == ':' ||
               c == '"' || c == '[' || c == ']' || c == '\\';
    });
}

bool IsUserName(std::string_view name) {
    // Malformed UTF-8 gives -1, which the lower bound refuses, so the loop below sees only valid
    // code points.
    const int length = CodePoints(name);
    if (length < 3 || length > 32) {
        return false;
    }
    int32_t i = 0;
    const auto* s = reinterpret_cast<const uint8_t*>(name.data());
    const auto size = static_cast<int32_t>(name.size());
    bool first = true;
    while (i < size) {
        UChar32 c;
        U8_NEXT(s, i, size, c);
        // u_isalnum follows Unicode, so letters such as ş or é count. The first character must be
        // one of these: "a_b" passes, "_ab" does not.
        const bool alnum = u_isalnum(c);
        if (!alnum && (first || (c != '_' && c != '.' && c != '-'))) {
            return false;
        }
        first = false;
    }
    return true;
}

// Returns when the value fits the spec and throws through Invalid when it does not. ParseRequest
// skips it for blank optional values, so the blank ones that arrive here belong to required
// parameters.
void Check(const ParamSpec& spec, const std::string& value) {
    const std::string_view name = spec.name;
    switch (spec.type) {
        case ParamType::Text:
            // For text, max is a limit in bytes, the same one ValueLimit applies.
            if (value.size() > static_cast<std::size_t>(spec.max)) {
                Invalid(name, "it is too long.", "çok uzun.");
            }
            if (!IsCleanText(value)) {
                Invalid(name, "it holds characters that are not allowed.",
                        "izin verilmeyen karakterler içeriyor.");
            }
            return;
        case ParamType::Email:
            if (!IsEmailShape(value)) {
                Invalid(name, "it is not an e-mail address.", "bir e-posta adresi değil.");
            }
            return;
        case ParamType::Password:
            if (value.size() < 6 || value.size() > 128 || !IsCleanText(value)) {
                Invalid(name, "a password has 6 to 128 characters.",
                        "şifre 6 ile 128 karakter arasında olmalı.");
            }
            return;
        case ParamType::UserName:
            if (!IsUserName(value)) {
                Invalid(name,
                        "a user name has 3 to 32 letters, digits, '_', '.' or '-' and starts with a letter "
                        "or digit.",
                        "kullanıcı adı harf veya rakamla başlayan 3 ile 32 arası harf, rakam, '_', '.' ya da "
                        "'-' olmalı.");
            }
            return;
        case ParamType::Code:
            // Comparing with '0' and '9' keeps to ASCII digits whatever the locale. The value
            // stays text, so leading zeros survive.
            if (value.size() < 4 || value.size() > 12 ||
                !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                Invalid(name, "a code is made of digits.", "kod rakamlardan oluşur.");
            }
            return;
        case ParamType::BoardCode:
            if (value.empty() || value.size() > 64 || !std::all_of(value.begin(), value.end(), [](char c) {
                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
                })) {
                Invalid(name, "a scoreboard code has 1 to 64 letters, digits, '_' or '-'.",
                        "skor tablosu kodu 1 ile 64 arası harf, rakam, '_' ya da '-' olmalı.");
            }
            return;
        case ParamType::Country:
            if (value.size() != 2 || !std::all_of(value.begin(), value.end(), [](char c) {
                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                })) {
                Invalid(name, "a country code has two letters.", "ülke kodu iki harften oluşur.");
            }
            return;
        case ParamType::Int: {
            std::int64_t number = 0;
            if (!ParseInt(value, number)) {
                Invalid(name, "a whole number is expected.", "tam sayı bekleniyor.");
            }
            // Both bounds are allowed values: with 1 to 100, both 1 and 100 pass and 0 and 101 do
            // not.
            if (number < spec.min || number > spec.max) {
                Invalid(name, "the number is out of range.", "sayı izin verilen aralığın dışında.");
            }
            return;
        }
        case ParamType::Choice:
            // The match is exact, including case.
            if (std::find(spec.choices.begin(), spec.choices.end(), value) == spec.choices.end()) {
                std::string allowed;
                for (auto choice : spec.choices) {
                    // Builds the list for the message: choices a, b and c become "a, b, c".
                    allowed += (allowed.empty() ? "" : ", ") + std::string(choice);
                }
                Invalid(name, "expected one of " + allowed + ".", "beklenen değerler: " + allowed + ".");
            }
            return;
        case ParamType::JsonObject: {
            if (value.size() > static_cast<std::size_t>(spec.max)) {
                Invalid(name, "it is too long.", "çok uzun.");
            }
            // The last argument turns exceptions off, so bad JSON comes back as a discarded value
            // and is refused with an ApiFailure like other input. The parsed document is dropped;
            // handlers get the text.
            const auto document = nlohmann::json::parse(value, nullptr, false);
            if (document.is_discarded() || !document.is_object()) {
                Invalid(name, "a JSON object is expected.", "JSON nesnesi bekleniyor.");
            }
            return;
        }
    }
}

// The pointer leads into the endpoint's own list and is good as long as the endpoint is. Null
// means the operation does not declare the name.
const ParamSpec* FindSpec(const Endpoint& endpoint, std::string_view name) {
    for (const auto& spec : endpoint.params) {
        if (spec.name == name) {
            return &spec;
        }
    }
    return nullptr;
}

std::size_t ValueLimit(const ParamSpec* spec) {
    if (spec && (spec->type == ParamType::JsonObject || spec->type == ParamType::Text)) {
        // A negative max would turn into a huge size_t, so it is raised to 0 first.
        return static_cast<std::size_t>(std::max<std::int64_t>(spec->max, 0));
    }
    // Common parameters without a spec of their own end up here, as do types whose max is not a
    // text length.
    return kMaxValueBytes;
}

}  // namespace

// Refuses malformed UTF-8 and the control characters: below 0x20, 0x7f, and 0x80 to 0x9f. With
// multiline, line feed, tab and carriage return pass. Empty text passes, so callers that need
// content must check for it.
bool IsCleanText(std::string_view text, bool multiline) {
    int32_t i = 0;
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    while (i < length) {
        UChar32 c;
        U8_NEXT(s, i, length, c);
        if (c < 0) {
            return false;
        }
        if ((c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0)) &&
            !(multiline && (c == '\n' || c == '\t' || c == '\r'))) {
            return false;
        }
    }
    return true;
}

// Answers only for names the endpoint declares or that are common to requests. A name the endpoint
// lacks gives nullopt, just like a parameter that was not sent, so a new parameter must be added
// to the endpoint's specs before a handler can read it.
std::optional<std::string> ParsedRequest::Get(std::string_view name) const {
    if (!endpoint || !FindSpec(*endpoint, name)) {
        if (std::find(std::begin(kCommon), std::end(kCommon), name) == std::end(kCommon)) {
            return std::nullopt;
        }
    }
    return Protocol::FindParameter(params, name);
}

// A blank optional number skips Check in ParseRequest, but ParseInt refuses empty text, so the
// handler sees it as not sent. The range is not checked again here.
std::optional<std::int64_t> ParsedRequest::Int(std::string_view name) const {
    auto text = Get(name);
    std::int64_t value = 0;
    if (!text || !ParseInt(*text, value)) {
        return std::nullopt;
    }
    return value;
}

std::string GuessUiLang(const HttpRequestData& request) {
    // The query is searched before the body, and the first real match decides.
    for (std::string_view source : {std::string_view(request.query), std::string_view(request.body)}) {
        std::size_t at = 0;
        while ((at = source.find("ui_lang=", at)) != std::string_view::npos) {
            // The name must start the text or follow an &, so the end of "x_ui_lang=tr" does not
            // count.
            if (at == 0 || source[at - 1] == '&') {
                // at + 8 is at most the length of the source, so substr cannot throw; a name at
                // the very end gives an empty value and English.
                const std::string_view value = source.substr(at + 8, 2);
                if (value == "tr" || value == "TR") {
                    return "tr";
                }
                return "en";
            }
            // Steps past the false match; without this the same position would be found again
            // without end.
            at += 8;
        }
    }
    return "en";
}

ParsedRequest ParseRequest(const HttpRequestData& request) {
    // routing
    const std::string_view path = request.path;
    // On a path shorter than the prefix, substr returns what there is and the comparison fails
    // without throwing.
    if (path.substr(0, kApiPrefix.size()) != kApiPrefix) {
        Refuse(StatusCode::NotFound, "There is no such address on this server.",
               "Bu sunucuda böyle bir adres yok.");
    }
    const std::string_view apiRequest = path.substr(kApiPrefix.size());
    const Endpoint* endpoint = nullptr;
    // Tells an unknown path from a known one called with the wrong method. The loop runs on after
    // a path match because another entry may have the same path with a different method.
    bool pathKnown = false;
    for (const auto& e : Endpoints()) {
        if (e.path == apiRequest) {
            pathKnown = true;
            if (e.method == request.method) {
                // The pointer goes into the returned request, so the endpoint table must outlive
                // it.
                endpoint = &e;
            }
        }
    }
    if (!pathKnown) {
        // Echoes at most 64 bytes of what the client sent, which bounds the message.
        Refuse(StatusCode::NotFound, "Unknown request \"" + std::string(apiRequest.substr(0, 64)) + "\".",
               "Bilinmeyen istek \"" + std::string(apiRequest.substr(0, 64)) + "\".");
    }
    if (!endpoint) {
        Refuse(StatusCode::InvalidMethod,
               "This request does not accept the " + request.method.substr(0, 16) + " method.",
               "Bu istek " + request.method.substr(0, 16) + " yöntemini kabul etmiyor.");
    }

    // parameters
    if (request.query.size() > kMaxQueryBytes || request.body.size() > kMaxBodyBytes) {
        // Refused before decoding, so the work done below is bounded by these limits.
        Refuse(StatusCode::InvalidValue, "The request is too large.", "İstek çok büyük.");
    }
    auto query = Protocol::ParseQuery(request.query);
    // Starts as an empty list, not as nullopt: without a body there is no form to decode, and
    // nullopt below then means only that decoding failed.
    std::optional<Protocol::Parameters> form = Protocol::Parameters{};
    if (request.method == "POST" && !request.body.empty()) {
        const std::string_view type = request.contentType;
        // The media type has 33 characters; comparing just those lets a suffix such as ";
        // charset=utf-8" through. The comparison is case-sensitive.
        if (type.substr(0, 33) != "application/x-www-form-urlencoded") {
            Refuse(StatusCode::InvalidValue, "Parameters must be sent as application/x-www-form-urlencoded.",
                   "Parametreler application/x-www-form-urlencoded olarak gönderilmeli.");
        }
        form = Protocol::ParseForm(request.body);
    }
    if (!query || !form) {
        Refuse(StatusCode::InvalidValue, "The request holds a malformed percent-escape.",
               "İstekte hatalı bir yüzde kodlaması var.");
    }
    // Counts both lists before merging, so a parameter sent in the query and in the form counts
    // twice.
    if (query->size() + form->size() > kMaxParameters) {
        Refuse(StatusCode::InvalidValue, "The request holds too many parameters.",
               "İstekte çok fazla parametre var.");
    }

    ParsedRequest parsed;
    parsed.endpoint = endpoint;
    std::optional<std::string> signature;
    for (const auto* list : {&*query, &*form}) {
        for (const auto& [key, value] : *list) {
            if (key != "client_signature") {
                continue;
            }
            // The same signature may be repeated, but two different ones leave no way to tell
            // which is meant.
            if (signature && *signature != value) {
                Refuse(StatusCode::AccessDenied, "The request carries two different signatures.",
                       "İstekte iki farklı imza var.");
            }
            signature = value;
        }
    }
    auto merged = Protocol::CollectSignedParameters(*query, *form);
    if (!merged) {
        Refuse(StatusCode::InvalidValue, "A parameter was sent twice with different values.",
               "Bir parametre farklı değerlerle iki kez gönderildi.");
    }
    parsed.params = std::move(*merged);

    for (const auto& [key, value] : parsed.params) {
        const ParamSpec* spec = FindSpec(*endpoint, key);
        const bool common = std::find(std::begin(kCommon), std::end(kCommon), key) != std::end(kCommon);
        // A misspelled name is reported to the client instead of being silently ignored.
        if (!spec && !common) {
            Refuse(StatusCode::UnknownParameter,
                   "Unknown parameter \"" + key.substr(0, 64) + "\" for this request.",
                   "Bu istek için bilinmeyen parametre \"" + key.substr(0, 64) + "\".");
        }
        // Comes before Check, so types without a length rule of their own, such as Choice, are
        // bounded too.
        if (value.size() > ValueLimit(spec)) {
            Invalid(key, "it is too long.", "çok uzun.");
        }
        // A blank optional value counts as not given and skips its type rule. A blank required one
        // is checked, so a blank number or e-mail address is refused.
        if (spec && (!value.empty() || spec->required)) {
            Check(*spec, value);
        } else if (common && !IsCleanText(value)) {
            Invalid(key, "it holds characters that are not allowed.",
                    "izin verilmeyen karakterler içeriyor.");
        }
    }
    // Only presence is tested here, since Check has already judged the value, blank or not.
    for (const auto& spec : endpoint->params) {
        if (spec.required && !Protocol::FindParameter(parsed.params, spec.name)) {
            Missing(spec.name);
        }
    }
    // Unlike the loop above, these also refuse a blank value, which the common branch let pass.
    for (std::string_view name : {"client_id", "device_id", "ui_lang"}) {
        auto value = Protocol::FindParameter(parsed.params, name);
        if (!value || value->empty()) {
            Missing(name);
        }
    }
    if (endpoint->gameCode == GameCodeRule::Required) {
        auto value = Protocol::FindParameter(parsed.params, "game_code");
        if (!value || value->empty()) {
            Missing("game_code");
        }
    }
    // Anything but exactly "tr" falls back to English, so the stored language is one of two
    // values.
    parsed.uiLang = Protocol::FindParameter(parsed.params, "ui_lang").value_or("en") == "tr" ? "tr" : "en";

    // The client signs what it sent; a request without a signature is refused later with the others.
    parsed.signature = signature.value_or(std::string());
    // Built from the merged, decoded parameters and the path without its prefix. The client must
    // arrive at the same text, so a change to the fixed parts, the host or the way parameters are
    // merged makes existing signatures stop matching.
    parsed.signatureBase = Protocol::BuildSignatureBase(request.method, "v1", "json", "tur", apiRequest,
                                                        request.host, parsed.params);
    return parsed;
}

}  // namespace WordRaceServer
