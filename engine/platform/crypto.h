#pragma once

#include "engine/platform/platform_status.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;

// Bytes or the reason there are none.
struct BytesResult {
    PlatformStatus status;
    Bytes bytes;

    explicit operator bool() const { return status.ok; }
};

// The hashes, ciphers and encodings the game needs, on OpenSSL 3's EVP interface.
class Crypto {
public:
    static constexpr std::size_t kAesKeySize = 32;
    static constexpr std::size_t kAesBlockSize = 16;

    // hashing
    static Bytes Sha1(std::span<const std::uint8_t> data);
    static Bytes Sha1(std::string_view text);
    // 40 lower-case hex digits of the SHA-1 of the text's bytes.
    static std::string Sha1Hex(std::string_view text);
    static Bytes Sha256(std::span<const std::uint8_t> data);
    static Bytes Sha256(std::string_view text);
    static std::string Sha256Hex(std::string_view text);
    static Bytes HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);

    // AES-256-CBC with PKCS#7 padding; key 32 bytes, IV 16 bytes.
    static BytesResult AesCbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                     std::span<const std::uint8_t> iv);
    // Fails on a wrong key or IV size, a length that is not whole blocks, or bad padding.
    static BytesResult AesCbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                     std::span<const std::uint8_t> iv);

    // AES-256-GCM, used where the stored bytes must also be authenticated. Nonce 12 bytes,
    // the 16-byte tag is appended to the cipher text.
    static constexpr std::size_t kGcmNonceSize = 12;
    static constexpr std::size_t kGcmTagSize = 16;
    static BytesResult AesGcmEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                     std::span<const std::uint8_t> nonce);
    // Fails when the tag does not match (tampered bytes or a wrong key).
    static BytesResult AesGcmDecrypt(std::span<const std::uint8_t> cipherAndTag,
                                     std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce);

    // randomness from the OS-seeded generator
    static BytesResult SecureRandomBytes(std::size_t count);
    static PlatformStatus FillSecureRandom(std::span<std::uint8_t> out);

    // encodings
    // Standard alphabet with '=' padding.
    static std::string Base64Encode(std::span<const std::uint8_t> data);
    // Strict: standard alphabet, padded to a multiple of 4; nothing else (no spaces, no line breaks).
    static std::optional<Bytes> Base64Decode(std::string_view text);
    // Lower-case hex.
    static std::string ToHex(std::span<const std::uint8_t> data);
    // Accepts upper or lower case; none for an odd length or a non-hex character.
    static std::optional<Bytes> FromHex(std::string_view text);

    // Compares without an early exit, so the time taken says nothing about where they differ.
    static bool ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

    static std::span<const std::uint8_t> AsBytes(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
};

}  // namespace Engine
