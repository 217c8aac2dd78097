/*
 * Runs the clue as one routine: it waits out a word change, holds the bot, spends the token and
 * then hands over to the level's hint routine. clueShowing is raised before the first wait, so it
 * covers the word change as well.
 */
#include "gameplay/boosters/clue_booster.h"

#include "gameplay/boosters/booster_moves.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/race/race_state.h"
#include "gameplay/session/race_links.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"

Engine::Routine ClueBooster::Run() {
    RaceState::Current().clueShowing = true;
    co_await BoosterMoves::WaitForTheWord();
    BoosterMoves::PauseBot();
    if (SettingsManager* settings = SettingsManager::ins()) {
        settings->hintToken = 0;
    }
    if (RaceLinks::screen) {
        RaceLinks::screen->UpdateHintSkillUI();
    }
    if (!Player::ins().hasInfiniteClue) {
        Player::ins().Tokens.UseHintToken(1);  // saves the profile (cloud, not forced)
    }
    // The flag drops only after the hint routine has finished, or at once when there is no level.
    if (LevelManager* level = LevelManager::ins()) {
        co_await level->HintRoutine();
    }
    RaceState::Current().clueShowing = false;
}
