/*
 * Reads JSON fields into C++ values with checks on kind and range, and prepares values for
 * writing. The number, bool and plain string readers look the key up through Find, which treats
 * null as absent, and assign the field last, so a refused value leaves that field untouched. An
 * error is thrown at the first bad key, so fields read earlier in the same record already hold
 * their new values. ReadRepaired is the lenient path, which clamps whole numbers instead of
 * throwing.
 */
#include "progress/profile/profile_json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/logger.h"

namespace ProfileJson {

namespace {

// Being noreturn, it lets ToInt end without a return value and lets readers go straight on to the
// conversion after a check.
[[noreturn]] void WrongKind(const char* key, const char* expected) {
    throw Error(std::string("\"") + key + "\" must be " + expected);
}

// The pointer refers into `object`, so it is valid only while that object lives unchanged.
const Json* Find(const Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return nullptr;
    return &*found;
}

int ToInt(const Json& value, const char* key) {
    if (value.is_number_integer()) {
        // Unsigned values count as integers too and are tested first, since one above INT64_MAX
        // would turn negative if read as std::int64_t.
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                WrongKind(key, "a 32-bit integer");
            return static_cast<int>(v);
        }
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            WrongKind(key, "a 32-bit integer");
        }
        return static_cast<int>(v);
    }
    if (value.is_number_float()) {
        // A whole number written with a decimal point (100.0) is still that number.
        const double v = value.get<double>();
        // The range test must precede the cast, as converting an out-of-range double to int is
        // undefined. Both 100.5 and 3e9 fall through to the error.
        if (std::isfinite(v) && std::trunc(v) == v && v >= std::numeric_limits<int>::min() &&
            v <= std::numeric_limits<int>::max()) {
            return static_cast<int>(v);
        }
    }
    WrongKind(key, "a 32-bit integer");
}

}  // namespace

void Read(const Json& object, const char* key, int& field) {
    if (const Json* value = Find(object, key))
        field = ToInt(*value, key);
}

void ReadRepaired(const Json& object, const char* record, const char* key, int& field, int minimum) {
    const Json* value = Find(object, key);
    if (!value)
        return;
    long double number = 0;
    if (value->is_number_unsigned()) {
        number = static_cast<long double>(value->get<std::uint64_t>());
    } else if (value->is_number_integer()) {
        number = static_cast<long double>(value->get<std::int64_t>());
    } else if (value->is_number_float() && std::isfinite(value->get<double>()) &&
               std::trunc(value->get<double>()) == value->get<double>()) {
        number = value->get<double>();
    } else {
        WrongKind(key, "a whole number");
    }
    const long double highest = std::numeric_limits<int>::max();
    // Compared as long double before the cast, so a number such as 1e300 is clamped rather than
    // converted out of range. With minimum 1, -4 becomes 1 and 3000000000 becomes 2147483647.
    const int repaired = number < minimum   ? minimum
                         : number > highest ? std::numeric_limits<int>::max()
                                            : static_cast<int>(number);
    // Differs only after clamping, so a value already in range is loaded without a log line.
    if (static_cast<long double>(repaired) != number) {
        Engine::Logger::Warning(std::string("Player: ") + record + "." + key + " was " + Dump(*value) +
                                ", outside " + std::to_string(minimum) + " to " +
                                std::to_string(std::numeric_limits<int>::max()) + "; repaired to " +
                                std::to_string(repaired));
    }
    field = repaired;
}

void Read(const Json& object, const char* key, float& field) {
    const Json* value = Find(object, key);
    if (!value)
        return;
    if (!value->is_number())
        WrongKind(key, "a number");
    const double v = value->get<double>();
    // Tested as a double, because narrowing a value beyond the float range is undefined.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        WrongKind(key, "a number in the float range");
    }
    field = static_cast<float>(v);
}

void Read(const Json& object, const char* key, bool& field) {
    const Json* value = Find(object, key);
    if (!value)
        return;
    if (!value->is_boolean())
        WrongKind(key, "true or false");
    field = value->get<bool>();
}

void Read(const Json& object, const char* key, std::string& field) {
    const Json* value = Find(object, key);
    if (!value)
        return;
    if (!value->is_string())
        WrongKind(key, "a string");
    field = value->get<std::string>();
}

// Find is not used here, because null has its own meaning: it clears the field, while a missing
// key leaves it alone.
void Read(const Json& object, const char* key, std::optional<std::string>& field) {
    auto found = object.find(key);
    if (found == object.end())
        return;
    if (found->is_null()) {
        field.reset();
        return;
    }
    if (!found->is_string())
        WrongKind(key, "a string or null");
    field = found->get<std::string>();
}

void Read(const Json& object, const char* key, std::vector<std::string>& field) {
    auto found = object.find(key);
    if (found == object.end())
        return;
    if (found->is_null()) {
        field.clear();
        return;
    }
    if (!found->is_array())
        WrongKind(key, "a list of strings");
    // Filled aside and moved in at the end, so a wrong item throws without leaving the field half
    // replaced.
    std::vector<std::string> items;
    items.reserve(found->size());
    for (const Json& item : *found) {
        if (!item.is_string())
            WrongKind(key, "a list of strings");
        items.push_back(item.get<std::string>());
    }
    field = std::move(items);
}

// Each item goes through ToInt, so [1, 2.0] gives 1 and 2, while a null inside the list is an
// error.
void Read(const Json& object, const char* key, std::vector<int>& field) {
    auto found = object.find(key);
    if (found == object.end())
        return;
    if (found->is_null()) {
        field.clear();
        return;
    }
    if (!found->is_array())
        WrongKind(key, "a list of integers");
    std::vector<int> items;
    items.reserve(found->size());
    for (const Json& item : *found)
        items.push_back(ToInt(item, key));
    field = std::move(items);
}

void RequireObject(const Json& value, const char* what) {
    if (!value.is_object())
        throw Error(std::string(what) + " must be a JSON object");
}

Json Float(float value) {
    // Passed through as it is; the library writes a non-finite number as null, which Read then
    // treats as absent.
    if (!std::isfinite(value))
        return Json(static_cast<double>(value));
    // The shortest text that reads back as this float, then as a double, so 0.1f is not
    // written as 0.10000000149011612.
    // from_chars, unlike strtod, ignores the process locale's decimal separator.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double wide = static_cast<double>(value);
    std::from_chars(buffer, written.ptr, wide);
    return Json(wide);
}

Json OptionalString(const std::optional<std::string>& value) {
    return value ? Json(*value) : Json(nullptr);
}

std::string Dump(const Json& value) {
    // The -1 selects output without line breaks or indentation, and false leaves non-ASCII
    // characters unescaped.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ProfileJson
