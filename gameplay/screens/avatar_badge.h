#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

// Pictures of people and countries while the game ships no portraits or flags: a soft coloured
// badge with the name's first letter (or the country code), picked the same way for the same name.
struct AvatarBadge {
    // The first character of `name` (a whole UTF-8 sequence) in upper case; "?" for an empty name.
    static std::string Initial(std::string_view name);
    // Colours the picture's Image from the name and writes `label` into its child text "Label".
    static void Show(Engine::Object* picture, std::string_view colourKey, const std::string& label);
    // The player's country: the profile's (the social client's, once signed in) or else the
    // device's region from its locale; empty only when neither names one.
    static std::string PlayerCountry();
    // The flag badge of a country code: coloured by the code, the code written on it in capitals.
    static void ShowFlag(Engine::Object* picture, std::string_view country);
};
