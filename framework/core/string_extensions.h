#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Utilities {

// How Contains compares (the usual ordinal / culture / invariant choices, with or without case).
enum class StringComparison {
    CurrentCulture,
    CurrentCultureIgnoreCase,
    InvariantCulture,
    InvariantCultureIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase,
};

class StringExtensions {
public:
    // "12345678" with "," gives "12,345,678"; meant for non-negative numbers (a minus sign is kept in
    // front of the first group).
    static std::string AddSeparatorToInt(int number, std::string_view separator);
    // The text split at every line feed; a carriage return before it stays in the line.
    static std::vector<std::string> ReadFromText(std::string_view text);
    // Ğ ğ Ü ü Ş ş İ Ö ö Ç ç become plain Latin letters; then, when `toUpper`, the result is upper-cased by
    // the current language's rules. Other letters (such as ı) stay as they are.
    static std::string ConvertTurkishChars(std::string_view text, bool toUpper);
    // Lower case by the current language, then each word's first letter upper-cased by the invariant
    // rules.
    static std::string ToTitleCase(std::string_view text);
    // Whether `toCheck` occurs in `source` under the comparison.
    static bool Contains(std::string_view source, std::string_view toCheck, StringComparison comparison);
};

}  // namespace Utilities
