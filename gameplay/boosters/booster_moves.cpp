/*
 * Gives the boosters small shared steps that do nothing, or return false or nullptr, when a
 * singleton, link, cube or collider is missing. They keep no state of their own: the level
 * manager, word canvas and race links are looked up on each call, so a booster can call them again
 * after a wait.
 */
#include "gameplay/boosters/booster_moves.h"

#include "engine/physics/box_collider.h"
#include "gameplay/bot/bot_player.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/session/race_links.h"
#include "gameplay/word/letter.h"
#include "gameplay/word/word_canvas.h"

// Only raises a flag; the bot's routine reads it after its letter wait, so two calls before that
// still cost one pause.
void BoosterMoves::PauseBot() {
    if (BotPlayer* bot = BotPlayer::ins()) {
        bot->pauseBot = true;
    }
}

void BoosterMoves::SetOutline(Letter* letter, bool on) {
    if (letter && RaceLinks::outlines) {
        RaceLinks::outlines->SetOutline(letter, on);
    }
}

void BoosterMoves::SetTrigger(Letter* letter, bool trigger) {
    if (Engine::BoxCollider* collider = letter ? letter->Collider() : nullptr) {
        collider->SetTrigger(trigger);
    }
}

void BoosterMoves::ClearGrabber() {
    if (RaceLinks::grabber) {
        RaceLinks::grabber->Clear();
    }
}

// `out` is written only on success. With 5 slots, indexes 0 to 4 pass the range check, and a slot
// whose item is gone still gives false.
bool BoosterMoves::SlotPosition(int index, glm::vec3& out) {
    const WordCanvas* canvas = WordCanvas::ins();
    if (!canvas || index < 0 || index >= static_cast<int>(canvas->spawnedLetterItems.size())) {
        return false;
    }
    const LetterItem* slot = canvas->spawnedLetterItems[static_cast<std::size_t>(index)].Get();
    if (!slot) {
        return false;
    }
    out = slot->Owner().Position();
    return true;
}

void BoosterMoves::StopWhenPlaced(Engine::TweenHandle& handle, const Engine::Ref<Letter>& letter) {
    // The test holds its own copy of the reference, so it also turns false when the cube is
    // destroyed in mid-move.
    handle.SetAlive([letter] { return letter && !letter->used; });
}

Letter* BoosterMoves::NextLetterInScene() {
    const LevelManager* level = LevelManager::ins();
    if (!level) {
        return nullptr;
    }
    const std::string word = level->GetCurrentWord();
    const int index = level->currentLetterIndex;
    // For "CAT", index 1 looks for 'A' and index 3 gives nullptr.
    if (index < 0 || index >= static_cast<int>(word.size())) {
        return nullptr;
    }
    const char wanted = word[static_cast<std::size_t>(index)];
    for (const Engine::Ref<Letter>& letter : level->spawnedAllLetters) {
        Letter* cube = letter.Get();
        if (cube && !cube->used && cube->UpperValue() == wanted) {
            return cube;
        }
    }
    return nullptr;
}

Engine::Routine BoosterMoves::WaitForTheWord() {
    // The wait also ends when the manager goes away, so callers must look it up and test it again.
    while (LevelManager::ins() && LevelManager::ins()->nextingWord) {
        co_await Engine::NextFrame();
    }
}
