#include "progress/minigame/ui_mini_game_won.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/localization/localization.h"
#include "engine/localization/text_case.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/find_extensions.h"
#include "progress/minigame/mini_game_names.h"
#include "progress/minigame/ui_mini_game.h"

void UIMiniGameWon::BindParts() {
    if (partsBound) {
        return;
    }
    partsBound = true;
    using Utilities::FindExtensions;
    if (Engine::Object* plane = FindExtensions::FindChild(&Owner(), MiniGameNames::kPlane)) {
        rewardItemPlaneRenderer = plane->GetComponent<Engine::UI::Image>();
    }
    if (Engine::Object* name = FindExtensions::FindChild(&Owner(), MiniGameNames::kName)) {
        rewardItemNameText = name->GetComponent<Engine::UI::Text>();
    }
}

void UIMiniGameWon::Init(const std::shared_ptr<const AssetUsableItem>& rewardItem, UIMiniGame& panel) {
    BindParts();
    game = Engine::Ref<UIMiniGame>(&panel);
    if (!rewardItem) {
        return;
    }
    if (Engine::UI::Image* plane = rewardItemPlaneRenderer.Get()) {
        plane->sprite = rewardItem->itemSprite;
    }
    if (Engine::UI::Text* name = rewardItemNameText.Get()) {
        name->SetText(Engine::TextCase::ToUpperInvariant(
            Engine::Localization::Main().Get(TokenTypeName(rewardItem->tokenType))));
    }
}

void UIMiniGameWon::OnEnable() {
    turn = 0.0f;
    StartCoroutine(CloseRoutine(Engine::Ref<UIMiniGameWon>(this)));
}

Engine::Routine UIMiniGameWon::CloseRoutine(Engine::Ref<UIMiniGameWon> won) {
    co_await Engine::WaitForSeconds(kCloseSeconds);
    if (won && won->game) {
        won->game->Close();
    }
}

// The plane turns about its upright axis: seen from the front its width follows the cosine of the
// angle, and its back (the second half of the turn) shows the same face mirrored.
void UIMiniGameWon::Update() {
    Engine::UI::Image* plane = rewardItemPlaneRenderer.Get();
    if (!plane) {
        return;
    }
    turn = std::fmod(turn + Engine::Time::DeltaTime() / kTurnSeconds, 1.0f);
    const float width = std::cos(turn * 2.0f * 3.14159265f);
    // Never quite edge-on, so the plane keeps a sliver on screen as it turns.
    const float shown = std::copysign(std::max(std::abs(width), 0.04f), width);
    plane->Owner().localScale.x = shown;
}
