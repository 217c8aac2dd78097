#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace Engine::UI {

// A piece of text with the colour rich text gives it.
struct RichTextRun {
    std::string text;
    glm::vec4 colour{1.0f};
    bool operator==(const RichTextRun&) const = default;
};

// Splits text at its colour tags: <color=#RRGGBB>, <color=#RRGGBBAA> (also #RGB, #RGBA, a quoted value and
// the plain names red, green, blue, white, black, yellow, orange, grey) up to the matching </color>. Tags
// nest; an unclosed tag colours the rest. Anything that is not a well-formed colour tag (a bad colour, a
// closing tag with nothing open, another tag) stays in the text as written, as players would see it typed.
// Adjacent runs of one colour are merged; empty runs are dropped.
std::vector<RichTextRun> ParseRichText(std::string_view text, glm::vec4 baseColour);

// The text without its colour tags (what is measured and what a player reads).
std::string StripRichText(std::string_view text);

// "#RRGGBB", "#RRGGBBAA", "#RGB" or "#RGBA" (case-insensitive) to a 0..1 colour; none for anything else.
std::optional<glm::vec4> ParseHexColour(std::string_view text);

}  // namespace Engine::UI
