/*
 * Wraps OpenSSL's hashes, HMAC, AES-256 and random source, and adds its own Base64 and hex codecs.
 * The cipher functions check lengths before handing over raw pointers, use a context that frees
 * itself, and return either a good status with data or a failure with none. CbcRun serves both CBC
 * directions; the GCM pair keeps the tag at the end of the cipher text. Hashes and HMAC report
 * failure as an empty result, the decoders as nullopt. OpenSSL's error queue outlives a call, so
 * it is emptied after a failed one to keep old errors out of later messages.
 */
#include "engine/platform/crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace Engine {

namespace {

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// ERR_get_error takes the oldest queued error, the one closest to the cause; the rest are dropped.
// With an empty queue the result is `what` alone.
std::string OpenSslError(const char* what) {
    std::string text = what;
    const unsigned long code = ERR_get_error();
    if (code != 0) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        text += ": ";
        text += buffer;
    }
    ERR_clear_error();
    return text;
}

// Runs one complete digest. A hash of empty input still has its full length, so an empty result
// can only mean failure.
Bytes Digest(const EVP_MD* md, std::span<const std::uint8_t> data) {
    Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    unsigned int length = 0;
    // Digests only fail on allocation failure; an empty result tells the caller.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out.data(), &length) != 1) {
        ERR_clear_error();
        return {};
    }
    out.resize(length);
    return out;
}

// The EVP and RAND calls here take int lengths. The 64 spare bytes leave room for sums such as
// written + finalWritten, where padding adds up to 16 bytes, without passing INT_MAX.
bool FitsInt(std::size_t size) {
    return size <= static_cast<std::size_t>(INT_MAX) - 64;
}

BytesResult CbcRun(bool encrypt, std::span<const std::uint8_t> input, std::span<const std::uint8_t> key,
                   std::span<const std::uint8_t> iv) {
    if (key.size() != Crypto::kAesKeySize) {
        return {PlatformStatus::Fail("AES-256 key must be 32 bytes, got " + std::to_string(key.size())), {}};
    }
    if (iv.size() != Crypto::kAesBlockSize) {
        return {PlatformStatus::Fail("AES-CBC IV must be 16 bytes, got " + std::to_string(iv.size())), {}};
    }
    if (!FitsInt(input.size())) {
        return {PlatformStatus::Fail("AES input too large"), {}};
    }
    // Encryption takes any length, even zero, because padding fills the block; padded cipher text
    // therefore has at least one block.
    if (!encrypt && (input.empty() || input.size() % Crypto::kAesBlockSize != 0)) {
        return {PlatformStatus::Fail("AES-CBC cipher text must be a non-zero multiple of 16 bytes, got " +
                                     std::to_string(input.size())),
                {}};
    }
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                  encrypt ? 1 : 0) != 1) {
        return {PlatformStatus::Fail(OpenSslError("AES-CBC init failed")), {}};
    }
    Bytes out(input.size() + Crypto::kAesBlockSize);
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) !=
        1) {
        return {PlatformStatus::Fail(OpenSslError("AES-CBC update failed")), {}};
    }
    // Writes behind what update produced. Encrypting 20 bytes, update writes 16 and this call 16
    // more, made of the last 4 and 12 of padding; decrypting those 32, update writes 16 and this
    // call 4.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &finalWritten) != 1) {
        ERR_clear_error();
        // The only way decryption fails here is a last block that does not unpad.
        return {PlatformStatus::Fail(
                    encrypt ? "AES-CBC encryption failed"
                            : "AES-CBC decryption failed: bad padding (wrong key or damaged data)"),
                {}};
    }
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return {PlatformStatus::Ok(), std::move(out)};
}

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kBase64Alphabet: 'A' is 0, 'a' is 26, '0' is 52. Everything else, including '=',
// gives -1, so Base64Decode has to handle padding before it calls this.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

// 20 bytes, or empty when Digest fails; Sha1Hex then gives an empty string too.
Bytes Crypto::Sha1(std::span<const std::uint8_t> data) {
    return Digest(EVP_sha1(), data);
}
Bytes Crypto::Sha1(std::string_view text) {
    return Sha1(AsBytes(text));
}
std::string Crypto::Sha1Hex(std::string_view text) {
    return ToHex(Sha1(text));
}
Bytes Crypto::Sha256(std::span<const std::uint8_t> data) {
    return Digest(EVP_sha256(), data);
}
Bytes Crypto::Sha256(std::string_view text) {
    return Sha256(AsBytes(text));
}
std::string Crypto::Sha256Hex(std::string_view text) {
    return ToHex(Sha256(text));
}

Bytes Crypto::HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
    // Sized for the largest digest OpenSSL has, then cut to the 32 bytes that SHA-256 produces.
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    static const std::uint8_t kEmpty = 0;
    // HMAC() reads the key pointer even for an empty key, so give it a valid one.
    const std::uint8_t* keyData = key.empty() ? &kEmpty : key.data();
    if (!FitsInt(key.size()) || HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), data.data(),
                                     data.size(), out.data(), &length) == nullptr) {
        ERR_clear_error();
        return {};
    }
    out.resize(length);
    return out;
}

BytesResult Crypto::AesCbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                  std::span<const std::uint8_t> iv) {
    return CbcRun(true, plain, key, iv);
}

// Ok here means that the lengths and the padding were valid, not that the data is genuine: CBC
// carries no tag, and a wrong key can now and then leave bytes that unpad. AesGcmDecrypt is the
// one that detects changes.
BytesResult Crypto::AesCbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                  std::span<const std::uint8_t> iv) {
    return CbcRun(false, cipher, key, iv);
}

// Returns the cipher text, as long as the plain text, followed by the tag. The nonce is not part
// of the output: the caller must keep it for decryption and must not use it again with the same
// key.
BytesResult Crypto::AesGcmEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                  std::span<const std::uint8_t> nonce) {
    if (key.size() != kAesKeySize)
        return {PlatformStatus::Fail("AES-256 key must be 32 bytes"), {}};
    if (nonce.size() != kGcmNonceSize)
        return {PlatformStatus::Fail("AES-GCM nonce must be 12 bytes"), {}};
    if (!FitsInt(plain.size()))
        return {PlatformStatus::Fail("AES input too large"), {}};
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    Bytes out(plain.size() + kGcmTagSize);
    int written = 0;
    int finalWritten = 0;
    // The order matters: the tag exists only after the final call, and it is written straight
    // behind the cipher text. GCM does not pad, so the final call adds no bytes.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data(), &written, plain.data(), static_cast<int>(plain.size())) !=
            1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &finalWritten) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kGcmTagSize),
                            out.data() + written + finalWritten) != 1) {
        return {PlatformStatus::Fail(OpenSslError("AES-GCM encryption failed")), {}};
    }
    out.resize(static_cast<std::size_t>(written + finalWritten) + kGcmTagSize);
    return {PlatformStatus::Ok(), std::move(out)};
}

// Splits the tag off the end, decrypts the rest, and returns plain text only if the tag matches.
// The tag has to be set before the final call, which does the comparison.
BytesResult Crypto::AesGcmDecrypt(std::span<const std::uint8_t> cipherAndTag,
                                  std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce) {
    if (key.size() != kAesKeySize)
        return {PlatformStatus::Fail("AES-256 key must be 32 bytes"), {}};
    if (nonce.size() != kGcmNonceSize)
        return {PlatformStatus::Fail("AES-GCM nonce must be 12 bytes"), {}};
    if (cipherAndTag.size() < kGcmTagSize)
        return {PlatformStatus::Fail("AES-GCM data shorter than its tag"), {}};
    if (!FitsInt(cipherAndTag.size()))
        return {PlatformStatus::Fail("AES input too large"), {}};
    const std::size_t cipherSize = cipherAndTag.size() - kGcmTagSize;
    // The tag buffer must be writable for the ctrl call.
    std::uint8_t tag[kGcmTagSize];
    std::copy(cipherAndTag.begin() + static_cast<std::ptrdiff_t>(cipherSize), cipherAndTag.end(), tag);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    Bytes out(cipherSize + kAesBlockSize);
    int written = 0;
    int finalWritten = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out.data(), &written, cipherAndTag.data(),
                          static_cast<int>(cipherSize)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kGcmTagSize), tag) != 1) {
        return {PlatformStatus::Fail(OpenSslError("AES-GCM decryption failed")), {}};
    }
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &finalWritten) != 1) {
        ERR_clear_error();
        // Update has already put decrypted but unverified bytes into out, so they are wiped and
        // not returned.
        OPENSSL_cleanse(out.data(), out.size());
        return {PlatformStatus::Fail("AES-GCM authentication failed (wrong key or tampered data)"), {}};
    }
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return {PlatformStatus::Ok(), std::move(out)};
}

PlatformStatus Crypto::FillSecureRandom(std::span<std::uint8_t> out) {
    if (out.empty())
        return PlatformStatus::Ok();
    if (!FitsInt(out.size()) || RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) {
        return PlatformStatus::Fail(OpenSslError("secure random source failed"));
    }
    return PlatformStatus::Ok();
}

BytesResult Crypto::SecureRandomBytes(std::size_t count) {
    BytesResult result;
    result.bytes.resize(count);
    result.status = FillSecureRandom(result.bytes);
    // A caller that looks only at the bytes then finds none, rather than the zeros left by
    // resize().
    if (!result.status.ok)
        result.bytes.clear();
    return result;
}

std::string Crypto::Base64Encode(std::span<const std::uint8_t> data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        // Three bytes form 24 bits, read out as four 6-bit indexes. "Man" is 0x4D616E, with
        // indexes 19, 22, 5 and 46, so TWFu.
        const std::uint32_t v =
            (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += kBase64Alphabet[(v >> 6) & 63];
        out += kBase64Alphabet[v & 63];
    }
    const std::size_t rest = data.size() - i;
    // A short tail is filled up with zero bits and marked with '=': "M" becomes TQ== and "Ma"
    // becomes TWE=.
    if (rest == 1) {
        const std::uint32_t v = std::uint32_t{data[i]} << 16;
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += kBase64Alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// A strict decoder: whitespace and left-out padding are refused. Empty text gives an empty vector,
// which is not the same as nullopt.
std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int values[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<std::size_t>(k)];
            // Padding counts only in the last two places of the last group; a '=' anywhere else
            // goes on to Base64Value and is refused.
            if (c == '=' && last && k >= 2) {
                values[k] = 0;
                ++padding;
                continue;
            }
            if (padding > 0)
                return std::nullopt;  // data after padding
            values[k] = Base64Value(c);
            if (values[k] < 0)
                return std::nullopt;
        }
        // Rebuilds the 24 bits. TQ== gives 0x4D0000, whose low 16 bits are zero as required; TR==
        // gives 0x4D1000 and is refused, so a byte sequence has just one accepted spelling.
        const std::uint32_t v =
            (static_cast<std::uint32_t>(values[0]) << 18) | (static_cast<std::uint32_t>(values[1]) << 12) |
            (static_cast<std::uint32_t>(values[2]) << 6) | static_cast<std::uint32_t>(values[3]);
        // Non-canonical encodings (stray bits under the padding) are refused.
        if ((padding == 1 && (v & 0xFF) != 0) || (padding == 2 && (v & 0xFFFF) != 0))
            return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (padding < 2)
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (padding < 1)
            out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

std::string Crypto::ToHex(std::span<const std::uint8_t> data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (const std::uint8_t b : data) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

std::optional<Bytes> Crypto::FromHex(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexValue(text[i]);
        const int lo = HexValue(text[i + 1]);
        // Both digits are tested before use, as -1 would corrupt the combined value. '4' and 'D'
        // give (4 << 4) | 13, which is 0x4D; lower case works too.
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out.push_back(static_cast<std::uint8_t>((hi << 4) | lo));
    }
    return out;
}

// Meant for values such as MACs: the time taken does not show where the bytes differ. A difference
// in length returns at once, so the length itself is not hidden.
bool Crypto::ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    if (a.size() != b.size())
        return false;
    if (a.empty())
        return true;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Engine
