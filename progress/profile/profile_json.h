#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Reading and writing the fields of stored records (profile, custom data) by the same rules:
// a missing key or a null value leaves the field at its default, unknown keys are ignored, and a
// value of the wrong kind is an error that names the key, so a damaged text is noticed rather
// than half-read.
namespace ProfileJson {

using Json = nlohmann::ordered_json;

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// reading
void Read(const Json& object, const char* key, int& field);
// A count or threshold: a whole number below `minimum` or beyond the integer range is moved to the
// nearest allowed value with a log line naming `record` and the key, instead of refusing the whole
// text (a damaged threshold must not cost the player the profile). Other kinds are still errors.
void ReadRepaired(const Json& object, const char* record, const char* key, int& field, int minimum);
void Read(const Json& object, const char* key, float& field);
void Read(const Json& object, const char* key, bool& field);
void Read(const Json& object, const char* key, std::string& field);
void Read(const Json& object, const char* key, std::optional<std::string>& field);
void Read(const Json& object, const char* key, std::vector<std::string>& field);
void Read(const Json& object, const char* key, std::vector<int>& field);

// Nested records: any type with from_json(const Json&, T&).
template <class T>
void ReadRecord(const Json& object, const char* key, T& field) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return;
    if (!found->is_object())
        throw Error(std::string("\"") + key + "\" must be an object");
    from_json(*found, field);
}

// The value must be a JSON object to hold a record.
void RequireObject(const Json& value, const char* what);

// writing
// Floats are written by their shortest decimal form (0.1f as 0.1, 0.5f as 0.5), always with a
// decimal point.
Json Float(float value);
Json OptionalString(const std::optional<std::string>& value);

// Compact text; invalid UTF-8 in a string is replaced rather than failing the save.
std::string Dump(const Json& value);

}  // namespace ProfileJson
