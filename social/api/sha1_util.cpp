#include "social/api/sha1_util.h"

#include "social/protocol/sha1.h"

namespace Vemra::SocialApi {

std::string SHA1Util::SHA1HashStringForUTF8String(std::string_view s) {
    return Protocol::Sha1Hex(s);
}

std::string SHA1Util::HexStringFromBytes(std::span<const std::uint8_t> bytes) {
    return Protocol::HexFromBytes(bytes);
}

}  // namespace Vemra::SocialApi
