#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/ui/ui_base.h"
#include "progress/chests/chest_reward.h"

namespace Engine::UI {
class Text;
}  // namespace Engine::UI

class UsableItemRewardItem;

// The purchase confirmation "UIPurchaseInfo": what was bought, one row per line, for three seconds.
// Parts: "CoinReward" with its text "CoinAmount", and "content" (the rows' container).
// fields: UIElement's, "usableItemRewardItemPrefab" (the row template's address)
class UIPurchaseInfo : public Utilities::UI::UIElement {
public:
    static constexpr float kShowSeconds = 3.0f;

    Engine::Ref<Engine::Object> coinReward;
    Engine::Ref<Engine::UI::Text> coinAmountText;
    std::string usableItemRewardItemPrefab;
    Engine::Ref<Engine::Object> content;
    ChestReward purchasedItemData;
    // An unlimited period was bought: its row shows the unlimited mark instead of a count.
    bool unlimitedPeriod = false;
    std::vector<Engine::Ref<UsableItemRewardItem>> rows;

    void Prepare(const ChestReward& data);

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;

private:
    void BindParts();
    static Engine::Routine ShowRoutine(Engine::Ref<UIPurchaseInfo> panel);
    bool partsBound = false;
};
