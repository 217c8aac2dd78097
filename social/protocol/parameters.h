#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vemra::SocialApi::Protocol {

// Request parameters in the order they were added or received; the order matters for forms and
// addresses, the signature sorts its own copy.
using Parameters = std::vector<std::pair<std::string, std::string>>;

// Splits "a=1&b=2" into decoded pairs, in order. A piece without '=' is a key with an empty value;
// empty pieces ("a=1&&b=2") are skipped. `plusAsSpace` follows the form rules (see PercentDecode).
// Nothing when an escape is malformed.
std::optional<Parameters> ParseQuery(std::string_view query, bool plusAsSpace = false);
// An application/x-www-form-urlencoded body: as ParseQuery, with '+' read as a space.
std::optional<Parameters> ParseForm(std::string_view body);

// "k=v&k=v" with RFC 3986 encoding of keys and values, in order; the body of our form posts.
std::string EncodeForm(const Parameters& parameters);

// The value of the first entry named `key`, if any.
std::optional<std::string> FindParameter(const Parameters& parameters, std::string_view key);

// The set a server signs: address and form parameters together, without "client_signature". A signed
// GET carries its common parameters twice with equal values; such repeats fold into one entry. A key
// repeated with a different value gives nothing: the request is ambiguous and must be refused.
std::optional<Parameters> CollectSignedParameters(const Parameters& query, const Parameters& form);

}  // namespace Vemra::SocialApi::Protocol
