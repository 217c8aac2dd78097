#include "gameplay/timer/game_timer.h"

#include <sstream>

#include "engine/core/logger.h"
#include "gameplay/session/race_links.h"
#include "gameplay/session/race_names.h"

void GameTimer::StartGameTimer() {
    if (gameTimerRoutine) {
        StopCoroutine(gameTimerRoutine);
        gameTimerRoutine = {};
    }
    if (!race.StartClock()) {
        // The tables are validated; a level without a number here keeps the last duration rather
        // than ending the race at once.
        Engine::Logger::Error("GameTimer: level " + std::to_string(race.request.levelNumber) +
                              " has no numeric Duration; the clock keeps " +
                              FormatSeconds(gameDurationSeconds) + " seconds.");
    }
    // The whole duration shows from the start, not an empty clock until the first second is counted.
    UpdateTimerText();
    gameTimerRoutine = StartCoroutine(GameTimerRoutine());
}

void GameTimer::StopGameTimer() {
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
    race.StopClock(wasCounting);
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
        const bool up = race.TickSecond();
        UpdateTimerText();
        if (gameDurationSeconds - passedTime < kTickingFrom && lastSecondsSFX == 0) {
            lastSecondsSFX = RaceLinks::PlaySound(RaceNames::Sounds::Clock);
        }
        if (up) {
            race.ReportEnd(EndGameType::TimeIsUp);
        }
        co_await Engine::WaitForSeconds(1.0);
    }
}
