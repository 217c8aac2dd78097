/*
 * Runs booster selection on local copies of the profile's token counts, so arming a booster moves
 * a token from the copy to its selected flag and leaves the profile alone. Prepare fills the
 * copies and draws the buttons, a press goes through Toggle and then an Update method, and
 * PlayButtonClick hands the armed flags to the settings manager. PlayRoutine then passes the kept
 * request to the race panels, or loads the game scene when there is none.
 */
#include "gameplay/screens/ui_boosters.h"

#include "engine/localization/localization.h"
#include "engine/localization/text_case.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/scenes/scene_loader.h"
#include "framework/tasks/coroutiner.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/screen_parts.h"
#include "gameplay/session/race_links.h"
#include "gameplay/session/race_names.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"

namespace {

constexpr const char* kPanel = RaceNames::Panels::Boosters;

}  // namespace

void UIBoosters::Awake() {
    UIElement::Awake();
    BindParts();
}

// Panels are prepared as soon as they load, which can be before their first activation.
void UIBoosters::BindParts() {
    if (partsBound) {
        return;
    }
    // Set first, so missing parts are logged once and not again on the next call.
    partsBound = true;
    Engine::Object& root = Owner();
    hintSkillButton = ScreenParts::Find<SkillButton>(root, kPanel, "hintSkillButton");
    swapSkillButton = ScreenParts::Find<SkillButton>(root, kPanel, "swapSkillButton");
    radarSkillButton = ScreenParts::Find<SkillButton>(root, kPanel, "radarSkillButton");
    playButton = ScreenParts::Find<Engine::UI::Button>(root, kPanel, "playButton");
    currentLevelText = ScreenParts::Find<Engine::UI::Text>(root, kPanel, "currentLevelText");
}

void UIBoosters::OnEnable() {
    UIElement::OnEnable();
    // Listeners stay attached while the panel is hidden. Without this flag a second showing would
    // add them again, and one press would arm a booster and disarm it at once.
    if (bound) {
        return;
    }
    bound = true;
    if (playButton) {
        playButton->onClick.AddListener([this] { PlayButtonClick(); });
    }
    auto bind = [](const Engine::Ref<SkillButton>& skill, std::function<void()> action) {
        if (!skill) {
            return;
        }
        // The panel becomes active before its buttons wake: they find their parts now.
        skill->BindParts();
        if (skill->button) {
            skill->button->onClick.AddListener(std::move(action));
        }
    };
    bind(hintSkillButton, [this] { SelectHint(); });
    bind(swapSkillButton, [this] { SelectSwap(); });
    bind(radarSkillButton, [this] { SelectRadar(); });
}

// The request is kept only with `setGameParameters`; when that is false, `parameters` still
// decides the level drawn, but Play uses whatever was kept before. The routine gets a Ref because
// the panel may be gone once the delay has passed.
void UIBoosters::Prepare(float delay, std::optional<GameParameters> parameters, bool setGameParameters) {
    BindParts();
    if (setGameParameters) {
        gameParameters = parameters;
    }
    Utilities::Coroutiner::Start(PrepareRoutine(Engine::Ref<UIBoosters>(this), delay, parameters));
}

Engine::Routine UIBoosters::PrepareRoutine(Engine::Ref<UIBoosters> panel, float delay,
                                           std::optional<GameParameters> parameters) {
    if (delay > 0.0f) {
        co_await Engine::WaitForSeconds(delay);
    }
    if (!panel) {
        co_return;
    }
    // Without a request the profile's level is shown, and the free swap below is tested against it
    // too.
    panel->level = parameters ? parameters->levelNumber : Player::GetLevel();
    if (panel->currentLevelText) {
        panel->currentLevelText->SetText(
            Engine::TextCase::ToUpperInvariant(Engine::Localization::Main().Get(RaceNames::Terms::Level)) +
            " " + std::to_string(panel->level));
    }
    const PlayerTokens& tokens = Player::ins().Tokens;
    panel->hintToken = tokens.hintToken;
    panel->swapToken = tokens.swapToken;
    panel->radarToken = tokens.radarToken;
    // The flags are cleared together with the reload of the counts: one left set would, on the
    // next press, give back a token that the fresh copy never lost.
    panel->hintSelected = panel->swapSelected = panel->radarSelected = false;
    for (SkillButton* button :
         {panel->hintSkillButton.Get(), panel->swapSkillButton.Get(), panel->radarSkillButton.Get()}) {
        if (button) {
            button->SetBgActive(false);
        }
    }
    panel->UpdateHintSkillUI();
    panel->UpdateSwapSkillUI();
    panel->UpdateRadarSkillUI();
    // The swap is armed through the ordinary toggle, so it still takes a token: with 1 the count
    // drops to 0 and the button turns active, with 0 nothing is armed.
    if (panel->level == kFreeSwapLevel) {
        panel->SelectSwap();
    }
}

// Count and armed flag move together: from 2 tokens, one press leaves 1 and armed, the next gives
// 2 and disarmed. At 0 and disarmed a press changes nothing. Only the background is redrawn here,
// so the caller has to refresh the count badge afterwards.
void UIBoosters::Toggle(bool& selected, int& count, SkillButton* button) {
    if (selected) {
        count += 1;
        selected = false;
        if (button) {
            button->SetBgActive(false);
        }
        return;
    }
    if (count <= 0) {
        return;
    }
    count -= 1;
    selected = true;
    if (button) {
        button->SetBgActive(true);
    }
}

void UIBoosters::SelectHint() {
    Toggle(hintSelected, hintToken, hintSkillButton.Get());
    UpdateHintSkillUI();
}

void UIBoosters::SelectSwap() {
    // The swap given on reaching level 3 stays armed there.
    if (!(swapSelected && level == kFreeSwapLevel)) {
        Toggle(swapSelected, swapToken, swapSkillButton.Get());
    }
    UpdateSwapSkillUI();
}

void UIBoosters::SelectRadar() {
    Toggle(radarSelected, radarToken, radarSkillButton.Get());
    UpdateRadarSkillUI();
}

// Draws the local count, so an armed clue already shows one fewer than the profile holds.
void UIBoosters::UpdateHintSkillUI() {
    SkillButton* button = hintSkillButton.Get();
    if (!button) {
        return;
    }
    // The unlimited badge takes the place of the count badge.
    if (Player::ins().hasInfiniteClue) {
        button->SetShown(true);
        button->SetInfo(false, hintToken);
        button->SetInfinite(true);
        return;
    }
    if (hintToken <= 0) {
        button->SetInfo(true, hintToken);
    } else {
        button->SetShown(true);
        button->SetInfo(hintToken > 0, hintToken);
    }
    button->SetInfinite(false);
}

void UIBoosters::UpdateSwapSkillUI() {
    SkillButton* button = swapSkillButton.Get();
    if (!button) {
        return;
    }
    if (Player::ins().hasInfSkip) {
        button->SetShown(true);
        button->SetInfo(false, swapToken);
        button->SetInfinite(true);
        return;
    }
    if (swapToken <= 0) {
        button->SetInfo(true, swapToken);
    } else {
        button->SetShown(true);
        button->SetInfo(true, swapToken);
    }
}

void UIBoosters::UpdateRadarSkillUI() {
    SkillButton* button = radarSkillButton.Get();
    if (!button) {
        return;
    }
    if (radarToken <= 0) {
        button->SetInfo(true, radarToken);
    } else {
        button->SetShown(true);
        button->SetInfo(true, radarToken);
    }
}

void UIBoosters::PlayButtonClick() {
    // The flag stays set until PlayRoutine has finished its wait, so further presses can't rewrite
    // the settings or start a second routine.
    if (playing) {
        return;
    }
    if (SettingsManager* settings = SettingsManager::ins()) {
        // These are the boosters armed for the coming game, not the tokens left: with the clue
        // armed and 4 remaining, hintToken becomes 1. Unarmed ones are written as 0, which clears
        // an earlier choice.
        settings->hintToken = hintSelected ? 1 : 0;
        settings->swapToken = swapSelected ? 1 : 0;
        settings->radarToken = radarSelected ? 1 : 0;
    } else {
        Engine::Logger::Error("UIBoosters: no settings manager to hand the armed boosters to");
    }
    playing = true;
    StartCoroutine(PlayRoutine(Engine::Ref<UIBoosters>(this)));
}

Engine::Routine UIBoosters::PlayRoutine(Engine::Ref<UIBoosters> panel) {
    if (panel->playButton) {
        panel->playButton->SetInteractable(false);
    }
    co_await Engine::WaitForSeconds(kPlayWaitSeconds);
    // The panel can be released during the wait, so the Ref is tested before its members are used.
    if (!panel) {
        co_return;
    }
    if (panel->playButton) {
        // The button and the flag are restored before moving on, so the panel works again if it is
        // shown later.
        panel->playButton->SetInteractable(true);
    }
    panel->playing = false;
    // Copied out of the panel, so the request stays valid even if the calls below lead to the
    // panel's release.
    const std::optional<GameParameters> parameters = panel->gameParameters;
    if (!parameters) {
        const SettingsManager* settings = SettingsManager::ins();
        // With no settings manager, the scene name comes from a default-built GameSettings.
        Utilities::SceneLoader::Load(settings ? settings->gameSettings.sceneGame : GameSettings().sceneGame);
        co_return;
    }
    if (LevelManager* level = LevelManager::ins()) {
        ScreenParts::SetActive(level->blackout.Get(), false);
    }
    if (!RaceLinks::panels) {
        Engine::Logger::Error("UIBoosters: no race panels to start level " +
                              std::to_string(parameters->levelNumber) + " with");
        co_return;
    }
    RaceLinks::panels->ShowStartGame(*parameters);
}
