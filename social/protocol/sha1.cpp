#include "social/protocol/sha1.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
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

std::string Sha1Hex(std::initializer_list<std::string_view> pieces) {
    // OpenSSL 3 looks the algorithm up in its providers on every implicit use; fetching it once and
    // reusing a context per thread keeps a signature in the sub-microsecond range.
    static EVP_MD* const sha1 = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    struct ContextDeleter {
        void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    };
    thread_local std::unique_ptr<EVP_MD_CTX, ContextDeleter> context(EVP_MD_CTX_new());
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    bool ok = sha1 != nullptr && context && EVP_DigestInit_ex(context.get(), sha1, nullptr) == 1;
    for (std::string_view piece : pieces) {
        ok = ok && EVP_DigestUpdate(context.get(), piece.data(), piece.size()) == 1;
    }
    ok = ok && EVP_DigestFinal_ex(context.get(), digest.data(), &length) == 1;
    // Only fails when OpenSSL itself is broken (no SHA-1 provider); nothing to recover.
    if (!ok) {
        throw std::runtime_error("SHA-1 is not available from OpenSSL");
    }
    return HexFromBytes(std::span<const std::uint8_t>(digest.data(), length));
}

std::string Sha1Hex(std::string_view text) {
    return Sha1Hex({text});
}

}  // namespace Vemra::SocialApi::Protocol
