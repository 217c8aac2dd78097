#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "progress/chests/chest_reward.h"
#include "progress/chests/chest_type.h"

namespace Engine::UI {
class Text;
}  // namespace Engine::UI

class UsableItemRewardItem;

// The reward card of an opened chest. Its parts are found by name anywhere under it: the card
// ("Content", hidden until shown), the coin line ("CoinReward") with its text ("CoinAmount") and
// the container of the booster rows ("RewardsContent"); each row is made from the template named
// by the field "usableItemRewardItemPrefab".
class ChestRewards : public Engine::Component {
public:
    static constexpr float kCardDelaySeconds = 3.0f;

    // Registers the component for authored templates.
    static void Register();

    Engine::Ref<Engine::Object> content;
    Engine::Ref<Engine::Object> coinReward;
    Engine::Ref<Engine::UI::Text> coinAmountText;
    std::string usableItemRewardItemPrefab;
    Engine::Ref<Engine::Object> rewardsContent;
    ChestReward chestReward;
    ChestType chestType = ChestType::LevelChest;
    // the rows made for the reward shown
    std::vector<Engine::Ref<UsableItemRewardItem>> rows;

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override { BindParts(); }
    // Keeps the reward and starts the card routine: the coin line and the rows now, the card with
    // its sound three seconds later.
    void Prepare(const ChestReward& reward, ChestType type);
    bool CardShown() const;

private:
    void BindParts();
    void FillRows();
    Engine::Routine ShowCard();

    bool partsBound = false;
};
