/*
 * Runs the chest panel from opening to claim. Prepare picks the chest and starts the Opening
 * routine, which fires the lid, reveals the pending reward on the card, and plays the light and
 * the blast. The reward stays in the profile all this time; Reveal only reads it. ClaimRewards
 * grants it through GrantPending, tells the listeners and hides the panel.
 */
#include "progress/chests/ui_chest.h"

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/find_extensions.h"
#include "framework/tasks/coroutiner.h"
#include "progress/catalogue/db.h"
#include "progress/chests/chest_claim.h"
#include "progress/chests/chest_model.h"
#include "progress/chests/chest_names.h"
#include "progress/chests/chest_rewards.h"
#include "progress/profile/player.h"

namespace {

// A missing root is logged and leaves all four refs empty; the code that uses them checks each
// one, so the panel runs on without that chest.
Chest FindChest(Engine::Object& panel, const char* name) {
    using Utilities::FindExtensions;
    Chest chest;
    chest.root = FindExtensions::FindChild(&panel, name);
    if (Engine::Object* root = chest.root.Get()) {
        chest.model = FindExtensions::FindChild(root, ChestNames::kModel);
        chest.openingVFX = FindExtensions::FindChild(root, ChestNames::kOpeningVFX);
        chest.openedBlastVFX = FindExtensions::FindChild(root, ChestNames::kOpenedBlastVFX);
    } else {
        Engine::Logger::Error(std::string("UIChest: no part '") + name + "'");
    }
    return chest;
}

void Play(const char* sound) {
    if (auto* sounds = Utilities::Audio::SoundManager::ins()) {
        sounds->PlaySound(sound);
    }
}

void SetActive(const Engine::Ref<Engine::Object>& object, bool active) {
    if (Engine::Object* target = object.Get()) {
        target->SetActive(active);
    }
}

}  // namespace

void UIChest::Awake() {
    UIElement::Awake();
    BindParts();
}

void UIChest::BindParts() {
    if (partsBound) {
        // Prepare can come before Awake, and both bind. The flag also keeps the claim button from
        // getting a second listener.
        return;
    }
    partsBound = true;
    Engine::Object& root = Owner();
    levelChest = FindChest(root, ChestNames::kLevelChest);
    starChest = FindChest(root, ChestNames::kStarChest);
    if (Engine::Object* card = Utilities::FindExtensions::FindChild(&root, ChestNames::kChestRewards)) {
        chestRewards = card->GetComponent<ChestRewards>();
    }
    if (!chestRewards) {
        Engine::Logger::Error("UIChest: no part 'ChestRewards' with its ChestRewards");
    }
    if (Engine::Object* button = Utilities::FindExtensions::FindChild(&root, ChestNames::kClaimButton)) {
        claimButton = button->GetComponent<Engine::UI::Button>();
    }
    if (Engine::UI::Button* button = claimButton.Get()) {
        button->onClick.AddListener([this] { ClaimRewards(); });
    } else {
        Engine::Logger::Error("UIChest: no part 'claimButton' with its Button");
    }
}

void UIChest::Prepare(ChestType type) {
    BindParts();
    chestType = type;
    SetActive(starChest.root, type == ChestType::StarChest);
    SetActive(levelChest.root, type == ChestType::LevelChest);
    // Both effects start hidden because they play on being enabled; switching them on later in
    // Opening is what starts them.
    for (Chest* chest : {&levelChest, &starChest}) {
        SetActive(chest->openingVFX, false);
        SetActive(chest->openedBlastVFX, false);
    }
    // Prepared as the panel loads, before it first shows: the runner starts the timeline now, and the
    // routine ends with the panel.
    Utilities::Coroutiner::Start(Opening(Engine::Ref<UIChest>(this)));
}

// Static and given a Ref, because the shared runner drives it and the panel may be destroyed
// during a wait. The panel is therefore tested again after every co_await, before it is touched.
// From the start, the lid opens at 0.5 s, the light comes at 1.0 s, the blast at 2.2 s, and the
// chest hides at 3.2 s.
Engine::Routine UIChest::Opening(Engine::Ref<UIChest> panel) {
    if (!panel) {
        co_return;
    }
    co_await Engine::WaitForSeconds(kOpenDelaySeconds);
    if (!panel) {
        co_return;
    }
    if (Engine::Object* model = panel->Current().model.Get()) {
        if (auto* animator = model->GetComponent<Engine::UI::Animator>()) {
            animator->SetTrigger(ChestModel::kOpenTrigger);
        }
    }
    // Called even when the model has no animator, so the claim does not depend on the lid
    // animation.
    panel->Reveal();
    co_await Engine::WaitForSeconds(kLightDelaySeconds);
    if (!panel) {
        co_return;
    }
    Play(ChestNames::kSoundOpening);
    SetActive(panel->Current().openingVFX, true);
    co_await Engine::WaitForSeconds(kBlastDelaySeconds);
    if (!panel) {
        co_return;
    }
    Play(ChestNames::kSoundOpened);
    SetActive(panel->Current().openedBlastVFX, true);
    // A ChestEffect blast starts fading at 0.28 s and takes 0.7 s, so it ends at 0.98 s, just
    // inside this wait.
    co_await Engine::WaitForSeconds(kHideDelaySeconds);
    if (panel) {
        SetActive(panel->Current().root, false);
    }
}

void UIChest::Reveal() {
    if (const std::optional<PendingChestReward>& pending = Player::ins().PendingChest) {
        currentReward = ChestClaim::ToReward(*pending, *DB::ins());
    } else {
        // Rolling here would give a chest nobody paid for: the card stays empty and the claim closes it.
        Engine::Logger::Error("UIChest: no chest reward is pending; the card shows nothing");
        currentReward = ChestReward();
    }
    // Set in the empty case too; otherwise ClaimRewards would keep returning early and the panel
    // could not be closed by its button.
    rolled = true;
    if (ChestRewards* card = chestRewards.Get()) {
        card->Prepare(currentReward, chestType);
    }
}

std::optional<UIChest::Granted> UIChest::GrantPending() {
    const std::optional<PendingChestReward> granted = ChestClaim::Claim();
    if (!granted) {
        return std::nullopt;
    }
    // The type comes from the granted reward, not from a panel, as this also runs for a chest left
    // unclaimed with no panel involved.
    Granted result{ChestClaim::TypeOf(*granted), ChestClaim::ToReward(*granted, *DB::ins())};
    if (claimReported) {
        claimReported(result.type, result.reward);
    }
    return result;
}

void UIChest::ClaimRewards() {
    Play(ChestNames::kSoundClaim);
    if (!rolled || claimed) {
        return;  // nothing revealed yet, or claimed before
    }
    // Set before the grant, so a second click, or a callback that leads back here, stops at the
    // check above.
    claimed = true;
    const std::optional<Granted> granted = GrantPending();
    if (!granted) {
        Engine::Logger::Warning("UIChest: the reward shown was granted before");
    }
    if (onClaimed) {
        // When the reward was granted elsewhere first, the listener is still called, with 0 coins,
        // and the panel still closes.
        onClaimed(chestType, granted ? granted->reward.coinAmount : 0);
    }
    Hide();
}
