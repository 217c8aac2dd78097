/*
 * Plays the card game from the deal to the token. Prepare deals items onto the cards, and each
 * click arrives in Turn, which looks for three open cards of one item. A triple switches input off
 * and starts WinRoutine, which shows the win screen and then grants the token. The flags
 * `finishing` and `granted` tell OnDisable whether a win is still owed when the panel closes
 * early. Close and OnDisable both report the end through onClosed, and whichever runs first
 * empties it so that it is called once.
 */
#include "progress/minigame/ui_mini_game.h"

#include <string>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/find_extensions.h"
#include "progress/catalogue/db.h"
#include "progress/catalogue/usable_item_reward.h"
#include "progress/minigame/mini_game_deal.h"
#include "progress/minigame/mini_game_item.h"
#include "progress/minigame/ui_mini_game_won.h"

void UIMiniGame::Deserialize(const nlohmann::json& fields) {
    UIElement::Deserialize(fields);
    namespace F = Engine::UI::Fields;
    F::Read(fields, kPanelName, "itemOpenedSprite", itemOpenedSprite);
    F::Read(fields, kPanelName, "itemClosedSprite", itemClosedSprite);
    F::ReadColour(fields, kPanelName, "openedColor", openedColor);
    F::ReadColour(fields, kPanelName, "closedColor", closedColor);
}

void UIMiniGame::Awake() {
    UIElement::Awake();
    BindParts();
}

// The menu prepares the panel as soon as it loads, which can be before its first activation.
void UIMiniGame::BindParts() {
    if (partsBound) {
        return;
    }
    // Set before the search, so a missing part is logged once and not looked for again.
    partsBound = true;
    using Utilities::FindExtensions;
    content = FindExtensions::FindChild(&Owner(), MiniGameNames::kContent);
    if (Engine::Object* won = FindExtensions::FindChild(&Owner(), MiniGameNames::kWon)) {
        uiMiniGameWon = won->GetComponent<UIMiniGameWon>();
    }
    // The order must match both kVfx and the values of TokenType, because SetVFX picks by index.
    Engine::Ref<Engine::Object>* effects[5] = {&clueVFX, &swapVFX, &hindsightVFX, &newWordVFX, &radarVFX};
    for (int type = 0; type < 5; ++type) {
        *effects[type] = FindExtensions::FindChild(&Owner(), MiniGameNames::kVfx[type]);
    }
    spawnedMiniGameItems.clear();
    for (int k = 0; k < MiniGameDeal::kCardCount; ++k) {
        const std::string name = MiniGameNames::kCardPrefix + std::to_string(k);
        Engine::Object* card = content ? FindExtensions::FindChild(content.Get(), name) : nullptr;
        MiniGameItem* item = card ? card->GetComponent<MiniGameItem>() : nullptr;
        if (!item) {
            Engine::Logger::Error(std::string(kPanelName) + ": no card '" + name + "'");
            // A missing card is skipped and later ones move up: without card 4, card 5 sits at
            // index 4 and takes the fifth dealt item.
            continue;
        }
        spawnedMiniGameItems.emplace_back(item);
    }
    if (!content || !uiMiniGameWon) {
        // Built by appending: gcc 12 warns falsely about a chain of + on short literals.
        std::string message(kPanelName);
        message.append(": needs '").append(MiniGameNames::kContent).append("' and '");
        message.append(MiniGameNames::kWon).append("' with a UIMiniGameWon");
        Engine::Logger::Error(message);
    }
}

void UIMiniGame::Prepare() {
    BindParts();
    // The same panel can be dealt again, so what the last game left behind is cleared before
    // anything else.
    finishing = false;
    granted = false;
    winningItem.reset();
    DB* db = DB::ins();
    usableItems = db ? db->GetUsableItems() : std::vector<Item>{};
    // The shuffle's generator is fresh for each deal, seeded from the game's source so that a
    // seeded run deals the same cards.
    Engine::Random& draw = Engine::Random::Default();
    Engine::Random shuffle(draw.NextU64());
    MiniGameDeal deal = MiniGameDeal::Make(usableItems, draw, shuffle);
    if (!deal.reward) {
        // Nothing to deal: the menu must not wait for a game that cannot be played.
        Engine::Logger::Error(std::string(DB::kEmptyDrawError));
        // The menu hears of this only if onClosed was set before Prepare was called.
        Close();
        return;
    }
    rewardUsableItem = deal.reward;
    gridUsableItems = std::move(deal.grid);
    Engine::Logger::Debug("MiniGame: reward " + rewardUsableItem->assetName);
    for (std::size_t k = 0; k < spawnedMiniGameItems.size() && k < gridUsableItems.size(); ++k) {
        if (MiniGameItem* card = spawnedMiniGameItems[k].Get()) {
            card->Init(gridUsableItems[k], *this);
        }
    }
    if (Engine::Object* grid = content.Get()) {
        // WinRoutine hid the grid at the end of the last game.
        grid->SetActive(true);
    }
    if (uiMiniGameWon) {
        uiMiniGameWon->Owner().SetActive(false);
    }
}

void UIMiniGame::OnDisable() {
    UIElement::OnDisable();
    // Closed another way than by its win screen (the back key, a scene change): a triple already
    // shown is still won, input comes back and the menu hears that the game is over.
    if (finishing && !granted && winningItem) {
        GrantWon(winningItem);
    }
    // Close has already switched input on in the usual case, which leaves this for a panel
    // disabled while WinRoutine was waiting.
    if (inputOff) {
        SetInput(true);
    }
    if (onClosed) {
        std::function<void()> closed = std::move(onClosed);
        onClosed = nullptr;
        closed();
    }
    // The cards and gridUsableItems hold their own shares of the items, so those stay alive.
    usableItems.clear();
    rewardUsableItem.reset();
}

void UIMiniGame::Turn(MiniGameItem& card) {
    // `finishing` blocks further turns during the reveal, so one deal yields one winner.
    if (finishing || card.isOpened) {
        return;
    }
    // Must come before the count below, or the card just turned would be missed and a triple
    // noticed one turn late.
    card.ShowFace();
    std::vector<Item> cards;
    std::vector<bool> opened;
    for (const Engine::Ref<MiniGameItem>& ref : spawnedMiniGameItems) {
        const MiniGameItem* item = ref.Get();
        // A card that is gone still takes a place in both lists, which keeps their indices in
        // step; FindTriple skips it.
        cards.push_back(item ? item->asset : nullptr);
        opened.push_back(item && item->isOpened);
    }
    Item winner = MiniGameDeal::FindTriple(cards, opened);
    if (!winner) {
        return;
    }
    finishing = true;
    // Kept apart from the routine's own copy, since OnDisable needs it if the routine never gets
    // to the grant.
    winningItem = winner;
    Engine::Logger::Info("FINISH. WIN: " + winner->assetName);
    SetInput(false);
    StartCoroutine(WinRoutine(Engine::Ref<UIMiniGame>(this), std::move(winner)));
}

// Both parameters are taken by value because the routine outlives the call to Turn. The panel
// reference is tested again after each wait, as the panel may be destroyed meanwhile.
Engine::Routine UIMiniGame::WinRoutine(Engine::Ref<UIMiniGame> panel, Item winner) {
    co_await Engine::WaitForSeconds(kRevealSeconds);
    if (!panel) {
        co_return;
    }
    if (Engine::Object* grid = panel->content.Get()) {
        grid->SetActive(false);
    }
    if (UIMiniGameWon* won = panel->uiMiniGameWon.Get()) {
        won->Owner().SetActive(true);
        won->Init(winner, *panel);
    }
    panel->SetVFX(winner->tokenType);
    if (auto* sounds = Utilities::Audio::SoundManager::ins()) {
        sounds->PlaySound(MiniGameNames::kSoundWon);
    }
    co_await Engine::WaitForSeconds(kRevealSeconds);
    if (!panel) {
        co_return;
    }
    panel->SetInput(true);
    panel->GrantWon(winner);
}

void UIMiniGame::GrantWon(const Item& winner) {
    // Set even if the token is then refused at its limit, so OnDisable does not try again.
    granted = true;
    if (!UsableItemReward::GrantTokens(winner->tokenType, 1)) {
        Engine::Logger::Error("UIMiniGame: the won " + winner->assetName +
                              " token was not added: its count is at its limit");
    }
}

void UIMiniGame::SetVFX(TokenType type) {
    const int index = static_cast<int>(type);
    // A type without an effect object leaves the effects as they are.
    if (index < 0 || index > 4) {
        return;
    }
    Engine::Ref<Engine::Object>* effects[5] = {&clueVFX, &swapVFX, &hindsightVFX, &newWordVFX, &radarVFX};
    for (int k = 0; k < 5; ++k) {
        if (Engine::Object* effect = effects[k]->Get()) {
            effect->SetActive(k == index);
        }
    }
}

void UIMiniGame::SetInput(bool on) {
    if (Engine::UI::EventSystem* current = Engine::UI::EventSystem::Current()) {
        // Remembered so that a later call can still reach this event system when none is current.
        eventSystem = current;
    }
    if (Engine::UI::EventSystem* system = eventSystem.Get()) {
        system->SetEnabled(on);
    }
    // Records the last request, even if no event system was found, for OnDisable to undo.
    inputOff = !on;
}

void UIMiniGame::Close() {
    SetInput(true);
    if (onClosed) {
        // The menu may release this panel from its hook: take the hook off first.
        std::function<void()> closed = std::move(onClosed);
        onClosed = nullptr;
        closed();
    }
    // Comes after the hook is emptied, so an OnDisable that follows from hiding does not tell the
    // menu again.
    Hide();
}
