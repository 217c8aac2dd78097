/*
 * Checks the Crypto functions against published test vectors and then against input they must
 * refuse. The vectors pin the exact output, round trips cover the lengths the vectors leave out,
 * and the refusal tables make sure that bad keys, sizes or text come back as a failed result. The
 * tests share nothing but the NIST constants and the Hex helper.
 */
#include "engine/platform/crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Bytes;
using Engine::Crypto;

// For well-formed constants only: value() throws on malformed hex, so a mistyped vector stops the
// test.
Bytes Hex(const std::string& text) {
    return Crypto::FromHex(text).value();
}

struct DigestCase {
    const char* input;
    const char* sha1;
    const char* sha256;
};

TEST(Crypto, DigestsMatchPublishedVectors) {
    const DigestCase cases[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const DigestCase& c : cases) {
        // The third input is 56 bytes long. With the end marker and the 8-byte length it no longer
        // fits one 64-byte block, so it covers padding that spills into a second block.
        EXPECT_EQ(Crypto::Sha1Hex(c.input), c.sha1) << c.input;
        EXPECT_EQ(Crypto::Sha256Hex(c.input), c.sha256) << c.input;
        EXPECT_EQ(Crypto::Sha1(std::string_view(c.input)).size(), 20u);
    }
    // UTF-8 text is hashed by its bytes.
    EXPECT_EQ(Crypto::Sha1Hex("\xC5\x9E"), Crypto::ToHex(Crypto::Sha1(Bytes{0xC5, 0x9E})));
}

TEST(Crypto, HmacSha256MatchesRfc4231) {
    EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256(Crypto::AsBytes("Jefe"),
                                               Crypto::AsBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    const Bytes key(20, 0x0b);
    EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256(key, Crypto::AsBytes("Hi There"))),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt).
const char* kNistKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const char* kNistIv = "000102030405060708090a0b0c0d0e0f";
const char* kNistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const char* kNistCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

TEST(Crypto, AesCbcMatchesNistVectorAndAddsOnePaddingBlock) {
    const Engine::BytesResult encrypted = Crypto::AesCbcEncrypt(Hex(kNistPlain), Hex(kNistKey), Hex(kNistIv));
    ASSERT_TRUE(encrypted) << encrypted.status.message;
    // Whole-block input gets a full block of PKCS#7 padding after the NIST blocks.
    ASSERT_EQ(encrypted.bytes.size(), 80u);
    // 128 hex digits are the 64 bytes of the four NIST blocks. The remaining 16 bytes are padding,
    // which the published vector does not list.
    EXPECT_EQ(Crypto::ToHex(encrypted.bytes).substr(0, 128), kNistCipher);

    const Engine::BytesResult decrypted = Crypto::AesCbcDecrypt(encrypted.bytes, Hex(kNistKey), Hex(kNistIv));
    ASSERT_TRUE(decrypted) << decrypted.status.message;
    EXPECT_EQ(Crypto::ToHex(decrypted.bytes), kNistPlain);
}

TEST(Crypto, AesCbcRoundTripsEveryPaddingLength) {
    const Bytes key(32, 7);
    const Bytes iv(16, 9);
    // Sizes 0 to 33 go through each padding length from 1 to 16 at least twice. Size 15 gets one
    // byte and gives 16, size 16 gets a whole block and gives 32, and size 33 gives (33 / 16 + 1)
    // * 16 = 48.
    for (std::size_t size = 0; size <= 33; ++size) {
        Bytes plain(size);
        for (std::size_t i = 0; i < size; ++i)
            plain[i] = static_cast<std::uint8_t>(i * 31);
        const auto encrypted = Crypto::AesCbcEncrypt(plain, key, iv);
        ASSERT_TRUE(encrypted);
        EXPECT_EQ(encrypted.bytes.size(), (size / 16 + 1) * 16);
        const auto decrypted = Crypto::AesCbcDecrypt(encrypted.bytes, key, iv);
        ASSERT_TRUE(decrypted) << size;
        EXPECT_EQ(decrypted.bytes, plain);
    }
}

TEST(Crypto, AesCbcRefusesBadInput) {
    const Bytes key = Hex(kNistKey);
    const Bytes iv = Hex(kNistIv);
    struct Case {
        const char* name;
        Engine::BytesResult result;
        const char* message;
    };
    // The calls run while the table is being built; the loop below only inspects the results.
    // Messages are matched by a fragment, so their wording may change around it.
    const Case cases[] = {
        // The NIST cipher text has no padding block: its last plain block does not unpad.
        {"bad padding", Crypto::AesCbcDecrypt(Hex(kNistCipher), key, iv), "bad padding"},
        {"short key", Crypto::AesCbcEncrypt(Bytes{1, 2, 3}, Bytes(31, 1), iv), "32 bytes"},
        {"long key", Crypto::AesCbcDecrypt(Bytes(16, 0), Bytes(33, 1), iv), "32 bytes"},
        {"short iv", Crypto::AesCbcEncrypt(Bytes{1}, key, Bytes(15, 0)), "16 bytes"},
        {"partial block", Crypto::AesCbcDecrypt(Bytes(17, 0), key, iv), "multiple of 16"},
        {"empty cipher", Crypto::AesCbcDecrypt(Bytes{}, key, iv), "multiple of 16"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.result) << c.name;
        // Bad padding is found only in the last block, after the earlier ones have been decrypted.
        // The result must still be empty, so that a caller never receives part of a failed
        // decryption.
        EXPECT_TRUE(c.result.bytes.empty()) << c.name;
        EXPECT_NE(c.result.status.message.find(c.message), std::string::npos)
            << c.name << ": " << c.result.status.message;
    }
}

TEST(Crypto, AesGcmDetectsTamperingAndWrongKey) {
    const Bytes key(32, 3);
    // GCM's usual nonce length is 12 bytes. A fixed nonce will do for a test, but under a real key
    // no nonce may be used twice.
    const Bytes nonce(12, 4);
    const auto sealed = Crypto::AesGcmEncrypt(Crypto::AsBytes("secret text"), key, nonce);
    ASSERT_TRUE(sealed);
    const auto opened = Crypto::AesGcmDecrypt(sealed.bytes, key, nonce);
    ASSERT_TRUE(opened);
    EXPECT_EQ(std::string(opened.bytes.begin(), opened.bytes.end()), "secret text");

    Bytes tampered = sealed.bytes;
    tampered[0] ^= 1;
    // GCM authenticates the data, so one flipped bit is enough for a refusal. In CBC such a change
    // could pass unnoticed as long as the padding still came out right.
    EXPECT_FALSE(Crypto::AesGcmDecrypt(tampered, key, nonce));
    EXPECT_FALSE(Crypto::AesGcmDecrypt(sealed.bytes, Bytes(32, 5), nonce));
    // Five bytes are fewer than a 16-byte tag, so the length has to be checked before a tag is
    // split off.
    EXPECT_FALSE(Crypto::AesGcmDecrypt(Bytes(5, 0), key, nonce));
}

TEST(Crypto, SecureRandomBytesHasTheLengthAskedAndVaries) {
    const auto a = Crypto::SecureRandomBytes(32);
    const auto b = Crypto::SecureRandomBytes(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a.bytes.size(), 32u);
    // Two equal 32-byte draws have a chance of 1 in 2^256, so a match means that the source is not
    // random.
    EXPECT_NE(a.bytes, b.bytes);
    // Asking for no bytes is a success, not an error.
    EXPECT_TRUE(Crypto::SecureRandomBytes(0));
}

TEST(Crypto, Base64MatchesRfc4648AndRejectsMalformedText) {
    // Lengths 0 to 6 cover each remainder of 3, and with it no padding, one sign and two signs.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Crypto::Base64Encode(Crypto::AsBytes(plain)), encoded);
        const auto decoded = Crypto::Base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
    // All 256 byte values in order bring out the characters + and / too: the group starting at 249
    // begins with +, the one at 252 with /. The single byte left after 85 groups of three ends the
    // text in two padding signs.
    const Bytes all = [] {
        Bytes b(256);
        for (int i = 0; i < 256; ++i)
            b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        return b;
    }();
    EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)), all);

    // Decoding is strict, so each byte string has just one accepted spelling. "Zg" lacks its
    // padding, and "Zg==Zg==" goes on after it. "Zh==" would decode to the same byte as "Zg==" but
    // has a leftover bit set. "Z===" holds six bits, too few for a byte. Line breaks and spaces
    // are not skipped.
    for (const char* bad : {"Zg", "Zm9v!", "Zg==Zg==", "Zh==", "Z===", "Zm9v\n", "Zm 9"}) {
        EXPECT_FALSE(Crypto::Base64Decode(bad)) << bad;
    }
}

TEST(Crypto, HexRoundTripsAndRejectsMalformedText) {
    EXPECT_EQ(Crypto::ToHex(Bytes{0x00, 0xab, 0xff}), "00abff");
    // Upper and lower case are both read, while ToHex writes lower case.
    EXPECT_EQ(Crypto::FromHex("00ABff"), (Bytes{0x00, 0xab, 0xff}));
    // An odd number of digits leaves half a byte and is refused.
    EXPECT_FALSE(Crypto::FromHex("abc"));
    EXPECT_FALSE(Crypto::FromHex("zz"));
    EXPECT_TRUE(Crypto::ConstantTimeEquals(Bytes{1, 2}, Bytes{1, 2}));
    EXPECT_FALSE(Crypto::ConstantTimeEquals(Bytes{1, 2}, Bytes{1, 3}));
    // Different lengths compare as unequal, even when one is the start of the other.
    EXPECT_FALSE(Crypto::ConstantTimeEquals(Bytes{1, 2}, Bytes{1}));
}

}  // namespace
