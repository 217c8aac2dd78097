/*
 * Checks the text layer under requests: percent coding of single values, splitting and joining of
 * query and form text, and the merge of both into one list without the signature. Parameters keeps
 * its name and value pairs in order and may repeat a name, so the comparisons fix order as well as
 * content. Malformed escapes and conflicting repeats come back as an empty result.
 */
#include <gtest/gtest.h>

#include "social/protocol/parameters.h"
#include "social/protocol/percent_encoding.h"

namespace Vemra::SocialApi::Protocol {
namespace {

TEST(PercentEncodeTest, KeepsOnlyUnreservedBytes) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a&b+c", "a%26b%2Bc"},
        {"a b", "a%20b"},
        {"x=1/?#%", "x%3D1%2F%3F%23%25"},
        {"\xC4\x9F\xC3\xBC", "%C4%9F%C3%BC"},  // UTF-8 bytes, upper-case hex
        {std::string("\0", 1), "%00"},
        {"", ""},
    };
    // Each row is checked both ways, so decoding must undo encoding. The zero byte needs the
    // explicit length of 1 above, or the std::string would be empty.
    for (const auto& c : cases) {
        EXPECT_EQ(PercentEncode(c.in), c.out) << c.in;
        EXPECT_EQ(PercentDecode(c.out), c.in) << c.out;
    }
}

TEST(PercentDecodeTest, PlusIsSpaceOnlyWhenAsked) {
    EXPECT_EQ(PercentDecode("a+b%2B"), "a+b+");
    EXPECT_EQ(PercentDecode("a+b%2B", true), "a b+");
    EXPECT_EQ(PercentDecode("%c4%9f"), "\xC4\x9F");  // lower-case hex is accepted
}

TEST(PercentDecodeTest, RejectsMalformedEscapes) {
    for (const char* bad : {"%", "%4", "a%G0", "%%", "abc%2"}) {
        EXPECT_FALSE(PercentDecode(bad).has_value()) << bad;
    }
}

TEST(ParseQueryTest, KeepsOrderAndDecodes) {
    const auto parsed = ParseQuery("b=2&a=x%26y&flag&&c=&d=1%2B1");
    ASSERT_TRUE(parsed);
    // The empty piece between the two ampersands adds no entry, while flag without an equals sign
    // and c with nothing after it both get an empty value.
    const Parameters expected = {{"b", "2"}, {"a", "x&y"}, {"flag", ""}, {"c", ""}, {"d", "1+1"}};
    EXPECT_EQ(*parsed, expected);
    EXPECT_FALSE(ParseQuery("a=%ZZ"));
    EXPECT_EQ(ParseQuery("")->size(), 0u);
}

TEST(ParseFormTest, RoundTripsEncodedForm) {
    const Parameters form = {{"user_name", "Ayşe & Bob"}, {"password", "p+q=r%"}, {"empty", ""}};
    const std::string body = EncodeForm(form);
    EXPECT_EQ(body.find(' '), std::string::npos);
    EXPECT_EQ(ParseForm(body), form);
    // Forms written by browsers use '+' for spaces.
    EXPECT_EQ(ParseForm("q=a+b")->at(0).second, "a b");
}

TEST(CollectSignedParametersTest, FoldsEqualRepeatsAndDropsSignature) {
    const Parameters query = {{"client_id", "c"}, {"device_id", "d"}, {"client_signature", "sig"},
                              {"limit", "20"},    {"client_id", "c"}, {"device_id", "d"}};
    const Parameters form = {{"score", "5"}};
    const auto merged = CollectSignedParameters(query, form);
    ASSERT_TRUE(merged);
    // Six query entries and one form entry make seven; two equal repeats and the signature drop
    // out, which leaves four in order of first appearance.
    const Parameters expected = {{"client_id", "c"}, {"device_id", "d"}, {"limit", "20"}, {"score", "5"}};
    EXPECT_EQ(*merged, expected);
}

TEST(CollectSignedParametersTest, RefusesConflictingRepeats) {
    EXPECT_FALSE(CollectSignedParameters({{"user_id", "1"}}, {{"user_id", "2"}}));
    // A conflict inside the query alone is refused just like one between query and form.
    EXPECT_FALSE(CollectSignedParameters({{"user_id", "1"}, {"user_id", "2"}}, {}));
}

TEST(FindParameterTest, FirstMatchOrNothing) {
    const Parameters p = {{"a", "1"}, {"a", "2"}};
    EXPECT_EQ(FindParameter(p, "a"), "1");
    EXPECT_FALSE(FindParameter(p, "b"));
}

}  // namespace
}  // namespace Vemra::SocialApi::Protocol
