/*
 * Checks that ParseRichText cuts a string into coloured runs, that StripRichText leaves just the
 * visible text, and that ParseHexColour takes or refuses a colour code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/rich_text.h"

namespace Engine::UI {
namespace {

using ::testing::ElementsAre;

// Differs from the colours used in the tags, so a run that takes the wrong one shows up.
constexpr glm::vec4 kBase{0.1f, 0.2f, 0.3f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

// A closing tag returns to the enclosing colour, so " back" is red again, not kBase. An unclosed
// tag colours the rest, a malformed or stray one stays in the text as written, and a tag around
// nothing yields no run.
TEST(RichTextTest, ColourTagsSplitTheText) {
    struct Case {
        const char* text;
        std::vector<RichTextRun> runs;
    };
    const glm::vec4 halfGreen{0.0f, 1.0f, 0.0f, 128.0f / 255.0f};
    const Case cases[] = {
        {"plain", {{"plain", kBase}}},
        {"a <color=#FF0000>red</color> word", {{"a ", kBase}, {"red", kRed}, {" word", kBase}}},
        {"<color=#00FF0080>half</color>", {{"half", halfGreen}}},
        {"<COLOR=#ff0000>case</Color>", {{"case", kRed}}},
        {"<color=\"#F00\">quoted</color>", {{"quoted", kRed}}},
        {"<color=red>named</color>", {{"named", kRed}}},
        {"<color=#FF0000>outer <color=#00FF0080>inner</color> back</color>",
         {{"outer ", kRed}, {"inner", halfGreen}, {" back", kRed}}},
        {"<color=#FF0000>to the end", {{"to the end", kRed}}},
        {"<color=#GG0000>bad</color>", {{"<color=#GG0000>bad</color>", kBase}}},
        {"stray</color> tag", {{"stray</color> tag", kBase}}},
        {"<b>bold</b> <color=#FF0000", {{"<b>bold</b> <color=#FF0000", kBase}}},
        {"<color=#FF0000></color>", {}},
        {"Şü <color=#FF0000>ğı</color>", {{"Şü ", kBase}, {"ğı", kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRichText(c.text, kBase), c.runs);
    }
    EXPECT_EQ(StripRichText("x <color=#FF0000>y</color> z"), "x y z");
}

TEST(RichTextTest, HexColoursOfEveryLengthAndNothingElse) {
    EXPECT_EQ(ParseHexColour("#FF0000"), kRed);
    EXPECT_EQ(ParseHexColour("#f00"), kRed);
    EXPECT_EQ(ParseHexColour("#F00F"), kRed);
    EXPECT_EQ(ParseHexColour("#FF0000FF"), kRed);
    // Three, four, six or eight digits after the # are valid; five and seven are not, nor is a
    // missing #.
    for (const char* bad : {"FF0000", "#FF000", "#FF00000", "#XYZ", "#", ""}) {
        EXPECT_FALSE(ParseHexColour(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace Engine::UI
