/*
 * Checks that TextCase changes case by a language's rules, or by fixed ones in the invariant form,
 * and splits UTF-8 into code points. The inputs are ones a byte-by-byte change would get wrong:
 * Turkish dotted and dotless i, the German ß that grows into two letters, and malformed bytes.
 */
#include "engine/localization/text_case.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct CaseRow {
    const char* text;
    const char* language;
    const char* upper;
};

class TextCaseUpper : public ::testing::TestWithParam<CaseRow> {};

TEST_P(TextCaseUpper, FollowsTheLanguage) {
    EXPECT_EQ(TextCase::ToUpper(GetParam().text, GetParam().language), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextCaseUpper,
                         ::testing::Values(CaseRow{"istanbul", "tr", "İSTANBUL"},
                                           CaseRow{"ısırgan", "tr", "ISIRGAN"},
                                           CaseRow{"istanbul", "en", "ISTANBUL"},
                                           CaseRow{"straße", "de", "STRASSE"},
                                           CaseRow{"çağla öztürk", "tr", "ÇAĞLA ÖZTÜRK"}));

TEST(TextCase, InvariantUpperIgnoresTurkishRules) {
    EXPECT_EQ(TextCase::ToUpperInvariant("istanbul"), "ISTANBUL");
    EXPECT_EQ(TextCase::ToUpperInvariant("word3"), "WORD3");
    EXPECT_EQ(TextCase::ToUpperInvariant("ı"), "I");
    EXPECT_EQ(TextCase::ToUpperInvariant("é"), "É");
}

TEST(TextCase, LowerAndTitleCaseByLanguage) {
    EXPECT_EQ(TextCase::ToLower("İSTANBUL", "tr"), "istanbul");
    EXPECT_EQ(TextCase::ToLower("ISPARTA", "tr"), "ısparta");
    EXPECT_EQ(TextCase::ToTitleCase("info", "en"), "Info");
    EXPECT_EQ(TextCase::ToTitleCase("izmir bilgi", "tr"), "İzmir Bilgi");
}

TEST(TextCase, CharactersSplitsCodePointsAndSurvivesBrokenBytes) {
    EXPECT_EQ(TextCase::Characters("aİb"), (std::vector<std::string>{"a", "İ", "b"}));
    EXPECT_TRUE(TextCase::Characters("").empty());
    // A lone continuation byte and a truncated sequence each become one replacement character.
    EXPECT_EQ(TextCase::Characters("a\x80\xC4"),
              (std::vector<std::string>{"a", "\xEF\xBF\xBD", "\xEF\xBF\xBD"}));
    // A broken byte does not stop the conversion of the text before it.
    EXPECT_EQ(TextCase::ToUpperInvariant("a\xC4"), "A\xEF\xBF\xBD");
}

}  // namespace
}  // namespace Engine
