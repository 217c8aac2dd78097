#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Booster kinds, in the profile's numbering.
enum class TokenType { Clue = 0, Swap = 1, Hindsight = 2, NewWord = 3, Radar = 4 };

// Each kind by its value name, which authored data uses and which is also its name term.
inline constexpr std::array<std::pair<std::string_view, TokenType>, 5> kTokenTypeNames{{
    {"Clue", TokenType::Clue},
    {"Swap", TokenType::Swap},
    {"Hindsight", TokenType::Hindsight},
    {"NewWord", TokenType::NewWord},
    {"Radar", TokenType::Radar},
}};

// The kind a value name stands for; none for any other text (names are case-sensitive).
inline std::optional<TokenType> ParseTokenType(std::string_view name) {
    for (const auto& [text, type] : kTokenTypeNames) {
        if (text == name) {
            return type;
        }
    }
    return std::nullopt;
}

// The value name of a kind; empty for a number outside the enumeration.
inline std::string_view TokenTypeName(TokenType type) {
    for (const auto& [text, value] : kTokenTypeNames) {
        if (value == type) {
            return text;
        }
    }
    return {};
}
