#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_event.h"

namespace Engine::UI {
class Text;
}  // namespace Engine::UI

class UIMarketTabMenu;

// The coin market screen of the menu: the player's coins, the power-up tab with its buy buttons and
// the notice shown when a purchase cannot be paid. Parts by name: "playerCoinText" (a Text, or a
// UICoinItem), "notEnoughCoins", "uiMarketTabMenu".
class UIMarketMenu : public Engine::Component {
public:
    static constexpr float kNoticeSeconds = 2.0f;

    Engine::Ref<Engine::UI::Text> playerCoinText;
    Engine::Ref<Engine::Object> notEnoughCoins;
    Engine::Ref<UIMarketTabMenu> uiMarketTabMenu;
    // The bottom bar shows its market badge from this many coins: the market's cheapest price.
    int cheapestProductCoin = 100;

    // Fired after every purchase, so the main menu can redraw its own coin text.
    static Engine::UI::UIEvent<>& CoinsChanged();

    void UpdatePlayerCoinText();
    // Shows the notice, and hides it again a moment later.
    void ShowNotEnoughCoins();

    void Awake() override;
    void OnEnable() override { UpdatePlayerCoinText(); }

private:
    void BindParts();
    static Engine::Routine HideNotice(Engine::Ref<UIMarketMenu> market);

    Engine::RoutineHandle noticeRoutine;
    bool partsBound = false;
};
