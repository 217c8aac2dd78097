#include "gameplay/screens/ui_exit_game.h"

#include "engine/ui/button.h"
#include "framework/scenes/scene_loader.h"
#include "gameplay/bot/bot_player.h"
#include "gameplay/screens/screen_parts.h"
#include "gameplay/session/race_pause.h"
#include "gameplay/timer/game_timer.h"
#include "progress/settings/settings_manager.h"

void UIExitGame::Awake() {
    UIElement::Awake();
    BindParts();
}

void UIExitGame::OnEnable() {
    UIElement::OnEnable();
    RacePause::Pause();
}

void UIExitGame::Hide() {
    // Staying: the race goes on at once, while the panel animates away.
    RacePause::Resume();
    UIElement::Hide();
}

void UIExitGame::OnDisable() {
    RacePause::Resume();
    UIElement::OnDisable();
}

void UIExitGame::OnDestroy() {
    RacePause::Resume();
    UIElement::OnDestroy();
}

// Panels are prepared as soon as they load, which can be before their first activation.
void UIExitGame::BindParts() {
    if (partsBound) {
        return;
    }
    partsBound = true;
    if (auto* yes = ScreenParts::Find<Engine::UI::Button>(Owner(), kPanelName, "LeaveButton")) {
        yes->onClick.AddListener([this] { ExitGame(); });
    }
    if (auto* no = ScreenParts::Find<Engine::UI::Button>(Owner(), kPanelName, "StayButton")) {
        no->onClick.AddListener([this] { Hide(); });
    }
}

void UIExitGame::ExitGame() {
    // A second tap while the fade runs would queue the same load again.
    if (exiting) {
        return;
    }
    exiting = true;
    // The fade to the menu runs on game time: the race is dropped (no bot win, no time-up while it
    // fades), then time runs again.
    if (BotPlayer* bot = BotPlayer::ins()) {
        bot->StopBot();
    }
    if (GameTimer* timer = GameTimer::ins()) {
        timer->StopGameTimer();
    }
    RacePause::Resume();
    const SettingsManager* settings = SettingsManager::ins();
    Utilities::SceneLoader::Load(settings ? settings->gameSettings.sceneMenu : GameSettings().sceneMenu);
}
