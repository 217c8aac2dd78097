#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Vemra::SocialApi {

class SHA1Util {
public:
    // SHA-1 of the UTF-8 bytes of `s` as 40 lower-case hex digits.
    static std::string SHA1HashStringForUTF8String(std::string_view s);
    // Two lower-case hex digits per byte, in order, no separators.
    static std::string HexStringFromBytes(std::span<const std::uint8_t> bytes);
};

}  // namespace Vemra::SocialApi
