#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Vemra::SocialApi::Protocol {

// Two lower-case hex digits per byte, in order, no separators.
std::string HexFromBytes(std::span<const std::uint8_t> bytes);

// SHA-1 of the bytes of `text` (UTF-8 as given) as 40 lower-case hex digits.
std::string Sha1Hex(std::string_view text);
// SHA-1 hex of the pieces one after another, as if joined; spares building the joined text.
std::string Sha1Hex(std::initializer_list<std::string_view> pieces);

}  // namespace Vemra::SocialApi::Protocol
