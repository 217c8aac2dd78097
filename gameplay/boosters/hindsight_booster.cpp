/*
 * Walks the unplaced letters of the current word in order and lights one matching cube per step.
 * The word and the starting index are taken once at the start, while the level is looked up again
 * after each wait because it may have gone.
 */
#include "gameplay/boosters/hindsight_booster.h"

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/boosters/booster_moves.h"
#include "gameplay/boosters/outline_pulse.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/session/race_links.h"
#include "progress/profile/player.h"

Engine::Routine HindsightBooster::Run(Engine::Component& host, bool& usingHindsight, OutlinePulse& pulse,
                                      float stepTime) {
    const LevelManager* level = LevelManager::ins();
    const std::string word = level ? level->GetCurrentWord() : std::string();
    const int start = level ? level->currentLetterIndex : 0;
    usingHindsight = true;
    BoosterMoves::PauseBot();
    Player::ins().Tokens.UseHindsightToken(1);
    if (RaceLinks::screen) {
        RaceLinks::screen->UpdateHindsightSkillUI();
    }

    std::vector<Engine::Ref<Letter>> highlighted;
    for (int i = std::max(start, 0); i < static_cast<int>(word.size()); ++i) {
        level = LevelManager::ins();
        if (!level) {
            break;
        }
        const char wanted = word[static_cast<std::size_t>(i)];
        Engine::Ref<Letter> found;
        for (const Engine::Ref<Letter>& candidate : level->spawnedAllLetters) {
            Letter* cube = candidate.Get();
            // A repeated letter needs a second cube: for "APPLE" from index 1, the first P lights
            // one cube and the next P skips it as already highlighted.
            if (!cube || cube->used || cube->UpperValue() != wanted ||
                std::find(highlighted.begin(), highlighted.end(), candidate) != highlighted.end()) {
                continue;
            }
            found = candidate;
            break;
        }
        // A letter with no free cube ends the walk; the letters after it are not shown.
        if (!found) {
            break;
        }
        highlighted.push_back(found);
        BoosterMoves::SetOutline(found.Get(), true);
        // Up and back take half a step each, so with 0.5 seconds the pulse runs 0.25 each way and
        // fits the wait below.
        pulse.Pulse(host, 1, stepTime / 2.0f);
        co_await Engine::WaitForSeconds(stepTime);
        pulse.Restore();
        BoosterMoves::SetOutline(found.Get(), false);
    }
    usingHindsight = false;
}
