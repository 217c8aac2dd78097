/*
 * Fills the reward card of an opened chest and shows it after a delay. Prepare drives it: it binds
 * the parts, sets the coin line, builds the booster rows and starts ShowCard, which waits and then
 * reveals the content. The card only displays; it grants nothing.
 */
#include "progress/chests/chest_rewards.h"

#include <string>

#include "engine/assets/component_registry.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/find_extensions.h"
#include "framework/ui/ui_base.h"
#include "progress/catalogue/usable_item_reward_item.h"
#include "progress/chests/chest_names.h"

void ChestRewards::Register() {
    Engine::ComponentRegistry::Register<ChestRewards>("ChestRewards");
}

void ChestRewards::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "ChestRewards", "usableItemRewardItemPrefab",
                             usableItemRewardItemPrefab);
}

void ChestRewards::BindParts() {
    // Both Awake and Prepare call this, in either order; the first call does the search and later
    // ones return.
    if (partsBound) {
        return;
    }
    partsBound = true;
    using Utilities::FindExtensions;
    content = FindExtensions::FindChild(&Owner(), ChestNames::kCardContent);
    coinReward = FindExtensions::FindChild(&Owner(), ChestNames::kCoinReward);
    if (Engine::Object* text = FindExtensions::FindChild(&Owner(), ChestNames::kCoinAmountText)) {
        coinAmountText = text->GetComponent<Engine::UI::Text>();
    }
    rewardsContent = FindExtensions::FindChild(&Owner(), ChestNames::kRewardsContent);
}

void ChestRewards::Prepare(const ChestReward& reward, ChestType type) {
    // The panel may prepare its card before the card first becomes active.
    BindParts();
    chestReward = reward;
    chestType = type;
    // A reward of 0 coins hides the whole line, and its text is then left as it was.
    if (Engine::Object* line = coinReward.Get()) {
        line->SetActive(chestReward.coinAmount > 0);
    }
    if (Engine::UI::Text* text = coinAmountText.Get(); text && chestReward.coinAmount > 0) {
        text->SetText(std::to_string(chestReward.coinAmount));
    }
    FillRows();
    StartCoroutine(ShowCard());
}

void ChestRewards::FillRows() {
    // A row whose template is broken is logged and left out; the reward is still granted on claim.
    rows = UsableItemRewardItem::CreateRows(usableItemRewardItemPrefab, rewardsContent.Get(),
                                            chestReward.usableItemRewards);
}

Engine::Routine ChestRewards::ShowCard() {
    // UIChest calls Prepare 0.5 s into its timeline and hides the chest at 3.2 s, so the card
    // comes at about 3.5 s, just after the chest has gone.
    co_await Engine::WaitForSeconds(kCardDelaySeconds);
    if (auto* sounds = Utilities::Audio::SoundManager::ins()) {
        sounds->PlaySound(ChestNames::kSoundRewardCard);
    }
    if (Engine::Object* card = content.Get()) {
        // A card with a UIBase is shown through its own Show; a plain object is just activated.
        if (auto* panel = card->GetComponent<Utilities::UI::UIBase>()) {
            panel->Show();
        } else {
            card->SetActive(true);
        }
    }
}

bool ChestRewards::CardShown() const {
    const Engine::Object* card = content.Get();
    // Looks at the whole hierarchy, so a card under a hidden parent does not count as shown.
    return card && card->ActiveInHierarchy();
}
