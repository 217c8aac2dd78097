#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "progress/profile/token_type.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

// One booster button: the count badge ("Info", its text "Count"), the unlimited badge ("Infinite") and
// an active and a passive look (a sprite when named, else the colour).
//
// fields: "tokenType" ("Clue"/"Swap"/"Hindsight"/"NewWord"/"Radar"), "activeSprite", "passiveSprite",
// "activeColor", "passiveColor"
class SkillButton : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::Object> infoGO;
    Engine::Ref<Engine::Object> infiniteGO;
    Engine::Ref<Engine::UI::Text> infoText;
    TokenType tokenType = TokenType::Clue;
    std::string activeSprite;
    std::string passiveSprite;
    glm::vec4 activeColor{1.0f, 0.78f, 0.25f, 1.0f};
    glm::vec4 passiveColor{0.78f, 0.80f, 0.86f, 1.0f};
    bool bgActive = false;

    // Shows the active look when true, else the passive one.
    void SetBgActive(bool value);
    // The button shown or hidden.
    void SetShown(bool shown);
    void SetInfo(bool shown, int count);
    void SetInfinite(bool shown);

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    // Finds the badges, once: the screens can draw a button before it first becomes active.
    void BindParts();
    bool partsBound = false;
};
