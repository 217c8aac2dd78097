/*
 * Checks the text, number and list helpers and the SHA-1 helper, mostly by running tables of
 * inputs against expected results. The table loops use EXPECT and print the input, so one wrong
 * case does not hide the ones after it. The conversions and the random choice return a result that
 * tests as false on failure and carries an error text, so the tests look at both sides of it.
 */
#include <gtest/gtest.h>

#include <map>

#include "social/api/extensions.h"
#include "social/api/sha1_util.h"

namespace Vemra::SocialApi {
namespace {

TEST(ExtensionsTest, AddSeparatorGroupsFromTheRight) {
    struct Case {
        std::int64_t number;
        const char* separator;
        const char* expected;
    };
    // Three digits get no separator and the fourth brings the first one. The separator may be
    // longer than one byte, as the UTF-8 no-break space is. The smallest 64-bit number is included
    // because its positive counterpart does not fit the type, so simply negating it would
    // overflow.
    const Case cases[] = {
        {0, ",", "0"},
        {999, ".", "999"},
        {1000, ".", "1.000"},
        {1234567, ",", "1,234,567"},
        {100000, " ", "100 000"},
        {1234, "\xC2\xA0",
         "1\xC2\xA0"
         "234"},
        {-1234567, ",", "-1,234,567"},
        {INT64_MIN, ",", "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Extensions::AddSeparator(c.number, c.separator), c.expected) << c.number;
    }
}

TEST(ExtensionsTest, ValidateEmail) {
    struct Case {
        const char* email;
        bool valid;
    };
    // The refused addresses each break one rule, such as an address part above 255 or a second @.
    // The trailing line break matters because the end anchor of some regular expression dialects
    // accepts one.
    const Case cases[] = {
        {"", false},
        {"player@example.com", true},
        {"first.last@mail.example.org", true},
        {"a@example.com", true},
        {"\xC3\xA7\x61\x67\x72\x69@example.com", true},          // "çagri": \w takes letters of any script
        {"\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD@example.com", true},  // Cyrillic local part
        {"user_1-x@192.168.0.1", true},
        {"user@256.1.1.1", false},
        {"user@example", false},
        {"user@example.c", false},
        {"user@example.museum", false},   // top-level part is 2 to 4 letters
        {"\xC3\xA7@example.com", false},  // one character must be A-Z or a-z
        {"user name@example.com", false},
        {"user@@example.com", false},
        {"user@example.com\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Extensions::ValidateEmail(c.email), c.valid) << c.email;
    }
}

// Spaces around a value are allowed, and so is one sign. 2147483647 is the largest 32-bit int, and
// the number after it must be refused, not wrapped around.
TEST(ExtensionsTest, ToIntAndToBool) {
    EXPECT_EQ(*Extensions::ToInt("42"), 42);
    EXPECT_EQ(*Extensions::ToInt(" -17 "), -17);
    EXPECT_EQ(*Extensions::ToInt("+5"), 5);
    EXPECT_EQ(*Extensions::ToInt("2147483647"), 2147483647);
    for (const char* bad : {"", "abc", "12x", "1.5", "2147483648", "+-1", "--1", "0x10"}) {
        const auto result = Extensions::ToInt(bad);
        EXPECT_FALSE(result) << bad;
        // The error has to quote the input. For the empty input this holds for any message, since
        // an empty string is found everywhere.
        EXPECT_NE(result.error.find(bad), std::string::npos) << bad;
    }
    EXPECT_EQ(*Extensions::ToBool("TRUE"), true);
    EXPECT_EQ(*Extensions::ToBool("False"), false);
    EXPECT_EQ(*Extensions::ToBool(" true "), true);
    for (const char* bad : {"", "1", "yes", "truth"}) {
        EXPECT_FALSE(Extensions::ToBool(bad)) << bad;
    }
}

TEST(ExtensionsTest, RandomItemCoversTheListAndRefusesAnEmptyOne) {
    const std::vector<std::string> list = {"a", "b", "c"};
    std::map<std::string, int> seen;
    // With even chances, 300 draws miss one of the three items with a probability of about 3 *
    // (2/3)^300, which is below 1 in 10^50, so the test does not fail by bad luck.
    for (int i = 0; i < 300; ++i) {
        const auto item = Extensions::RandomItem(list);
        ASSERT_TRUE(item);
        ++seen[*item];
    }
    EXPECT_EQ(seen.size(), 3u);
    const auto none = Extensions::RandomItem(std::vector<int>{});
    EXPECT_FALSE(none);
    EXPECT_EQ(none.error, "Cannot select a random item from an empty list");
}

TEST(SHA1UtilTest, HashesUtf8BytesToLowerHex) {
    EXPECT_EQ(SHA1Util::SHA1HashStringForUTF8String("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // The zero byte in the middle shows that the length comes from the array and not from a
    // terminator. 0x00 and 0x01 must each keep two digits, "00" and "01".
    const std::uint8_t bytes[] = {0xde, 0xad, 0x00, 0x01};
    EXPECT_EQ(SHA1Util::HexStringFromBytes(bytes), "dead0001");
}

}  // namespace
}  // namespace Vemra::SocialApi
