#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/endpoints.h"
#include "social/protocol/parameters.h"

namespace WordRaceServer {

// What the HTTP layer hands over of one request, before anything is trusted.
struct HttpRequestData {
    std::string method;       // "GET", "POST", ...
    std::string path;         // the decoded path, "/api/social-api/v1/json/tur/auth"
    std::string host;         // the Host header, with the port when the client sent one
    std::string query;        // the raw query string, without '?'
    std::string body;         // the raw body
    std::string contentType;  // the Content-Type header
    std::string peer;         // the client's address, as far as the HTTP layer can tell
};

// A request that has passed routing and parameter checks, but not yet the signature check.
struct ParsedRequest {
    const Endpoint* endpoint = nullptr;
    Vemra::SocialApi::Protocol::Parameters params;  // address and form together, client_signature removed
    std::string signature;                          // the received client_signature
    std::string signatureBase;                      // the text the client must have signed
    std::string uiLang;

    // Values of checked parameters; a parameter the endpoint does not declare reads as absent.
    std::optional<std::string> Get(std::string_view name) const;
    std::string Text(std::string_view name) const { return Get(name).value_or(std::string()); }
    std::optional<std::int64_t> Int(std::string_view name) const;
};

// Limits on what a request may carry, so nothing the client sends can grow the work without bound.
inline constexpr std::size_t kMaxQueryBytes = 8 * 1024;
// A 64 KiB game status with every byte percent-escaped, and the other fields beside it.
inline constexpr std::size_t kMaxBodyBytes = 3 * 64 * 1024 + 8 * 1024;
inline constexpr std::size_t kMaxParameters = 48;
inline constexpr std::size_t kMaxValueBytes = 256;

inline constexpr std::string_view kApiPrefix = "/api/social-api/v1/json/tur/";

// The language of failure messages for a request whose parameters may not even parse: "tr" or "en".
std::string GuessUiLang(const HttpRequestData& request);

// Routes the request, reads its parameters (address and form; equal repeats folded, differing repeats
// refused), checks every parameter against the endpoint's rules and rebuilds the signature base. Throws
// ApiFailure naming what was wrong.
ParsedRequest ParseRequest(const HttpRequestData& request);

// Whether `text` is valid UTF-8 without control characters (tab and line feeds allowed when `multiline`).
bool IsCleanText(std::string_view text, bool multiline = false);

}  // namespace WordRaceServer
