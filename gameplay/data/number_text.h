#pragma once

#include <optional>
#include <string_view>

// The table fields are text; these read the numbers in them. Surrounding spaces are allowed, as in
// the tables people edit by hand; anything else that is not part of the number makes it unreadable.
class NumberText {
public:
    // A decimal integer with an optional sign that fits an int.
    static std::optional<int> ParseInt(std::string_view text);
    // A finite decimal number ("45", "12.5", "-3", "1e2").
    static std::optional<double> ParseDouble(std::string_view text);
};
