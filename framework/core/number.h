#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Utilities {

// The outcome of a conversion that can fail: `ok` false with `error` naming what was wrong.
struct BoolConversion {
    bool ok = false;
    bool value = false;
    std::string error;
};

class Number {
public:
    // Text is parsed as a whole decimal integer (surrounding spaces allowed); anything that cannot be
    // converted, or does not fit an int, gives 0.
    static int ToInt(std::string_view value);
    static int ToInt(double value);
    static int ToInt(bool value) { return value ? 1 : 0; }
    static int ToInt(const nlohmann::json& value);
    // Numbers: non-zero is true; text: "true" or "false" in any letter case; anything else fails.
    static BoolConversion ToBool(std::string_view value);
    static BoolConversion ToBool(double value);
    static BoolConversion ToBool(const nlohmann::json& value);
    static bool IntToBool(int value) { return value != 0; }
    static int BoolToInt(bool value) { return value ? 1 : 0; }
};

}  // namespace Utilities
