#pragma once

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

enum class MarketTabType { PowerUps = 0 };

// The market's inner tabs (one today: the power-ups). The tab control is the Button
// "powerUpsTabButton"; its page is "powerUpsContent".
// fields: "onColor", "offColor" (the tab's background when current or not)
class UIMarketTabMenu : public Engine::Component {
public:
    MarketTabType currentTab = MarketTabType::PowerUps;
    Engine::Ref<Engine::UI::Button> powerUpsTabButton;
    Engine::Ref<Engine::Object> powerUpsContent;
    glm::vec4 onColor{0.31f, 0.55f, 0.94f, 1.0f};
    glm::vec4 offColor{0.78f, 0.80f, 0.86f, 1.0f};

    // Nothing when the power-ups tab is current; else makes it current and shows it.
    void PowerUpsTabButtonClick();
    // The tab's look and page.
    void SetTabActive(bool active);

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void Start() override;
};
