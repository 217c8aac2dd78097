#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Vemra::SocialApi::Protocol {

// Two lower-case hex digits per byte, in order, no separators.
std::string HexFromBytes(std::span<const std::uint8_t> bytes);

// SHA-1 of the bytes of `text` (UTF-8 as given) as 40 lower-case hex digits.
std::string Sha1Hex(std::string_view text);

}  // namespace Vemra::SocialApi::Protocol
