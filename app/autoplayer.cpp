#include "app/autoplayer.h"

#include <iostream>

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "framework/scenes/fader.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_step.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/screens/screen_parts.h"
#include "gameplay/screens/ui_boosters.h"
#include "gameplay/screens/ui_end_game.h"
#include "gameplay/screens/ui_exit_game.h"
#include "gameplay/screens/ui_game.h"
#include "gameplay/session/game_manager.h"
#include "progress/chests/chest_opening.h"
#include "progress/chests/ui_chest.h"
#include "progress/menu/ui_main_menu.h"
#include "progress/minigame/mini_game_item.h"
#include "progress/minigame/ui_mini_game.h"
#include "progress/policy/ui_policy.h"

namespace {

// The shown screen of type T in the loaded scenes, or nullptr.
template <class T>
T* ShownScreen() {
    T* screen = Engine::SceneManager::FindObjectOfType<T>();
    return screen && !screen->Owner().IsDestroying() ? screen : nullptr;
}

// The shown object `name` below `root`, or nullptr.
const Engine::Object* ShownPart(Engine::Object& root, const char* name) {
    const Engine::Object* part = ScreenParts::FindNamed(root, name);
    return part && part->ActiveInHierarchy() && !part->IsDestroying() ? part : nullptr;
}

// What a player presses to end the tutorial step on screen: its element, the highlight or anywhere
// (the click-anywhere layer); nullptr when no step is showing or it ends by itself (a timer, an event).
const Engine::Object* TutorialStepPress() {
    using namespace Utilities::Tutorial;
    TutorialManager* manager = TutorialManager::ins();
    if (manager == nullptr) {
        return nullptr;
    }
    for (TutorialStep* step : Engine::SceneManager::FindObjectsOfType<TutorialStep>()) {
        if (!step->IsShowing()) {
            continue;
        }
        switch (step->trigger) {
            case TriggerType::ClickAnyWhere:
                return manager->_clickAnyWhere.Get();
            case TriggerType::ClickHighlight:
                return manager->_highlight.Get();
            case TriggerType::ButonClick:
                if (step->showScreen) {
                    return step->screenModule.screen.Get();
                }
                return step->uiElements.empty() ? nullptr : step->uiElements.front().Get();
            case TriggerType::Timer:
            case TriggerType::Condition:
                return nullptr;
        }
    }
    return nullptr;
}

}  // namespace

Autoplayer::Autoplayer(const Plan& p) : plan(p), race(static_cast<float>(p.delay)) {}

Autoplayer::Plan Autoplayer::PlanOf(const AppOptions& options) {
    Plan plan;
    plan.delay = options.autoplayDelay;
    plan.end = options.autoplayEnd;
    plan.idleRaces = options.autoplayIdleRaces;
    plan.exitAfter = options.autoplayExitAfter;
    return plan;
}

void Autoplayer::OnRaceEnded() {
    ++racesEnded;
    endPressed = false;
    playPressed = false;
    waited = 0.0;
}

void Autoplayer::BeforeFrame(const std::string& activeScene, double dt) {
    Engine::Input& input = Engine::Input::Main();
    if (releaseAt) {
        // The second half of a tap: nothing else happens in this frame.
        input.InjectPointerUp(*releaseAt);
        releaseAt.reset();
        return;
    }
    if (activeScene != scene) {
        if (scene == kGameScene) {
            race.hand.Cancel();  // never carry a held pointer into another scene
        }
        scene = activeScene;
        onScene = 0.0;
        menuPressed = false;
        menuBoostersPressed = false;
        waited = 0.0;
    }
    onScene += dt;
    if (leftRace || !failure.empty()) {
        return;  // the run is over for the autoplayer
    }
    if (scene == kGameScene) {
        GameFrame(dt);
        return;
    }
    if (onScene < plan.delay || Utilities::Fader::OverlayColour().a > 0.0f) {
        return;
    }
    MenuFrame(dt);
}

void Autoplayer::MenuFrame(double dt) {
    // A new player accepts the privacy policy before the menu comes.
    if (UIPolicy* policy = ShownScreen<UIPolicy>()) {
        if (!policy->Continued()) {
            Tap(ShownPart(policy->Owner(), "ContinueButton"));
        }
        return;
    }
    if (menuPressed) {
        // Booster selection from the menu: play with what it arms.
        if (UIBoosters* boosters = ShownScreen<UIBoosters>(); boosters && !menuBoostersPressed) {
            const Engine::Object* play = ShownPart(boosters->Owner(), "playButton");
            if (play && AfterReaction(dt) && Tap(play)) {
                menuBoostersPressed = true;
                waited = 0.0;
            }
        }
        return;
    }
    // The mini game the entry sequence opened: turn face-down cards until the triple.
    if (UIMiniGame* game = ShownScreen<UIMiniGame>()) {
        if (game->Finishing()) {
            return;
        }
        for (int k = 0; k < 9; ++k) {
            const Engine::Object* card =
                ShownPart(game->Owner(), ("MiniGameCard" + std::to_string(k)).c_str());
            const MiniGameItem* item = card ? card->GetComponent<MiniGameItem>() : nullptr;
            if (item && !item->isOpened) {
                if (AfterReaction(dt) && Tap(card)) {
                    waited = 0.0;
                }
                break;
            }
        }
        return;
    }
    UIMainMenu* home = ShownScreen<UIMainMenu>();
    if (!home || home->Busy()) {
        return;  // the entry sequence or a chest opening is under way
    }
    // A tutorial step on screen: press what it asks for, as a new player follows it.
    if (const Engine::Object* press = TutorialStepPress()) {
        if (AfterReaction(dt) && Tap(press)) {
            waited = 0.0;
            // The step that asks for the play button also starts the game.
            menuPressed = home->playButton && press == &home->playButton->Owner();
        }
        return;
    }
    // An opened chest: claim it once the reward card shows its button.
    if (UIChest* chest = ShownScreen<UIChest>()) {
        const Engine::Object* claim = ShownPart(chest->Owner(), "claimButton");
        if (claim && AfterReaction(dt) && Tap(claim)) {
            waited = 0.0;
        }
        return;
    }
    const Engine::Object* next = nullptr;
    // The first visit goes straight to the race; back from one, the full chests are opened first.
    const bool backFromRace = racesEnded > 0;
    if (backFromRace && ChestOpening::IsFull(ChestType::LevelChest)) {
        next = home->levelChestButton ? &home->levelChestButton->Owner() : nullptr;
    } else if (backFromRace && ChestOpening::IsFull(ChestType::StarChest)) {
        next = home->starChestButton ? &home->starChestButton->Owner() : nullptr;
    } else {
        next = home->playButton ? &home->playButton->Owner() : nullptr;
    }
    if (next && AfterReaction(dt) && Tap(next)) {
        waited = 0.0;
        menuPressed = next == (home->playButton ? &home->playButton->Owner() : nullptr);
    }
}

bool Autoplayer::AfterReaction(double dt) {
    waited += dt;
    return waited >= plan.delay;
}

void Autoplayer::GameFrame(double dt) {
    // Leaving: the race screen's exit button, then "Leave" on the confirmation.
    if (exitPressed) {
        if (UIExitGame* confirm = ShownScreen<UIExitGame>()) {
            if (AfterReaction(dt) && Tap(ShownPart(confirm->Owner(), "LeaveButton"))) {
                leftRace = true;
                const LevelManager* level = LevelManager::ins();
                const PlayerManager* player = PlayerManager::ins();
                leftLevel = level ? level->currentLevel.GetIdNumber() : 0;
                leftScore = player ? player->gameScore : 0;
            }
        }
        return;
    }
    UIGame* raceScreen = ShownScreen<UIGame>();
    const GameManager* game = GameManager::ins();
    // The first race, from the frame its race screen opens until its end is decided.
    const bool firstRaceRunning = raceScreen && racesEnded == 0 && !(game && game->gameEnding);
    if (firstRaceRunning && plan.exitAfter) {
        raceScreenSeconds += dt;
        if (raceScreenSeconds >= *plan.exitAfter) {
            if (race.hand.Busy()) {
                // Lets go of a carried cube first, a frame before the press, as a finger leaving the
                // pile would.
                race.hand.Cancel();
                return;
            }
            if (Tap(ShownPart(raceScreen->Owner(), "ExitButton"))) {
                exitPressed = true;
                waited = 0.0;
            }
            return;
        }
    }

    // Between races: the chosen end screen button once it is revealed, then play on booster selection.
    if (UIEndGame* end = ShownScreen<UIEndGame>(); end && end->prepared && !endPressed) {
        if (!AfterReaction(dt)) {
            return;
        }
        const char* button = plan.end == AutoplayEnd::Home     ? "homeButton"
                             : plan.end == AutoplayEnd::Replay ? "restartLevelButton"
                                                               : "nextLevelButton";
        const Engine::Object* control = ShownPart(end->Owner(), button);
        if (!control && plan.end == AutoplayEnd::Next) {
            // A lost race has no next level: play it again, as a player going on would.
            control = ShownPart(end->Owner(), "restartLevelButton");
            if (control && !toldReplayForNext) {
                toldReplayForNext = true;
                std::cerr << "wordrace: the end screen offers no next button after a loss; the autoplayer "
                             "presses replay there\n";
            }
        }
        if (!control) {
            failure = std::string("the end screen offers no ") + AutoplayEndName(plan.end) + " button";
            return;
        }
        if (Tap(control)) {
            endPressed = true;
            waited = 0.0;
        }
        return;
    }
    if (endPressed && !playPressed) {
        if (UIBoosters* boosters = ShownScreen<UIBoosters>()) {
            const Engine::Object* play = ShownPart(boosters->Owner(), "playButton");
            if (play && AfterReaction(dt) && Tap(play)) {
                playPressed = true;
                waited = 0.0;
            }
            return;
        }
    }
    if (racesEnded >= plan.idleRaces) {
        race.BeforeFrame(static_cast<float>(dt));
    }
}

std::optional<glm::vec2> Autoplayer::TapPoint(const Engine::Object& control) {
    const auto rect = Engine::UI::UISystem::ScreenRect(control);
    if (!rect) {
        return std::nullopt;
    }
    // Where a finger would press: the middle of the control as it is laid out now.
    const glm::vec2 point{rect->x + rect->width / 2, rect->y + rect->height / 2};
    // A panel fading in over it, or any other cover, takes the press instead: wait for it.
    const Engine::UI::Graphic* hit = Engine::UI::UISystem::Raycast(point);
    if (!hit || !(&hit->Owner() == &control || hit->Owner().IsChildOf(control))) {
        return std::nullopt;
    }
    return point;
}

bool Autoplayer::Tap(const Engine::Object* control) {
    // With the input switched off (a menu sequence running) a press would be lost.
    if (!control || Engine::UI::EventSystem::Current() == nullptr) {
        return false;
    }
    const std::optional<glm::vec2> point = TapPoint(*control);
    if (!point) {
        return false;
    }
    Engine::Input::Main().InjectPointerDown(*point);
    releaseAt = point;
    return true;
}
