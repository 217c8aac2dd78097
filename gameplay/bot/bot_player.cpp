/*
 * Drives the opponent as a coroutine that waits, uses one letter and repeats until the level's
 * letters run out. The tallies live in the shared race state, which scores each letter; this class
 * supplies the timing and refreshes the screen. PrepareBot belongs before StartBot, because the
 * routine reads botDifficulty for its waits.
 */
#include "gameplay/bot/bot_player.h"

#include <string>

#include "engine/core/logger.h"
#include "gameplay/data/bot_data.h"
#include "gameplay/level/race_balance.h"
#include "gameplay/level/race_tables.h"
#include "gameplay/session/race_links.h"
#include "progress/profile/player.h"

BotDifficulty DifficultyForLevel(int level, const RandomRange& random) {
    // 0..100 inclusive, as the tables' rolls are.
    return RaceTables::Balance().DifficultyFor(level, [&] { return random(0, 101); });
}

void BotPlayer::PrepareBot(const RandomRange& random) {
    const BotData* bots = RaceTables::Bots();
    if (!bots) {
        Engine::Logger::Warning("BotPlayer: no bot table is loaded; the opponent keeps its last identity.");
    } else if (std::optional<Bot> picked = bots->PickBot(random)) {
        race.opponent = *picked;
    }
    // By the level the player is at, not the level being replayed.
    botDifficulty = DifficultyForLevel(Player::GetLevel(), random);
}

void BotPlayer::StartBot() {
    // Ends a routine still running, so two never use letters side by side.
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
    race.ResetBot();
}

float BotPlayer::LetterWait(BotDifficulty difficulty, float durationSeconds, int letterCount,
                            Engine::Random& random) {
    const RaceBalance::Pace& pace = RaceTables::Balance().PaceOf(difficulty);
    // A fixed pace ignores the race's length and draws nothing from `random`.
    if (pace.fixedSeconds) {
        return *pace.fixedSeconds;
    }
    const float perLetter =
        letterCount > 0 ? durationSeconds / static_cast<float>(letterCount) : durationSeconds;
    // With 120 seconds and 12 letters the share is 10 seconds per letter; a draw of 0.8 gives a
    // wait of 8.
    return random.Range(pace.minShare, pace.maxShare) * perLetter;
}

float BotPlayer::LastLetterWait(int howManyWords) {
    // One word gives 0 + 1 = 1 second, three words give 2 × 2 + 1 = 5.
    const float perWord =
        howManyWords > 1 ? kLastLetterWaitPerWord * static_cast<float>(howManyWords - 1) : 0.0f;
    return perWord + kLastLetterWait;
}

bool BotPlayer::UseLetter() {
    // The race scores first; gameScore and gameStar refer to its tallies, so the screen below gets
    // the new values.
    const bool last = race.BotUseLetter();
    if (RaceLinks::screen) {
        RaceLinks::screen->UpdateBotScoreUI(gameScore);
        RaceLinks::screen->SetBotStarSlider(gameStar, race.maxStar);
    }
    return last;
}

Engine::Routine BotPlayer::BotRoutine() {
    co_await Engine::WaitForEndOfFrame();
    botActive = true;
    while (true) {
        const int letterCount = static_cast<int>(race.totalWord.size());
        if (letterCount == 0) {
            Engine::Logger::Warning("BotPlayer: the level has no letters; the bot stays idle.");
            co_return;
        }
        co_await Engine::WaitForSeconds(
            LetterWait(botDifficulty, race.durationSeconds, letterCount, Engine::Random::Default()));
        // Comes on top of the normal letter wait, and only before the final letter.
        if (race.BotLettersLeft() == 1) {
            co_await Engine::WaitForSeconds(LastLetterWait(race.howManyWords));
        }
        if (pauseBot) {
            co_await Engine::WaitForSeconds(kPauseSeconds);
            // Cleared after the pause, so setting it again meanwhile does not lengthen the wait.
            pauseBot = false;
        }
        // The level may have been cleared during the waits.
        if (race.BotLettersLeft() == 0) {
            co_return;
        }
        // False means letters remain: yield a frame, then pace the next one.
        if (!UseLetter()) {
            co_await Engine::NextFrame();
            continue;
        }
        if (botActive) {
            botActive = false;
            // The handle is dropped before the report, so a StopBot call made in response finds no
            // routine to stop while this one is still running.
            botRoutine = {};
            race.ReportEnd(EndGameType::BotWins);
        }
        co_return;
    }
}
