/*
 * Builds and fills the rows of a reward list. CreateRows makes a row from the template for each
 * line and passes the line to Prepare, which finds the icon and amount children if Awake has not
 * done so yet, then writes to them.
 */
#include "progress/catalogue/usable_item_reward_item.h"

#include <string>

#include "engine/assets/component_registry.h"
#include "engine/assets/prefabs.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void UsableItemRewardItem::Register() {
    Engine::ComponentRegistry::Register<UsableItemRewardItem>("UsableItemRewardItem");
}

void UsableItemRewardItem::BindParts() {
    if (partsBound) {
        return;
    }
    // Set before the search, so the children are looked up once even if one is absent; a child
    // added or renamed afterwards is not picked up.
    partsBound = true;
    if (Engine::Object* icon = Owner().FindChild(kIconName)) {
        powerUpIconImage = icon->GetComponent<Engine::UI::Image>();
    }
    if (Engine::Object* amount = Owner().FindChild(kAmountName)) {
        powerUpAmountText = amount->GetComponent<Engine::UI::Text>();
    }
}

void UsableItemRewardItem::Prepare(const UsableItemReward& line) {
    // A row made from a template may be prepared before it first becomes active.
    BindParts();
    reward = line;
    // A line without an item leaves the icon's sprite as it was, while the amount is still
    // written.
    if (Engine::UI::Image* icon = powerUpIconImage.Get(); icon && reward.usableItem) {
        icon->sprite = reward.usableItem->itemSprite;
    }
    if (Engine::UI::Text* amount = powerUpAmountText.Get()) {
        amount->SetText(std::to_string(reward.amount));
    }
}

std::vector<Engine::Ref<UsableItemRewardItem>> UsableItemRewardItem::CreateRows(
    std::string_view prefab, Engine::Object* parent, const std::vector<UsableItemReward>& lines) {
    std::vector<Engine::Ref<UsableItemRewardItem>> rows;
    for (const UsableItemReward& line : lines) {
        Engine::Object* row = Engine::Prefabs::Instantiate(prefab, parent);
        UsableItemRewardItem* item = row ? row->GetComponent<UsableItemRewardItem>() : nullptr;
        // Covers both a template that gave no object and one lacking the component. The result can
        // then be shorter than lines, so take a row's data from its own reward and not from a
        // matching index.
        if (!item) {
            Engine::Logger::Error("Reward row template \"" + std::string(prefab) +
                                  "\" gives no UsableItemRewardItem");
            continue;
        }
        item->Prepare(line);
        rows.emplace_back(item);
    }
    return rows;
}
