/*
 * Shows what a purchase gave and hides itself again after a short time. Prepare stores the reward
 * and starts ShowRoutine, which waits for the end of the frame, fills the coin line and the rows,
 * then waits kShowSeconds and hides the panel. Awake and Prepare both bind the parts, since either
 * can come first.
 */
#include "progress/market/ui_purchase_info.h"

#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"
#include "framework/core/find_extensions.h"
#include "framework/tasks/coroutiner.h"
#include "progress/catalogue/usable_item_reward_item.h"
#include "progress/market/market_names.h"

void UIPurchaseInfo::Deserialize(const nlohmann::json& fields) {
    UIElement::Deserialize(fields);
    Engine::UI::Fields::Read(fields, MarketNames::kPurchaseInfoPanel, "usableItemRewardItemPrefab",
                             usableItemRewardItemPrefab);
}

void UIPurchaseInfo::Awake() {
    UIElement::Awake();
    BindParts();
}

void UIPurchaseInfo::BindParts() {
    if (partsBound) {
        return;
    }
    partsBound = true;
    using Utilities::FindExtensions;
    coinReward = FindExtensions::FindChild(&Owner(), MarketNames::kCoinReward);
    if (Engine::Object* text = FindExtensions::FindChild(&Owner(), MarketNames::kCoinAmount)) {
        coinAmountText = text->GetComponent<Engine::UI::Text>();
    }
    content = FindExtensions::FindChild(&Owner(), MarketNames::kContent);
}

void UIPurchaseInfo::Prepare(const ChestReward& data) {
    BindParts();
    purchasedItemData = data;
    // The panel may be prepared before its first activation: the routine runs on the app's runner.
    Utilities::Coroutiner::Start(ShowRoutine(Engine::Ref<UIPurchaseInfo>(this)));
}

// Static and given a Ref instead of using this, since the panel can be destroyed while the routine
// is suspended; the Ref is tested after each wait.
Engine::Routine UIPurchaseInfo::ShowRoutine(Engine::Ref<UIPurchaseInfo> panel) {
    co_await Engine::WaitForEndOfFrame();
    if (!panel) {
        co_return;
    }
    // This refers into the panel, so it may be used only up to the next wait, after which the
    // panel may be gone.
    const ChestReward& data = panel->purchasedItemData;
    if (Engine::Object* line = panel->coinReward.Get()) {
        line->SetActive(data.coinAmount > 0);
    }
    if (Engine::UI::Text* text = panel->coinAmountText.Get(); text && data.coinAmount > 0) {
        text->SetText(std::to_string(data.coinAmount));
    }
    panel->rows = UsableItemRewardItem::CreateRows(panel->usableItemRewardItemPrefab, panel->content.Get(),
                                                   data.usableItemRewards);
    // The flag is read after the end-of-frame wait, so a caller can still set it in the same frame
    // after calling Prepare.
    if (panel->unlimitedPeriod) {
        for (const auto& row : panel->rows) {
            if (Engine::UI::Text* amount = row ? row->powerUpAmountText.Get() : nullptr) {
                amount->SetText(Engine::Localization::Main().Get(MarketNames::kTermUnlimitedMark));
            }
        }
    }
    co_await Engine::WaitForSeconds(kShowSeconds);
    if (panel) {
        panel->Hide();
    }
}
