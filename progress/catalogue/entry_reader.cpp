/*
 * Checks the fields of one authored entry for the catalogue parsers. Int and Text both fetch
 * through Field, and a failed check adds a problem and returns false with the output left as it
 * was, so a parser can go on and gather further faults.
 */
#include "progress/catalogue/entry_reader.h"

#include <limits>

namespace Catalogue {

void EntryReader::Problem(const char* field, std::string message) {
    problems.push_back({std::string(file), entry, field, std::move(message)});
}

const EntryReader::Json* EntryReader::Field(const char* key) {
    const auto it = json.find(key);
    // An explicit null counts as missing, although Has answers true for such a key.
    if (it == json.end() || it->is_null()) {
        Problem(key, "missing");
        return nullptr;
    }
    return &*it;
}

bool EntryReader::Int(const char* key, int& out) {
    const Json* value = Field(key);
    if (!value) {
        return false;
    }
    // The test is on the JSON kind, not the value: 2.0 is a floating-point number and is refused.
    if (!value->is_number_integer()) {
        Problem(key, "must be a whole number, not " + value->dump());
        return false;
    }
    // The value is widened before the range test so it cannot wrap: 3000000000 stays above
    // 2147483647 and is refused instead of turning negative.
    const auto wide = value->is_number_unsigned() ? static_cast<long double>(value->get<unsigned long long>())
                                                  : static_cast<long double>(value->get<long long>());
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        Problem(key, "out of the integer range: " + value->dump());
        return false;
    }
    out = value->get<int>();
    return true;
}

bool EntryReader::Text(const char* key, std::string& out) {
    const Json* value = Field(key);
    if (!value) {
        return false;
    }
    if (!value->is_string() || value->get<std::string>().empty()) {
        Problem(key, "must be non-empty text, not " + value->dump());
        return false;
    }
    out = value->get<std::string>();
    return true;
}

}  // namespace Catalogue
