#pragma once

#include <array>
#include <string_view>

// What an info button explains. The order is the info buttons' own, not TokenType's.
enum class InfoType { Clue = 0, Hindsight = 1, Swap = 2, NewWord = 3, Radar = 4, Coins = 5 };

// Each type by its value name, which is also the term of its name ("Clue") and, followed by "Info",
// of its explanation ("ClueInfo").
inline constexpr std::array<std::string_view, 6> kInfoTypeNames{"Clue",    "Hindsight", "Swap",
                                                                "NewWord", "Radar",     "Coins"};

inline std::string_view InfoTypeName(InfoType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kInfoTypeNames.size() ? kInfoTypeNames[index] : std::string_view{};
}
