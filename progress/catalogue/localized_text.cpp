/*
 * Fills an authored label with its term's text in the current language, on enable or when Apply is
 * called.
 */
#include "progress/catalogue/localized_text.h"

#include "engine/assets/component_registry.h"
#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"

void LocalizedText::Register() {
    Engine::ComponentRegistry::RegisterOnce<LocalizedText>("LocalizedText");
}

void LocalizedText::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "LocalizedText", "term", term);
    Engine::UI::Fields::Read(fields, "LocalizedText", "upperCase", upperCase);
}

void LocalizedText::Apply() {
    auto* text = Owner().GetComponent<Engine::UI::Text>();
    // With no Text or no term the label keeps what it shows.
    if (!text || term.empty()) {
        return;
    }
    const Engine::Localization& localization = Engine::Localization::Main();
    const std::string value = localization.Get(term);
    // Upper-casing comes after the lookup, so it changes the translated text and not the key.
    text->SetText(upperCase ? localization.ToUpper(value) : value);
}
