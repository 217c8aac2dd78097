/*
 * Turns typed text into a bounded number in two steps: FieldValue parses the text, then Level or
 * Stars limits the result to its own range. The functions keep no state.
 */
#include "progress/console/console_rules.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace ConsoleRules {

std::optional<int> FieldValue(std::string_view text) {
    // This test comes before trimming, so a field holding just spaces is not left alone but goes
    // on and ends as 0.
    if (text.empty()) {
        return std::nullopt;
    }
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    constexpr long long kMax = std::numeric_limits<int>::max();
    long long value = 0;
    for (const char digit : text) {
        // Capping at 2147483648 at each digit keeps the next multiplication by ten within long
        // long, however long the text is. "-2147483648" needs that one extra unit, which the
        // positive case cuts back to 2147483647.
        value = std::min(value * 10 + (digit - '0'), kMax + 1);
    }
    if (negative) {
        return static_cast<int>(-std::min(value, kMax + 1));
    }
    return static_cast<int>(std::min(value, kMax));
}

int Level(int value, int levelCount) {
    if (value <= 0) {
        return 1;
    }
    return levelCount > 0 ? std::min(value, levelCount) : value;
}

int Stars(int value) {
    return std::max(value, 0);
}

}  // namespace ConsoleRules
