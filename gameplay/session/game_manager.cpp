/*
 * Runs a race from its first panel to its end screen. OnEnable hooks PlayEnd to race.onEnd and
 * asks for the matchmaking panel. An end reported to the race picks one of three routines, which
 * freeze the race into a GameStats, update and save the profile, wait with input switched off and
 * finish in EndTail. EndTail closes the level, shows the end screen and calls race.EndHandled(),
 * so it has to be reached, or OnDisable has to run, for the race to learn that its end was dealt
 * with.
 */
#include "gameplay/session/game_manager.h"

#include <string>

#include "engine/core/logger.h"
#include "gameplay/bot/bot_player.h"
#include "gameplay/data/level_data.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/race_tables.h"
#include "gameplay/session/race_links.h"
#include "gameplay/timer/game_timer.h"
#include "progress/profile/player.h"

void GameManager::StartGame() {
    StartCoroutine(StartGameRoutine());
}

void GameManager::OnEnable() {
    // Set before StartGame so that no end can come in without a handler. It captures this, which
    // is why OnDisable clears it.
    race.onEnd = [this](EndGameType end) { PlayEnd(end); };
    StartGame();
}

void GameManager::OnDisable() {
    // Routines end with the object; a later activation starts afresh.
    race.onEnd = nullptr;
    // A routine cut off by the deactivation never gets to EndTail, so the end is marked as handled
    // here as well.
    race.EndHandled();
}

GameParameters GameManager::FirstGameParameters() {
    return LevelRequest::Fresh(Player::GetLevel());
}

// Starts no routine itself: the end goes to the race, and PlayEnd is reached through race.onEnd.
void GameManager::EndGame(EndGameType endGameType) {
    race.ReportEnd(endGameType);
}

void GameManager::PlayEnd(EndGameType endGameType) {
    switch (endGameType) {
        case EndGameType::PlayerWins:
            StartCoroutine(PlayerWinsGameRoutine());
            break;
        case EndGameType::BotWins:
            StartCoroutine(BotWinsGameRoutine());
            break;
        case EndGameType::TimeIsUp:
            StartCoroutine(TimeIsUpRoutine());
            break;
        default:
            Engine::Logger::Warning("GameManager: unknown end " +
                                    std::to_string(static_cast<int>(endGameType)) + " ignored.");
            break;
    }
}

Engine::Routine GameManager::StartGameRoutine() {
    // The level and the panel link are read after this wait, not at the moment of activation.
    co_await Engine::WaitForEndOfFrame();
    const GameParameters parameters = FirstGameParameters();
    if (RaceLinks::panels) {
        RaceLinks::panels->ShowStartGame(parameters);
    }
}

GameStats GameManager::FreezeRace(EndGameType endGameType) {
    GameTimer* timer = GameTimer::ins();
    if (timer) {
        // Comes before remainingTimeAtEnd is read below. Without a timer the remaining time is
        // reported as 0.
        timer->StopGameTimer();
    }
    if (BotPlayer* bot = BotPlayer::ins()) {
        bot->StopBot();
    }
    GameStats stats;
    stats.endGameType = endGameType;
    stats.remainingTime = timer ? timer->remainingTimeAtEnd : 0.0f;
    stats.score = race.player.score;
    stats.played = race.request;
    // Stars and coins start at 0 and are raised in GrantWin alone, so a lost race or a replay of a
    // won level reports none.
    stats.star = 0;
    stats.coins = 0;
    return stats;
}

void GameManager::GrantWin(GameStats& stats) {
    Player& profile = Player::ins();
    const LevelManager* level = LevelManager::ins();
    const int levelId = level ? level->currentLevel.GetIdNumber() : 0;

    profile.StreakWinCount = std::min(profile.StreakWinCount + 1, kMaxStreak);
    // Stars and coins are paid once for a level: winning the same id again right after raises the
    // streak and the level but leaves both at 0 in the stats.
    if (profile.StarGainedLastLevelId != levelId) {
        stats.star = race.player.stars;
        Player::AddStar(stats.star);
        stats.coins = kCoinsPerStar * stats.star;
        Player::AddCoin(stats.coins);
        profile.StarGainedLastLevelId = levelId;
    }
    const LevelData* levels = RaceTables::Levels();
    const int levelCount = levels ? levels->GetLevelCount() : 0;
    // Tested before AddLevel below. With 100 levels, a win at level 100 sets the profile to 70 and
    // AddLevel takes it to 71. A table shorter than the replayed stretch wraps to 0, and a missing
    // or empty one skips the wrap.
    if (levelCount > 0 && profile.Level() == levelCount) {
        // Past the table's end the game replays its last 30 levels.
        const int wrapped = std::max(levelCount - kReplayedLevels, 0);
        profile.SetLevel(wrapped);
        profile.StarGainedLastLevelId = wrapped;
        Player::Save(true, false);
    }
    Player::AddLevel(1);
    // Checked after AddLevel, so the token comes with arriving at that level, not with winning it.
    if (profile.Level() == kSwapTokenLevel) {
        profile.Tokens.AddSwapToken(1);
    }
}

Engine::Routine GameManager::PlayerWinsGameRoutine() {
    GameStats stats = FreezeRace(EndGameType::PlayerWins);
    if (stats.played.EarnsProgress()) {
        GrantWin(stats);
    }
    Player::AddScore(stats.score);
    // Saved before the delay, so closing the app while waiting for the end screen doesn't lose the
    // result. GetLevel() already includes the level gained in GrantWin.
    Player::Save(true, Player::GetLevel() == kForcedCloudSaveLevel);
    if (RaceLinks::panels) {
        RaceLinks::panels->SetEventSystemEnabled(false);
    }
    co_await Engine::WaitForSeconds(kEndScreenDelay);
    co_await EndTail(stats);
}

Engine::Routine GameManager::BotWinsGameRoutine() {
    // A bot that wins has used every letter: its tally is at least the level's worth.
    const bool raised = race.bot.score < race.maxScore;
    race.RaiseBotToLevelWorth();
    if (RaceLinks::screen) {
        if (raised) {
            RaceLinks::screen->UpdateBotScoreUI(race.bot.score);
        }
        RaceLinks::screen->SetBotStarSlider(race.bot.stars, race.maxStar);
    }
    co_await LoseRoutine(EndGameType::BotWins);
}

Engine::Routine GameManager::TimeIsUpRoutine() {
    co_await LoseRoutine(EndGameType::TimeIsUp);
}

Engine::Routine GameManager::LoseRoutine(EndGameType endGameType) {
    GameStats stats = FreezeRace(endGameType);
    Player& profile = Player::ins();
    // A streak of 6 falls to 1, and 0 stays 0. The race's score is still added below.
    if (profile.StreakWinCount != 0) {
        profile.StreakWinCount = 1;
    }
    Player::AddScore(stats.score);
    Player::Save(true, false);
    if (RaceLinks::panels) {
        // Taps are ignored during the delay; EndTail switches them on again before the end screen
        // appears.
        RaceLinks::panels->SetEventSystemEnabled(false);
    }
    co_await Engine::WaitForSeconds(kEndScreenDelay);
    co_await EndTail(stats);
}

Engine::Routine GameManager::EndTail(GameStats stats) {
    if (RaceLinks::panels) {
        RaceLinks::panels->SetEventSystemEnabled(true);
    }
    if (LevelManager* level = LevelManager::ins()) {
        level->EndLevel();
        if (level->blackout) {
            level->blackout->SetActive(true);
        }
    }
    // Stored before ShowEndGame, so whatever that call sets off already finds this race's stats
    // here.
    lastStats = stats;
    if (RaceLinks::panels) {
        RaceLinks::panels->ShowEndGame(stats);
    }
    race.EndHandled();
    // With no co_await in the body, this is what makes the function a coroutine that its callers
    // can await.
    co_return;
}
