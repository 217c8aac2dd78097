#pragma once

#include <functional>
#include <optional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/ui/ui_base.h"
#include "progress/chests/chest_reward.h"
#include "progress/chests/chest_type.h"

namespace Engine::UI {
class Button;
}

class ChestRewards;

// One chest model on the panel: the chest, the light as the lid opens and the burst once it is open.
struct Chest {
    Engine::Ref<Engine::Object> root;
    Engine::Ref<Engine::Object> model;
    Engine::Ref<Engine::Object> openingVFX;
    Engine::Ref<Engine::Object> openedBlastVFX;
};

// The chest panel "UIChest": plays the opening of a level or star chest, reveals its reward (the one
// ChestOpening rolled into the profile as pending when the chest was paid for), shows the reward card
// and grants the pending reward once on the claim. Parts by
// name: "levelChest" and "starChest", each with "model", "openingVFX" and "openedBlastVFX"; "ChestRewards"
// (the card) with its "claimButton".
class UIChest : public Utilities::UI::UIElement {
public:
    static constexpr float kOpenDelaySeconds = 0.5f;
    static constexpr float kLightDelaySeconds = 0.5f;
    static constexpr float kBlastDelaySeconds = 1.2f;
    static constexpr float kHideDelaySeconds = 1.0f;

    Chest levelChest, starChest;
    Engine::Ref<ChestRewards> chestRewards;
    Engine::Ref<Engine::UI::Button> claimButton;
    ChestReward currentReward;
    ChestType chestType = ChestType::LevelChest;
    // Told after a claim has granted the reward (the menu clears its flag and flies the coins).
    std::function<void(ChestType, int coins)> onClaimed;
    // Told of every claim in this run, after the grant (the app reports it).
    static inline std::function<void(ChestType, const ChestReward&)> claimReported;

    // Shows the chest of `type` and starts its opening.
    void Prepare(ChestType type);
    // The claim control: grants the reward once, then hides the panel.
    void ClaimRewards();
    // The reward has been revealed (the opening is past its first half second).
    bool Rolled() const { return rolled; }
    // Grants the profile's pending chest reward (ChestClaim::Claim) and tells claimReported; the
    // chest and what it gave, or none when nothing was pending. The claim control and the menu's
    // grant of a chest left unclaimed both come through here.
    struct Granted {
        ChestType type;
        ChestReward reward;
    };
    static std::optional<Granted> GrantPending();

    void Awake() override;
    void BindParts();

private:
    static Engine::Routine Opening(Engine::Ref<UIChest> panel);
    Chest& Current() { return chestType == ChestType::StarChest ? starChest : levelChest; }

    // Takes the pending reward as currentReward and prepares the card with it.
    void Reveal();

    bool partsBound = false;
    bool rolled = false;
    bool claimed = false;
};
