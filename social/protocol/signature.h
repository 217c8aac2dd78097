#pragma once

#include <string>
#include <string_view>

#include "social/protocol/parameters.h"

namespace Vemra::SocialApi::Protocol {

// The fixed address pieces of the backend: /api/social-api/<version>/<format>/<language>/<path>.
inline constexpr std::string_view kApiRoot = "/api/social-api/";

// The text both sides hash: method, LF, the request path, LF, host, LF, then every parameter as
// key=value joined by '&', sorted by key in byte order, values unescaped.
std::string BuildSignatureBase(std::string_view method, std::string_view apiVersion, std::string_view format,
                               std::string_view language, std::string_view path, std::string_view host,
                               const Parameters& parameters);

// SHA-1 hex of base + LF + secret + LF.
std::string Sign(std::string_view base, std::string_view secret);

// Compares two signatures without leaking, through timing, how much of a forged one was right.
bool SignaturesEqual(std::string_view expected, std::string_view received);

}  // namespace Vemra::SocialApi::Protocol
