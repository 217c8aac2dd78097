/*
 * Gates the boosters, starts each as a coroutine and plays the tutorial prompts. Booster starts
 * are refused according to flags held here and in RaceState, which ResetPlayer returns to idle.
 * The prompts are nested coroutines: TutorialHintRoutine awaits the hand demonstration, then the
 * flashes. Since objects can vanish during a wait, they hold Refs and fetch the level manager
 * again afterwards.
 */
#include "gameplay/player/player_manager.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/object_tweens.h"
#include "gameplay/boosters/booster_moves.h"
#include "gameplay/boosters/clue_booster.h"
#include "gameplay/boosters/hindsight_booster.h"
#include "gameplay/boosters/new_word_booster.h"
#include "gameplay/boosters/radar_booster.h"
#include "gameplay/boosters/swap_booster.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/session/race_links.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"

namespace {
using Moves = BoosterMoves;
}  // namespace

void PlayerManager::Awake() {
    RaceLinks::player = this;
}

void PlayerManager::OnDestroy() {
    // Clears the link only while it still points here, so a manager that registered later keeps
    // its own.
    if (RaceLinks::player == this) {
        RaceLinks::player = nullptr;
    }
}

void PlayerManager::ResetPlayer() {
    race.ResetPlayer();
    // race.ResetPlayer clears only the tallies, so the clue flag, which usingHint refers to, is
    // cleared separately.
    race.clueShowing = false;
    usingTutorialHint = false;
    usingHindsight = false;
    usingNewWord = false;
    usingRadar = false;
    usingSwap = false;
    recurseSwap = false;
    // A stopped routine never reaches its own last line, so the usingTutorialHint reset above is
    // what lets boosters start again.
    if (tutorialHintRoutine.IsRunning()) {
        StopCoroutine(tutorialHintRoutine);
    }
    tutorialHintRoutine = {};
}

bool PlayerManager::GameEnding() {
    // Two flags cover the end: endingGame is set by the last letter and dropped by FinishClosing,
    // gameEnding is set by an accepted ReportEnd and dropped by EndHandled.
    const RaceState& race = RaceState::Current();
    return race.gameEnding || race.endingGame;
}

bool PlayerManager::ExclusiveBoosterFree() const {
    return !usingRadar && !usingHint && !usingSwap && !usingTutorialHint && !GameEnding();
}

// ---- starting the boosters

void PlayerManager::UseBooster(TokenType type) {
    switch (type) {
        case TokenType::Clue:
            UseHint();
            break;
        case TokenType::Swap:
            UseSwap();
            break;
        case TokenType::Hindsight:
            UseHindsight();
            break;
        case TokenType::NewWord:
            UseNewWord();
            break;
        case TokenType::Radar:
            UseRadar();
            break;
    }
}

void PlayerManager::UseHint() {
    const SettingsManager* settings = SettingsManager::ins();
    if (!ExclusiveBoosterFree() || !settings || settings->hintToken <= 0) {
        return;
    }
    StartCoroutine(ClueBooster::Run());
}

void PlayerManager::UseSwap() {
    const SettingsManager* settings = SettingsManager::ins();
    if (!ExclusiveBoosterFree() || !settings || settings->swapToken <= 0) {
        return;
    }
    StartCoroutine(SwapBooster::Run(*this, usingSwap, recurseSwap));
}

void PlayerManager::UseRadar() {
    const SettingsManager* settings = SettingsManager::ins();
    if (!ExclusiveBoosterFree() || !settings || settings->radarToken <= 0) {
        return;
    }
    StartCoroutine(RadarBooster::Run(usingRadar));
}

void PlayerManager::UseHindsight() {
    // A running clue, swap or radar doesn't block this one; the count is read from the player
    // profile rather than from SettingsManager.
    if (usingHindsight || usingTutorialHint || GameEnding() || Player::ins().Tokens.hindsightToken <= 0) {
        return;
    }
    StartCoroutine(HindsightBooster::Run(*this, usingHindsight, pulse, HindsightBooster::kStepSeconds));
}

void PlayerManager::UseNewWord() {
    if (usingNewWord || usingTutorialHint || GameEnding() || Player::ins().Tokens.newWordToken <= 0) {
        return;
    }
    StartCoroutine(NewWordBooster::Run(*this, usingNewWord, pulse));
}

// ---- highlighting

Letter* PlayerManager::GetNextLetterInScene() const {
    return Moves::NextLetterInScene();
}

// The Ref is taken by value, so the coroutine's own copy lasts through the wait. A delayTime of
// 1.0 passes 0.5 to the pulse, waits the full second, then restores the pulse before the outline
// goes off.
Engine::Routine PlayerManager::FlashLetterRoutine(Engine::Ref<Letter> letterInScene, float delayTime) {
    if (!letterInScene) {
        co_return;
    }
    Moves::SetOutline(letterInScene.Get(), true);
    pulse.Pulse(*this, 1, delayTime / 2.0f);
    co_await Engine::WaitForSeconds(delayTime);
    pulse.Restore();
    Moves::SetOutline(letterInScene.Get(), false);
}

// ---- tutorial prompts

void PlayerManager::TutorialHint(bool showHand) {
    // The handle is kept so that ResetPlayer can stop the prompt partway.
    tutorialHintRoutine = StartCoroutine(TutorialHintRoutine(showHand));
}

void PlayerManager::UseHintTutorial() {
    StartCoroutine(UseHintTutorialRoutine());
}

Engine::Routine PlayerManager::TutorialHintRoutine(bool showHand) {
    usingTutorialHint = true;
    Engine::Ref<Letter> first = GetNextLetterInScene();
    const LevelManager* level = LevelManager::ins();
    // The hand's demonstration needs the hand; a scene without one gets the prompt without it.
    if (showHand && level && level->tutorialHandGO) {
        co_await HandGrabAndMoveRoutine(first);
    } else {
        RaceLinks::StartGrabbing();
    }
    co_await Engine::WaitForSeconds(1.0);

    constexpr int kFlashes = 3;
    for (int flash = 0; flash < kFlashes; ++flash) {
        level = LevelManager::ins();
        // Read before the flash, so a letter placed during the flash already counts and the wait
        // below ends at once.
        const int placedAt = level ? level->currentLetterIndex : 0;
        Engine::Ref<Letter> next = GetNextLetterInScene();
        co_await FlashLetterRoutine(next, 1.0f);
        if (flash + 1 < kFlashes) {
            // The wait ends on a changed index, including the fall back to 0 at a word's end.
            // There are three flashes but two such waits; the last flash goes straight to the
            // closing pause.
            while (LevelManager::ins() && LevelManager::ins()->currentLetterIndex == placedAt) {
                co_await Engine::NextFrame();
            }
        }
        co_await Engine::WaitForSeconds(1.0);
    }
    usingTutorialHint = false;
}

// Grabbing is switched off only once there is a cube to show, and both ways out switch it on
// again.
Engine::Routine PlayerManager::HandGrabAndMoveRoutine(Engine::Ref<Letter> toGrabLetter) {
    co_await Engine::WaitForSeconds(1.0);
    co_await FlashLetterRoutine(toGrabLetter, 1.0f);
    if (!toGrabLetter) {
        // No cube to show: leave the player to it rather than with grabbing off.
        RaceLinks::StartGrabbing();
        co_return;
    }
    RaceLinks::StopGrabbing();

    LevelManager* level = LevelManager::ins();
    Engine::Ref<Engine::Object> hand = level ? level->tutorialHandGO : Engine::Ref<Engine::Object>();
    if (hand) {
        // The two offsets add up to (0.6, 1.0, -2.3) from the cube.
        hand->SetPosition(toGrabLetter->Owner().Position() + glm::vec3(0.0f, 1.0f, 0.0f) +
                          glm::vec3(0.6f, 0.0f, -2.3f));
        hand->SetActive(true);  // its animator plays the hand's entry animation
    }
    co_await Engine::WaitForSeconds(1.5);

    Engine::TweenHandle move;
    level = LevelManager::ins();
    glm::vec3 slot{0.0f};
    if (toGrabLetter && level && Moves::SlotPosition(level->currentLetterIndex, slot)) {
        Moves::SetTrigger(toGrabLetter.Get(), true);
        if (hand) {
            // Hand and cube get the same duration and so travel together, the hand to slot + (0.6,
            // 4.0, -3.82) and the cube to 3 above the slot.
            Engine::ObjectTweens::Move(
                *hand, slot + glm::vec3(0.0f, 4.0f, 0.0f) + glm::vec3(0.6f, 0.0f, -3.82f), kHandMoveSeconds);
        }
        if (RaceLinks::grabber) {
            RaceLinks::grabber->Grab(toGrabLetter.Get(), true);
        }
        Engine::Object& cube = toGrabLetter->Owner();
        move = Engine::ObjectTweens::Move(cube, slot + glm::vec3(0.0f, 3.0f, 0.0f), kHandMoveSeconds);
        Moves::StopWhenPlaced(move, toGrabLetter);
        Engine::TweenHandle turn = Engine::ObjectTweens::LocalRotate(
            cube, glm::quat(glm::radians(level->defaultLetterRotation)), kHandMoveSeconds);
        Moves::StopWhenPlaced(turn, toGrabLetter);
    }
    // It passes the detector on the way and the letter check places it.
    while (toGrabLetter && !toGrabLetter->used) {
        co_await Engine::NextFrame();
    }
    // The wait above also ends when the ref empties, so this cleanup runs for a vanished cube as
    // well.
    move.Kill();
    Moves::ClearGrabber();
    Moves::SetTrigger(toGrabLetter.Get(), false);
    if (hand) {
        hand->SetActive(false);
    }
    RaceLinks::StartGrabbing();
}

Engine::Routine PlayerManager::UseHintTutorialRoutine() {
    while (!RaceLinks::screen) {
        co_await Engine::NextFrame();
    }
    co_await Engine::WaitForSeconds(1.0);
    LevelManager* level = LevelManager::ins();
    Engine::Ref<Engine::Object> hand = level ? level->tutorialHandGO : Engine::Ref<Engine::Object>();
    // Checked again because the screen may have gone during the one-second wait.
    Engine::Object* button = RaceLinks::screen ? RaceLinks::screen->SwapSkillButtonObject() : nullptr;
    if (!hand || !button) {
        co_return;
    }
    // The parent comes first: position and turn are local, so they count from the button.
    hand->SetParent(button, false);
    hand->localPosition = kSwapPointerPosition;
    hand->SetLocalEulerAngles(kSwapPointerRotation);
    hand->SetActive(true);
    co_await Engine::WaitForSeconds(2.5);
    if (hand) {
        // This is the level's own hand, not a copy, so it is detached from the button and its pose
        // cleared. glm's quaternion takes w first, so (1, 0, 0, 0) is no rotation.
        hand->SetParent(nullptr, false);
        hand->localPosition = glm::vec3(0.0f);
        hand->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        hand->SetActive(false);
    }
}
