#pragma once

#include <optional>
#include <string_view>

// What the debug console makes of its two text fields. Text that is not a whole number counts as 0;
// a number too large for the profile counts as the largest one, so "99999999999" is a level above the
// last and not level 1.
namespace ConsoleRules {

// The whole decimal number in `text` (spaces around allowed), clamped to the int range; 0 for anything
// else. None for an empty field (the field is then left alone).
std::optional<int> FieldValue(std::string_view text);
// The level the field sets: at least 1, at most `levelCount` (when known, above 0).
int Level(int value, int levelCount);
// The stars the field sets: at least 0.
int Stars(int value);

}  // namespace ConsoleRules
