#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

class Player;

// Which profile fields one unlimited booster keeps its timer in.
struct InfiniteBoosterFields {
    bool Player::*flag;                            // the booster is unlimited now
    std::optional<std::string> Player::*exitTime;  // the moment the timer last stopped
    float Player::*regenTime;                      // seconds left at that moment
    bool Player::*hasExitTime;                     // exitTime is valid

    static const InfiniteBoosterFields& Clue();
    static const InfiniteBoosterFields& Skip();
};

// The countdown of one unlimited booster, in memory, and what it writes into the live profile.
// It counts down whether or not the booster is unlimited; at zero it starts a new period and
// clears the flag. While stopped (app closed, another scene) time keeps running: the moment of
// stopping is recorded, and the time away is taken off on the next resume.
class InfiniteBoosterTimer {
public:
    static constexpr float kPeriodSeconds = 3600.0f;
    using Clock = std::chrono::system_clock;

    explicit InfiniteBoosterTimer(const InfiniteBoosterFields& fields, float period = kPeriodSeconds);

    // Resumes (the device is online): takes the time since the recorded stop off the saved seconds.
    // Answers whether the countdown should run; false when the period ran out while away.
    bool ControlPassed(Clock::time_point now);
    // One second of countdown; false when the period has just ended (the countdown stops).
    bool Tick();
    // The timer stops (background, its screen closes): records now and the seconds left, if this
    // life of the timer ever resumed. An offline life leaves the profile as it was.
    void RecordExit(Clock::time_point now);
    // The booster is granted: unlimited for a whole period from now, whatever was left.
    void Grant();

    float Seconds() const { return seconds; }
    // The moment the timers take as now: the system clock unless a test set another.
    static Clock::time_point Now();
    static void SetClock(std::function<Clock::time_point()> clock);
    bool Resumed() const { return controlPassed; }

private:
    // At zero: a new period in memory and in the profile, the flag cleared, the exit time invalid.
    void Restart(bool flag);

    const InfiniteBoosterFields& fields;
    float period;
    float seconds;
    bool controlPassed = false;  // resumed once in this life
};
