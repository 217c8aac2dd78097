#include "social/protocol/sha1.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace Vemra::SocialApi::Protocol {

std::string HexFromBytes(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.resize(bytes.size() * 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        hex[2 * i] = digits[bytes[i] >> 4];
        hex[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    return hex;
}

std::string Sha1Hex(std::string_view text) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // EVP_Digest only fails when OpenSSL itself is broken (no SHA-1 provider); nothing to recover.
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1) {
        throw std::runtime_error("SHA-1 is not available from OpenSSL");
    }
    return HexFromBytes(std::span<const std::uint8_t>(digest.data(), length));
}

}  // namespace Vemra::SocialApi::Protocol
