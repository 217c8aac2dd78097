#include "gameplay/timer/game_timer.h"

#include <sstream>

#include "engine/core/logger.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/session/game_manager.h"
#include "gameplay/session/race_links.h"
#include "gameplay/session/race_names.h"

void GameTimer::StartGameTimer() {
    if (gameTimerRoutine) {
        StopCoroutine(gameTimerRoutine);
        gameTimerRoutine = {};
    }
    passedTime = 0.0f;
    const LevelManager* level = LevelManager::ins();
    const std::optional<double> duration = level ? level->currentLevel.GetDurationSeconds() : std::nullopt;
    if (duration) {
        gameDurationSeconds = static_cast<float>(*duration);
    } else {
        // The tables are validated; a level without a number here keeps the last duration rather
        // than ending the race at once.
        Engine::Logger::Error("GameTimer: level " + (level ? level->currentLevel.Id : std::string("?")) +
                              " has no numeric Duration; the clock keeps " +
                              FormatSeconds(gameDurationSeconds) + " seconds.");
    }
    gameTimerRoutine = StartCoroutine(GameTimerRoutine());
}

void GameTimer::StopGameTimer() {
    // A win stops the clock twice (the last letter, then the session flow); only the stop of a running
    // clock records the time left, or the second stop would report the whole duration.
    const bool wasCounting = static_cast<bool>(gameTimerRoutine);
    if (gameTimerRoutine) {
        StopCoroutine(gameTimerRoutine);
        gameTimerRoutine = {};
    }
    if (lastSecondsSFX != 0) {
        if (RaceLinks::sounds) {
            RaceLinks::sounds->StopSound(lastSecondsSFX);
        }
        lastSecondsSFX = 0;
    }
    if (wasCounting) {
        remainingTimeAtEnd = gameDurationSeconds - passedTime;
    }
    passedTime = 0.0f;
}

void GameTimer::UpdateTimerText() {
    if (RaceLinks::screen) {
        RaceLinks::screen->SetGameTimerText(FormatSeconds(gameDurationSeconds - passedTime));
    }
}

std::string GameTimer::FormatSeconds(float seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

void GameTimer::OnDisable() {
    // The routine ends with the object; the ticking must not outlive it.
    if (lastSecondsSFX != 0 && RaceLinks::sounds) {
        RaceLinks::sounds->StopSound(lastSecondsSFX);
    }
    lastSecondsSFX = 0;
    gameTimerRoutine = {};
}

Engine::Routine GameTimer::GameTimerRoutine() {
    co_await Engine::WaitForSeconds(1.0);
    while (true) {
        while (pauseGameTimer) {
            co_await Engine::WaitForEndOfFrame();
        }
        passedTime += 1.0f;
        UpdateTimerText();
        if (gameDurationSeconds - passedTime < kTickingFrom && lastSecondsSFX == 0) {
            lastSecondsSFX = RaceLinks::PlaySound(RaceNames::Sounds::Clock);
        }
        if (passedTime >= gameDurationSeconds) {
            if (GameManager* game = GameManager::ins()) {
                game->EndGame(EndGameType::TimeIsUp);
            }
        }
        co_await Engine::WaitForSeconds(1.0);
    }
}
