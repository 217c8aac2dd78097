#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vemra::SocialApi::Protocol {

// RFC 3986: unreserved bytes (ALPHA DIGIT - . _ ~) stay, every other byte becomes %XX (upper-case hex).
std::string PercentEncode(std::string_view text);
// Appends the encoded form of `text` to `out`, for building addresses without temporaries.
void AppendPercentEncoded(std::string& out, std::string_view text);

// Undoes %XX escapes. `plusAsSpace` is for form bodies and query strings written by HTML forms, where
// '+' stands for a space; our own client always writes %2B and %20. A malformed escape ("%4", "%G0")
// gives nothing, so a server can refuse the request instead of guessing.
std::optional<std::string> PercentDecode(std::string_view text, bool plusAsSpace = false);

}  // namespace Vemra::SocialApi::Protocol
