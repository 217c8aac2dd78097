/*
 * Runs the market's inner tab. Awake finds the tab button and its page under the owner, Start
 * hooks the click, and a click while another tab is current recolours the button and shows the
 * page. Awake has to come first, since Start uses the button it found.
 */
#include "progress/market/ui_market_tab_menu.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fields.h"
#include "framework/core/find_extensions.h"
#include "progress/market/market_names.h"

void UIMarketTabMenu::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::ReadColour(fields, "UIMarketTabMenu", "onColor", onColor);
    Engine::UI::Fields::ReadColour(fields, "UIMarketTabMenu", "offColor", offColor);
}

void UIMarketTabMenu::Awake() {
    using Utilities::FindExtensions;
    if (Engine::Object* tab = FindExtensions::FindChild(&Owner(), MarketNames::kPowerUpsTab)) {
        powerUpsTabButton = tab->GetComponent<Engine::UI::Button>();
    }
    powerUpsContent = FindExtensions::FindChild(&Owner(), MarketNames::kPowerUpsContent);
}

void UIMarketTabMenu::Start() {
    if (Engine::UI::Button* tab = powerUpsTabButton.Get()) {
        tab->onClick.AddListener([this] { PowerUpsTabButtonClick(); });
    }
}

void UIMarketTabMenu::PowerUpsTabButtonClick() {
    if (currentTab == MarketTabType::PowerUps) {
        return;
    }
    currentTab = MarketTabType::PowerUps;
    SetTabActive(true);
}

// Colour and page follow the same flag but are handled apart, so a missing button or image still
// lets the page switch.
void UIMarketTabMenu::SetTabActive(bool active) {
    if (Engine::UI::Button* tab = powerUpsTabButton.Get()) {
        if (auto* image = tab->Owner().GetComponent<Engine::UI::Image>()) {
            image->color = active ? onColor : offColor;
        }
    }
    if (Engine::Object* page = powerUpsContent.Get()) {
        page->SetActive(active);
    }
}
