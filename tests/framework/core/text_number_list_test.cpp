/*
 * Pins down the text, number and list helpers by tables of input and expected output. Results that
 * depend on language are checked under an explicit language, set by a scope object that puts
 * English back when the test ends. Random helpers take a seeded generator, which makes a run
 * repeatable. None of this needs the runtime or its fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "engine/localization/localization.h"
#include "framework/core/number.h"
#include "framework/core/shuffle_list_extensions.h"
#include "framework/core/string_extensions.h"

namespace {

using Utilities::Number;
using Utilities::ShuffleListExtensions;
using Utilities::StringComparison;
using Utilities::StringExtensions;

// Sets the current language for one test and puts English back.
class LanguageScope {
public:
    explicit LanguageScope(const char* code) { Engine::Localization::Main().SetLanguage(code); }
    // Goes back to English, not to the language that was set before, so nested scopes would not
    // restore the outer one. As a destructor it also runs when an ASSERT leaves the test early.
    ~LanguageScope() { Engine::Localization::Main().SetLanguage("en"); }
};

TEST(StringExtensionsTest, SeparatorGoesBeforeEveryGroupOfThreeFromTheRight) {
    struct Case {
        int number;
        const char* separator;
        const char* expected;
    } cases[] = {
        {0, ".", "0"},
        {999, ".", "999"},
        {1000, ".", "1.000"},
        {12345678, ",", "12,345,678"},
        {100000, " ", "100 000"},
        {INT_MAX, ".", "2.147.483.647"},
        {1234, "", "1234"},
        {-1234567, ",", "-1,234,567"},
    };
    // Groups are counted from the right: 12345678 splits into 12, 345 and 678. A full leading
    // group gets no separator in front, as in 100 000, and a minus sign is not counted as a digit.
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtensions::AddSeparatorToInt(c.number, c.separator), c.expected) << c.number;
    }
}

TEST(StringExtensionsTest, ReadFromTextSplitsAtLineFeedsOnly) {
    // The number of entries is the number of line feeds plus one. A carriage return stays on its
    // line, a trailing line feed adds an empty last entry, and empty text still gives one entry.
    EXPECT_THAT(StringExtensions::ReadFromText("A\r\nB\nC"), ::testing::ElementsAre("A\r", "B", "C"));
    EXPECT_THAT(StringExtensions::ReadFromText("A\n"), ::testing::ElementsAre("A", ""));
    EXPECT_THAT(StringExtensions::ReadFromText(""), ::testing::ElementsAre(""));
}

TEST(StringExtensionsTest, TurkishLettersBecomePlainLatin) {
    LanguageScope english("en");
    // The dotless ı at the end is left as it is, while the other Turkish letters, the dotted
    // capital among them, are replaced.
    EXPECT_EQ(StringExtensions::ConvertTurkishChars("Şeker ğüç ÖÇÜĞİ öı", false), "Seker guc OCUGI oı");
    // The dotted capital is replaced before upper-casing, and English upper-cases i to I.
    EXPECT_EQ(StringExtensions::ConvertTurkishChars("şişli İğne çiçek", true), "SISLI IGNE CICEK");
}

TEST(StringExtensionsTest, UpperCaseFollowsTheCurrentLanguage) {
    LanguageScope turkish("tr");
    // Turkish upper-cases i to İ: the table only covers what is already in the text.
    EXPECT_EQ(StringExtensions::ConvertTurkishChars("şi", true), "Sİ");
    // Lower case by Turkish rules (İ → i, I → ı), first letters by the invariant ones (i → I).
    EXPECT_EQ(StringExtensions::ToTitleCase("İSTANBUL IŞIK"), "Istanbul Işık");
    // Under Turkish rules İ and i are one letter in two cases, so the texts match. The invariant
    // rules do not pair them, and the same call fails although Ç and ç would match.
    EXPECT_TRUE(StringExtensions::Contains("ÇİÇEK", "çiçek", StringComparison::CurrentCultureIgnoreCase));
    EXPECT_FALSE(StringExtensions::Contains("ÇİÇEK", "çiçek", StringComparison::InvariantCultureIgnoreCase));
}

TEST(StringExtensionsTest, TitleCaseAndContains) {
    LanguageScope english("en");
    EXPECT_EQ(StringExtensions::ToTitleCase("hELLO wORLD"), "Hello World");
    EXPECT_TRUE(StringExtensions::Contains("Word Race", "race", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(StringExtensions::Contains("Word Race", "race", StringComparison::Ordinal));
    EXPECT_TRUE(StringExtensions::Contains("Word Race", "Race", StringComparison::Ordinal));
    EXPECT_TRUE(StringExtensions::Contains("ÇAY", "çay", StringComparison::InvariantCultureIgnoreCase));
    // "e" + combining acute matches the precomposed é under a culture comparison, not ordinally.
    EXPECT_TRUE(StringExtensions::Contains("caf\xC3\xA9", "cafe\xCC\x81", StringComparison::CurrentCulture));
    EXPECT_FALSE(StringExtensions::Contains("caf\xC3\xA9", "cafe\xCC\x81", StringComparison::Ordinal));
}

TEST(NumberTest, ToIntParsesWholeDecimalsAndGivesZeroOtherwise) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"42", 42}, {" -7 ", -7}, {"+3", 3},    {"abc", 0},
        {"4.5", 0}, {"", 0},      {"12abc", 0}, {"99999999999", 0},
    };
    for (const auto& c : cases) {
        // The explicit string_view selects the text overload; a plain const char* converts to
        // string_view and to json alike. Spaces around the number and a leading sign are accepted,
        // but one stray character makes the whole text count as 0. So does a value too large for
        // int, which is not clamped. A caller cannot tell such a 0 from a real one.
        EXPECT_EQ(Number::ToInt(std::string_view(c.text)), c.expected) << "'" << c.text << "'";
    }
    EXPECT_EQ(Number::ToInt(2.5), 2) << "halves go to the even neighbour";
    EXPECT_EQ(Number::ToInt(3.5), 4);
    // Out of range for int, so it gives 0 just as oversized text does.
    EXPECT_EQ(Number::ToInt(1e12), 0);
    // A JSON string is parsed like plain text, whereas an array has no number to give and yields
    // 0.
    EXPECT_EQ(Number::ToInt(nlohmann::json("17")), 17);
    EXPECT_EQ(Number::ToInt(nlohmann::json::array()), 0);
}

TEST(NumberTest, ToBoolAcceptsNumbersAndTrueFalseTextAndReportsTheRest) {
    EXPECT_TRUE(Number::ToBool(std::string_view("TRUE")).value);
    // A false value can mean either "False" or a failed conversion, so ok has to be checked along
    // with value.
    EXPECT_TRUE(Number::ToBool(std::string_view("False")).ok);
    EXPECT_FALSE(Number::ToBool(std::string_view("False")).value);
    EXPECT_TRUE(Number::ToBool(3.0).value);
    EXPECT_FALSE(Number::ToBool(0.0).value);

    const auto bad = Number::ToBool(std::string_view("yes"));
    EXPECT_FALSE(bad.ok);
    // The error quotes the rejected text, which lets a log line show what was passed in.
    EXPECT_NE(bad.error.find("'yes'"), std::string::npos) << bad.error;
    EXPECT_FALSE(Number::ToBool(nlohmann::json::object()).ok);
    // Any non-zero number counts as true, negative ones included.
    EXPECT_TRUE(Number::IntToBool(-1));
    EXPECT_EQ(Number::BoolToInt(true), 1);
}

TEST(ShuffleListTest, ShuffleKeepsTheElementsAndReplaysWithTheSameSeed) {
    std::vector<int> one{7};
    Engine::Random random(1);
    EXPECT_EQ(ShuffleListExtensions::Shuffle(one, random), std::vector<int>{7});
    std::vector<int> none;
    EXPECT_TRUE(ShuffleListExtensions::Shuffle(none, random).empty());

    std::vector<int> a(20), b(20);
    for (int i = 0; i < 20; ++i) {
        a[i] = b[i] = i;
    }
    Engine::Random first(99), second(99);
    // Shuffles the vector in place; the return value is not needed here. Two generators with the
    // same seed must lead to the same order.
    ShuffleListExtensions::Shuffle(a, first);
    ShuffleListExtensions::Shuffle(b, second);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    // The list started in ascending order, so sorted equals the starting order and a difference
    // means that something moved. The seed is fixed, so the outcome does not vary between runs.
    EXPECT_NE(a, sorted) << "twenty elements should not all stay in place";
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(sorted[i], i) << "every element is still there once";
    }
}

TEST(ShuffleListTest, RandomItemReportsAnEmptyList) {
    const std::vector<std::string> empty;
    const auto none = ShuffleListExtensions::RandomItem(empty);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.error, "Cannot select a random item from an empty list");

    const std::vector<std::string> items{"a", "b", "c"};
    Engine::Random random(5);
    for (int i = 0; i < 30; ++i) {
        const auto picked = ShuffleListExtensions::RandomItem(items, random);
        ASSERT_TRUE(picked);
        // The result points into the list instead of holding a copy, so it is valid only as long
        // as the list lives and does not reallocate. Thirty draws check that the pointer stays
        // between the first element and the last, never one past the end.
        EXPECT_GE(picked.item, items.data());
        EXPECT_LT(picked.item, items.data() + items.size());
    }
}

}  // namespace
