#include "framework/core/number.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Utilities {

namespace {
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}
}  // namespace

int Number::ToInt(std::string_view value) {
    std::string_view text = Trim(value);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int out = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return 0;
    }
    return out;
}

int Number::ToInt(double value) {
    // Round half to even, as a checked numeric conversion does; out of range gives 0 like bad text.
    if (!std::isfinite(value)) {
        return 0;
    }
    const double rounded = std::nearbyint(value);
    if (rounded < static_cast<double>(std::numeric_limits<int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<int>::max())) {
        return 0;
    }
    return static_cast<int>(rounded);
}

int Number::ToInt(const nlohmann::json& value) {
    if (value.is_string()) {
        return ToInt(std::string_view(value.get_ref<const std::string&>()));
    }
    if (value.is_boolean()) {
        return ToInt(value.get<bool>());
    }
    if (value.is_number()) {
        return ToInt(value.get<double>());
    }
    return 0;
}

BoolConversion Number::ToBool(std::string_view value) {
    const std::string text = Lower(Trim(value));
    if (text == "true") {
        return {true, true, {}};
    }
    if (text == "false") {
        return {true, false, {}};
    }
    // appended rather than prefixed: gcc 12 at -O2 warns falsely about "'" + text
    std::string message(1, '\'');
    message.append(value).append("' is not a valid bool (expected true or false)");
    return {false, false, message};
}

BoolConversion Number::ToBool(double value) {
    return {true, value != 0.0, {}};
}

BoolConversion Number::ToBool(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return {true, value.get<bool>(), {}};
    }
    if (value.is_number()) {
        return ToBool(value.get<double>());
    }
    if (value.is_string()) {
        return ToBool(std::string_view(value.get_ref<const std::string&>()));
    }
    return {false, false, "a " + std::string(value.type_name()) + " value cannot be converted to bool"};
}

}  // namespace Utilities
