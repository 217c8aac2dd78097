#include "gameplay/bot/bot_player.h"

#include <string>

#include "engine/core/logger.h"
#include "gameplay/data/bot_data.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/race_balance.h"
#include "gameplay/level/race_tables.h"
#include "gameplay/session/game_manager.h"
#include "gameplay/session/race_links.h"
#include "gameplay/timer/game_timer.h"
#include "gameplay/word/score_manager.h"
#include "progress/profile/player.h"

void BotPlayer::PrepareBot(const RandomRange& random) {
    const BotData* bots = RaceTables::Bots();
    LevelManager* level = LevelManager::ins();
    if (!bots) {
        Engine::Logger::Warning("BotPlayer: no bot table is loaded; the opponent keeps its last identity.");
    } else if (std::optional<Bot> picked = bots->PickBot(random); picked && level) {
        level->bot = *picked;
    }
    botDifficulty = DifficultyForLevel(Player::GetLevel(), random);
}

void BotPlayer::StartBot() {
    StopBot();
    botRoutine = StartCoroutine(BotRoutine());
}

void BotPlayer::StopBot() {
    botActive = false;
    if (botRoutine) {
        StopCoroutine(botRoutine);
        botRoutine = {};
    }
}

void BotPlayer::ResetBot() {
    StopBot();
    gameScore = 0;
    gameStar = 0;
    currentLetterIndex = 0;
    usedLetterCount = 0;
}

float BotPlayer::LetterWait(BotDifficulty difficulty, float durationSeconds, int letterCount,
                            Engine::Random& random) {
    const RaceBalance::Pace& pace = RaceTables::Balance().PaceOf(difficulty);
    if (pace.fixedSeconds) {
        return *pace.fixedSeconds;
    }
    const float perLetter =
        letterCount > 0 ? durationSeconds / static_cast<float>(letterCount) : durationSeconds;
    return random.Range(pace.minShare, pace.maxShare) * perLetter;
}

float BotPlayer::LastLetterWait(int howManyWords) {
    const float perWord =
        howManyWords > 1 ? kLastLetterWaitPerWord * static_cast<float>(howManyWords - 1) : 0.0f;
    return perWord + kLastLetterWait;
}

void BotPlayer::UseLetter(char letter) {
    const ScoreManager* score = ScoreManager::ins();
    const int multiplier = score ? score->bonusValue : 1;
    gameScore += RaceTables::LetterScore(letter) * multiplier;
    gameStar += RaceTables::LetterStar(letter);
    if (RaceLinks::screen) {
        const LevelManager* level = LevelManager::ins();
        RaceLinks::screen->UpdateBotScoreUI(gameScore);
        RaceLinks::screen->SetBotStarSlider(gameStar, level ? level->maxStar : 0);
    }
}

Engine::Routine BotPlayer::BotRoutine() {
    co_await Engine::WaitForEndOfFrame();
    botActive = true;
    while (true) {
        co_await Engine::WaitUntil([] {
            return GameTimer::ins() && LevelManager::ins() && ScoreManager::ins() && GameManager::ins();
        });
        int letterCount = static_cast<int>(LevelManager::ins()->totalWord.size());
        if (letterCount == 0) {
            Engine::Logger::Warning("BotPlayer: the level has no letters; the bot stays idle.");
            co_return;
        }
        co_await Engine::WaitForSeconds(
            LetterWait(botDifficulty, GameTimer::ins() ? GameTimer::ins()->gameDurationSeconds : 0.0f,
                       letterCount, Engine::Random::Default()));
        if (currentLetterIndex + 1 == letterCount) {
            const LevelManager* level = LevelManager::ins();
            co_await Engine::WaitForSeconds(LastLetterWait(level ? level->howManyWords : 1));
        }
        if (pauseBot) {
            co_await Engine::WaitForSeconds(kPauseSeconds);
            pauseBot = false;
        }
        // The managers may have gone with the scene during the waits; the words may have changed.
        const LevelManager* level = LevelManager::ins();
        if (!level) {
            continue;
        }
        const std::string& totalWord = level->totalWord;
        letterCount = static_cast<int>(totalWord.size());
        if (currentLetterIndex < letterCount) {
            UseLetter(totalWord[static_cast<std::size_t>(currentLetterIndex)]);
            ++currentLetterIndex;
            ++usedLetterCount;
        }
        if (currentLetterIndex < letterCount) {
            co_await Engine::NextFrame();
            continue;
        }
        if (botActive) {
            botActive = false;
            if (GameManager* game = GameManager::ins()) {
                game->EndGame(EndGameType::BotWins);
            }
            botRoutine = {};
        }
        co_return;
    }
}
