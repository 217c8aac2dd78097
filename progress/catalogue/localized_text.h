#pragma once

#include <string>

#include "engine/core/component.h"

// Writes a term of the localisation table into the Text of its object each time it appears, in the
// current language, so an authored label follows the player's language.
// fields: "term", "upperCase" (by the current language's rules: "i" becomes "İ" in Turkish)
class LocalizedText : public Engine::Component {
public:
    static void Register();

    std::string term;
    bool upperCase = false;

    // Writes the text now (a language change calls this on the shown labels).
    void Apply();

    void Deserialize(const nlohmann::json& fields) override;
    void OnEnable() override { Apply(); }
};
