#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/ui/ui_base.h"
#include "progress/catalogue/asset_usable_item.h"
#include "progress/minigame/mini_game_names.h"

namespace Engine::UI {
class EventSystem;
}  // namespace Engine::UI

class MiniGameItem;
class UIMiniGameWon;

// The mini game "UIMiniGame": nine face-down cards hide boosters; the first booster with three cards
// face up is won as one token. The main menu shows the panel, calls Prepare, and sets onClosed to
// hear when the win screen closes the panel.
//
// fields: "itemOpenedSprite", "itemClosedSprite" (card backgrounds; colours when not named),
// "openedColor", "closedColor"
class UIMiniGame : public Utilities::UI::UIElement {
public:
    using Item = std::shared_ptr<const AssetUsableItem>;

    static constexpr const char* kPanelName = MiniGameNames::kPanel;
    // From the triple to the win screen, and from the win screen to the token.
    static constexpr float kRevealSeconds = 0.75f;

    std::vector<Item> usableItems;
    std::vector<Engine::Ref<MiniGameItem>> spawnedMiniGameItems;
    Item rewardUsableItem;
    std::vector<Item> gridUsableItems;
    std::string itemOpenedSprite;
    std::string itemClosedSprite;
    glm::vec4 openedColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 closedColor{0.42f, 0.36f, 0.90f, 1.0f};
    Engine::Ref<Engine::Object> content;
    Engine::Ref<UIMiniGameWon> uiMiniGameWon;
    // the effect objects in TokenType order: clue, swap, hindsight, new word, radar
    Engine::Ref<Engine::Object> clueVFX, swapVFX, hindsightVFX, newWordVFX, radarVFX;

    // Called once when the game is over: the win screen closed the panel, or the panel was closed
    // otherwise (the menu clears its miniGameActive here).
    std::function<void()> onClosed;

    // Deals the grid onto the cards.
    void Prepare();
    // The turn of one card (its button calls this through the card).
    void Turn(MiniGameItem& card);
    // Shows the effect of this token type and hides the other four.
    void SetVFX(TokenType type);
    // Input back on, the menu told, the panel hidden: the end of the win screen.
    void Close();
    // Switches the screen's input (the event system) on or off.
    void SetInput(bool on);
    // Whether a turn with a triple is under way (input is off until the token is granted).
    bool Finishing() const { return finishing; }

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDisable() override;

private:
    void BindParts();
    static Engine::Routine WinRoutine(Engine::Ref<UIMiniGame> panel, Item winner);
    // Adds the won token once; a count already at its limit is logged.
    void GrantWon(const Item& winner);

    Engine::Ref<Engine::UI::EventSystem> eventSystem;
    Item winningItem;
    bool partsBound = false;
    bool finishing = false;
    bool granted = false;
    bool inputOff = false;
};
