/*
 * Turns random bytes, passwords and tokens into the text forms the server stores or hands out.
 * OpenSSL supplies the randomness, SHA-256 and PBKDF2, and two hex helpers carry raw bytes to and
 * from strings. HashPassword writes the round count and salt next to the hash, and VerifyPassword
 * reads them back to repeat the derivation. A failing random source or derivation throws, while a
 * malformed stored password merely fails to verify.
 */
#include "server/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <charconv>
#include <stdexcept>
#include <vector>

namespace WordRaceServer {

namespace {

std::string Hex(const unsigned char* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(kDigits[data[i] >> 4]);
        out.push_back(kDigits[data[i] & 0xf]);
    }
    return out;
}

std::vector<unsigned char> RandomBytes(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("secure random source failed");
    }
    return bytes;
}

constexpr int kHashBytes = 32;

std::vector<unsigned char> Derive(std::string_view password, const std::vector<unsigned char>& salt,
                                  int iterations) {
    std::vector<unsigned char> out(kHashBytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), kHashBytes,
                          out.data()) != 1) {
        throw std::runtime_error("password hashing failed");
    }
    return out;
}

// Accepts either letter case, and empty input succeeds with no bytes. After a false return `out`
// may hold the pairs read so far.
bool FromHex(std::string_view hex, std::vector<unsigned char>& out) {
    if (hex.size() % 2 != 0) {
        return false;
    }
    out.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        auto [p, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // One good digit is enough for from_chars, so "4g" parses as 4 without an error; only the
        // end pointer shows that the pair was not used up.
        if (ec != std::errc() || p != hex.data() + i + 2) {
            return false;
        }
        out.push_back(static_cast<unsigned char>(value));
    }
    return true;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
    const auto data = RandomBytes(bytes);
    return Hex(data.data(), data.size());
}

std::string RandomDigits(int digits) {
    std::string code;
    while (static_cast<int>(code.size()) < digits) {
        // Rejection sampling keeps every digit equally likely.
        for (unsigned char b : RandomBytes(16)) {
            // 250 is a multiple of 10, so bytes 0 to 249 give each digit 25 chances, while 250 to
            // 255 would favour 0 to 5. Byte 137 gives '7'. The size test drops what a batch of 16
            // has left over.
            if (b < 250 && static_cast<int>(code.size()) < digits) {
                code.push_back(static_cast<char>('0' + b % 10));
            }
        }
    }
    return code;
}

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return Hex(digest, sizeof digest);
}

std::string HashPassword(std::string_view password, int iterations) {
    const auto salt = RandomBytes(16);
    const auto hash = Derive(password, salt, iterations);
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" + Hex(salt.data(), salt.size()) + "$" +
           Hex(hash.data(), hash.size());
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
    constexpr std::string_view kScheme = "pbkdf2-sha256$";
    if (stored.substr(0, kScheme.size()) != kScheme) {
        return false;
    }
    stored.remove_prefix(kScheme.size());
    const auto d1 = stored.find('$');
    if (d1 == std::string_view::npos) {
        return false;
    }
    const auto d2 = stored.find('$', d1 + 1);
    if (d2 == std::string_view::npos) {
        return false;
    }
    int iterations = 0;
    auto [p, ec] = std::from_chars(stored.data(), stored.data() + d1, iterations);
    // Refuses a count such as "1000x" or "0" before it can reach the derivation.
    if (ec != std::errc() || p != stored.data() + d1 || iterations < 1) {
        return false;
    }
    std::vector<unsigned char> salt, expected;
    // The comparison below reads exactly 32 bytes from each side, so any other stored length has
    // to stop here.
    if (!FromHex(stored.substr(d1 + 1, d2 - d1 - 1), salt) || !FromHex(stored.substr(d2 + 1), expected) ||
        expected.size() != kHashBytes) {
        return false;
    }
    const auto actual = Derive(password, salt, iterations);
    // Takes the same time wherever the bytes differ.
    return CRYPTO_memcmp(actual.data(), expected.data(), kHashBytes) == 0;
}

}  // namespace WordRaceServer
