#pragma once

#include <string>

#include "engine/core/routine.h"
#include "framework/core/singleton.h"
#include "gameplay/race/race_state.h"

// The race clock: counts whole seconds up to the level's duration, shows what is left, ticks for the
// last ten seconds; the race state counts and ends the race with TimeIsUp.
class GameTimer : public Utilities::Singleton<GameTimer> {
public:
    static constexpr float kTickingFrom = 10.0f;  // seconds left below which the clock ticks

    // passedTime 0, the duration from the current level, and the counting routine started.
    void StartGameTimer();
    // Stops counting and the ticking; records remainingTimeAtEnd and clears passedTime.
    void StopGameTimer();
    // The race screen's clock text: the seconds left.
    void UpdateTimerText();

    // Seconds as the clock shows them: whole numbers without decimals, others with up to six digits.
    static std::string FormatSeconds(float seconds);

    void OnDisable() override;

    RaceState& race = RaceState::Current();
    // the race's clock
    const float& gameDurationSeconds = race.durationSeconds;
    const float& passedTime = race.passedSeconds;
    const float& remainingTimeAtEnd = race.remainingAtEnd;
    int lastSecondsSFX = 0;  // the ticking sound while it plays (0: none)
    bool pauseGameTimer = false;
    Engine::RoutineHandle gameTimerRoutine;

private:
    Engine::Routine GameTimerRoutine();
};
