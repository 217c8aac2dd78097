/*
 * Spells the current word by spawning a cube above each slot and lowering it past the detector,
 * one every half second. The level's currentLetterIndex, advanced elsewhere, says which letter is
 * due. When a word change is seen, the routine starts itself again on `host` for the next word;
 * recurseSwap carries that fact across and keeps the token from being spent twice. Only the run
 * that sees no word change gives taps and grabbing back and clears usingSwap.
 */
#include "gameplay/boosters/swap_booster.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/object_tweens.h"
#include "engine/core/random.h"
#include "gameplay/boosters/booster_moves.h"
#include "gameplay/bot/bot_player.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/session/race_links.h"
#include "gameplay/timer/game_timer.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"

Engine::Routine SwapBooster::Run(Engine::Component& host, bool& usingSwap, bool& recurseSwap) {
    usingSwap = true;
    co_await BoosterMoves::WaitForTheWord();
    if (RaceLinks::panels) {
        RaceLinks::panels->SetEventSystemEnabled(false);
    }
    if (GameTimer* timer = GameTimer::ins()) {
        timer->StopGameTimer();
    }
    if (BotPlayer* bot = BotPlayer::ins()) {
        bot->StopBot();
    }
    RaceLinks::StopGrabbing();
    LevelManager* level = LevelManager::ins();
    // Read after the word change has played out and kept for the whole run; a new word gets its
    // own run.
    const std::string word = level ? level->GetCurrentWord() : std::string();

    if (!recurseSwap) {
        if (SettingsManager* settings = SettingsManager::ins()) {
            settings->swapToken = 0;
        }
        if (RaceLinks::screen) {
            RaceLinks::screen->UpdateSwapSkillUI();
        }
        if (!Player::ins().hasInfSkip) {
            Player::ins().Tokens.UseSwapToken(1);
        }
    }
    // Used up here, so that it can only be set again by a word change seen in this run.
    recurseSwap = false;

    const int start = level ? level->currentLetterIndex : 0;
    // `i` only counts the passes: a 5-letter word at index 2 gets 3 of them. The letter itself
    // comes from the level, so one that missed the detector is tried again on the next pass.
    for (int i = start; i < static_cast<int>(word.size()); ++i) {
        level = LevelManager::ins();
        if (!level || level->currentLetterIndex < 0 ||
            level->currentLetterIndex >= static_cast<int>(word.size())) {
            break;
        }
        const int index = level->currentLetterIndex;
        glm::vec3 slot{0.0f};
        const LetterTemplate* source = level->FindTemplate(word[static_cast<std::size_t>(index)]);
        // The slot is looked up before the spawn, so no cube is created without a place to go.
        Letter* spawned = source && BoosterMoves::SlotPosition(index, slot) ? source->Instantiate() : nullptr;
        Engine::Ref<Letter> cube = spawned;
        if (spawned) {
            Engine::Object& object = spawned->Owner();
            // Starts 4 units above the slot and reaches it in one step of 0.5 seconds.
            object.SetPosition(slot + glm::vec3(0.0f, kRise, 0.0f));
            object.SetRotation(Engine::Random::Default().Rotation());
            if (RaceLinks::grabber) {
                RaceLinks::grabber->Grab(spawned, true);
            }
            BoosterMoves::SetTrigger(spawned, true);
            spawned->SetKinematic(true);  // carried: the tween moves it, not gravity
            level->spawnedAllLetters.push_back(cube);
            Engine::TweenHandle move = Engine::ObjectTweens::Move(object, slot, kStepSeconds);
            BoosterMoves::StopWhenPlaced(move, cube);
            Engine::TweenHandle turn = Engine::ObjectTweens::LocalRotate(
                object, glm::quat(glm::radians(level->defaultLetterRotation)), kStepSeconds);
            BoosterMoves::StopWhenPlaced(turn, cube);
        }
        // On its way the cube passes the detector and the letter check places it.
        co_await Engine::WaitForSeconds(kStepSeconds);
        // Asked through the reference, not `spawned`: the cube may have been destroyed during the
        // wait.
        if (Letter* carried = cube.Get()) {
            // The grabber is cleared only if it still holds this cube, so another selection is
            // left alone.
            if (RaceLinks::grabber && RaceLinks::grabber->SelectedLetter() == carried) {
                BoosterMoves::ClearGrabber();
            }
            BoosterMoves::SetTrigger(carried, false);
            if (!carried->used) {
                carried->SetKinematic(false);  // missed the detector: back into the pile
            }
        }
        // Waits out the change and notes that it happened; the manager is looked up again each
        // frame because the level may end here.
        while (LevelManager::ins() && LevelManager::ins()->nextingWord) {
            recurseSwap = true;
            co_await Engine::NextFrame();
        }
    }

    if (recurseSwap) {
        // The word is complete and the next one has begun: spell it too, without paying again.
        host.StartCoroutine(Run(host, usingSwap, recurseSwap));
        co_return;
    }
    if (RaceLinks::panels) {
        RaceLinks::panels->SetEventSystemEnabled(true);
    }
    RaceLinks::StartGrabbing();
    usingSwap = false;
}
