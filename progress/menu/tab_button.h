#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

// An inner tab of the market and leaderboard screens: its background shows the on or off picture and
// its content is shown only while the tab is active. Parts by name: "bgImage" (else the object's own
// image), "content".
class TabButton : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Image> bgImage;
    std::string onSprite;
    std::string offSprite;
    Engine::Ref<Engine::Object> content;

    void SetTabActive(bool active);

    // fields: "onSprite", "offSprite" (sprite names; empty draws the colour alone), "onColor", "offColor"
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;

private:
    void BindParts();
    bool partsBound = false;
    glm::vec4 onColor{1.0f};
    glm::vec4 offColor{1.0f};
};
