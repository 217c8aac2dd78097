/*
 * Checks request signing from the hash up: SHA-1 as lower-case hex, the base text built from
 * method, path, host and sorted parameters, and the signature that hashes this base together with
 * a secret. Two sides get the same signature only if they build the same bytes, so the tests
 * compare exact text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "social/protocol/sha1.h"
#include "social/protocol/signature.h"

namespace Vemra::SocialApi::Protocol {
namespace {

TEST(Sha1HexTest, KnownDigestsInLowerCaseHex) {
    EXPECT_EQ(Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // UTF-8 bytes are hashed as given: "ğ" is C4 9F.
    EXPECT_EQ(Sha1Hex("\xC4\x9F"), Sha1Hex(std::string("\xC4\x9F")));
    EXPECT_NE(Sha1Hex("\xC4\x9F"), Sha1Hex("g"));
    // 0x00 and 0x0f show that each byte yields two digits; without the leading zeros the text
    // would be shorter.
    const std::uint8_t bytes[] = {0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(HexFromBytes(bytes), "000fa0ff");
}

TEST(SignatureBaseTest, HasThreeLineFeedsThenSortedUnescapedParameters) {
    const Parameters parameters = {{"user_id", "42"},
                                   {"access_token", "t&k+n"},
                                   {"client_id", "c"},
                                   {"device_id", "d"},
                                   {"ui_lang", "en"}};
    const std::string base = BuildSignatureBase("POST", "v1", "json", "tur", "send-friendship-request",
                                                "example.test:8443", parameters);
    // The value t&k+n goes in unescaped and the host keeps its port. user_id is given first but
    // ends up last, because the names are sorted.
    EXPECT_EQ(base,
              "POST\n/api/social-api/v1/json/tur/send-friendship-request\nexample.test:8443\n"
              "access_token=t&k+n&client_id=c&device_id=d&ui_lang=en&user_id=42");
    EXPECT_EQ(std::count(base.begin(), base.end(), '\n'), 3);
}

TEST(SignatureBaseTest, SortsByByteValueNotLocale) {
    // Upper case sorts before lower case, and bytes above 0x7F after ASCII.
    const Parameters parameters = {{"\xC3\xA9t", "1"}, {"b", "2"}, {"B", "3"}, {"a_b", "4"}, {"a", "5"}};
    const std::string base = BuildSignatureBase("GET", "v1", "json", "tur", "p", "h", parameters);
    // B is 0x42, a is 0x61, b is 0x62 and the first byte of é is 0xC3, which gives this order; a
    // precedes a_b because it is a prefix of it.
    EXPECT_EQ(base.substr(base.rfind('\n') + 1), "B=3&a=5&a_b=4&b=2&\xC3\xA9t=1");
}

TEST(SignatureBaseTest, EmptyParametersEndAfterHostLine) {
    // The line feed after the host stays even when nothing follows it.
    EXPECT_EQ(BuildSignatureBase("GET", "v1", "json", "tur", "date", "h", {}),
              "GET\n/api/social-api/v1/json/tur/date\nh\n");
}

TEST(SignTest, HashesBaseSecretAndTrailingLineFeed) {
    const std::string signature = Sign("GET\n/x\nh\na=1", "s3cret");
    // The base passed in has no line feed at its end, so Sign adds one before the secret and one
    // after it.
    EXPECT_EQ(signature, Sha1Hex("GET\n/x\nh\na=1\ns3cret\n"));
    EXPECT_EQ(signature.size(), 40u);
    EXPECT_TRUE(std::all_of(signature.begin(), signature.end(),
                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }));
    EXPECT_NE(Sign("GET\n/x\nh\na=1", "other"), signature);
}

TEST(SignaturesEqualTest, ComparesWholeText) {
    EXPECT_TRUE(SignaturesEqual("abc", "abc"));
    EXPECT_FALSE(SignaturesEqual("abc", "abd"));
    // A matching prefix is not enough; the lengths must agree too.
    EXPECT_FALSE(SignaturesEqual("abc", "ab"));
    EXPECT_FALSE(SignaturesEqual("abc", ""));
    EXPECT_TRUE(SignaturesEqual("", ""));
}

}  // namespace
}  // namespace Vemra::SocialApi::Protocol
