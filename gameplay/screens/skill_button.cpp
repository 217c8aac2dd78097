/*
 * Reads a button's looks from template fields, finds its badge parts by name and draws the state
 * its callers push in. It holds no token count of its own: the owning panel passes counts and
 * flags to the setters.
 */
#include "gameplay/screens/skill_button.h"

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"
#include "gameplay/screens/screen_parts.h"

void SkillButton::Deserialize(const nlohmann::json& fields) {
    namespace F = Engine::UI::Fields;
    F::ReadEnum(fields, "SkillButton", "tokenType", tokenType,
                {{"Clue", TokenType::Clue},
                 {"Swap", TokenType::Swap},
                 {"Hindsight", TokenType::Hindsight},
                 {"NewWord", TokenType::NewWord},
                 {"Radar", TokenType::Radar}});
    F::Read(fields, "SkillButton", "activeSprite", activeSprite);
    F::Read(fields, "SkillButton", "passiveSprite", passiveSprite);
    F::ReadColour(fields, "SkillButton", "activeColor", activeColor);
    F::ReadColour(fields, "SkillButton", "passiveColor", passiveColor);
}

void SkillButton::Awake() {
    BindParts();
}

void SkillButton::BindParts() {
    if (partsBound) {
        return;
    }
    // Set before the lookup, so a button with missing parts logs its error once and isn't searched
    // again.
    partsBound = true;
    Engine::Object& self = Owner();
    button = self.GetComponent<Engine::UI::Button>();
    infoGO = ScreenParts::FindNamed(self, "Info");
    infiniteGO = ScreenParts::FindNamed(self, "Infinite");
    if (Engine::Object* count = ScreenParts::FindNamed(self, "Count")) {
        infoText = count->GetComponent<Engine::UI::Text>();
    }
    if (!button || !infoGO || !infiniteGO || !infoText) {
        Engine::Logger::Error("SkillButton '" + self.name +
                              "': needs a Button, \"Info\", \"Infinite\" and \"Count\"");
    }
}

void SkillButton::SetBgActive(bool value) {
    BindParts();
    bgActive = value;
    if (auto* image = Owner().GetComponent<Engine::UI::Image>()) {
        const std::string& sprite = value ? activeSprite : passiveSprite;
        image->sprite = sprite;
        // The colour is written only when this look names no sprite; otherwise the image keeps the
        // tint it had.
        if (sprite.empty()) {
            image->color = value ? activeColor : passiveColor;
        }
    }
}

void SkillButton::SetShown(bool shown) {
    Owner().SetActive(shown);
}

void SkillButton::SetInfo(bool shown, int count) {
    BindParts();
    // The count is written even while the badge is hidden, so it is right once shown.
    if (Engine::UI::Text* text = infoText.Get()) {
        text->SetText(std::to_string(count));
    }
    ScreenParts::SetActive(infoGO.Get(), shown);
}

// Relies on BindParts having run, directly or through SetInfo or SetBgActive; until then
// infiniteGO is empty and the call has no effect.
void SkillButton::SetInfinite(bool shown) {
    ScreenParts::SetActive(infiniteGO.Get(), shown);
}
