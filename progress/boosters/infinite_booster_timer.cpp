/*
 * Counts one booster's period down in memory and mirrors it into the profile through member
 * pointers, so the same code serves both boosters. ControlPassed starts a life by settling the
 * time away, Tick takes off seconds, and RecordExit stores what is left. Restart is the common end
 * of a grant and of a period running out. Each change to the profile is followed by a save.
 */
#include "progress/boosters/infinite_booster_timer.h"

#include "progress/profile/exit_time.h"
#include "progress/profile/player.h"

namespace {

// A function-local static exists from its first use, so a clock can be set at any point of
// start-up.
std::function<InfiniteBoosterTimer::Clock::time_point()>& ClockOverride() {
    static std::function<InfiniteBoosterTimer::Clock::time_point()> clock;
    return clock;
}

}  // namespace

InfiniteBoosterTimer::Clock::time_point InfiniteBoosterTimer::Now() {
    // An empty function means the system clock, so SetClock with an empty one goes back to it.
    return ClockOverride() ? ClockOverride()() : Clock::now();
}

void InfiniteBoosterTimer::SetClock(std::function<Clock::time_point()> clock) {
    ClockOverride() = std::move(clock);
}

const InfiniteBoosterFields& InfiniteBoosterFields::Clue() {
    // Timers hold a reference to this table, not a copy, so it has to be a static that outlives
    // them.
    static const InfiniteBoosterFields fields{&Player::hasInfiniteClue, &Player::infiniteClueExitTime,
                                              &Player::infiniteClueRegenTime,
                                              &Player::infiniteClueHasExitTime};
    return fields;
}

const InfiniteBoosterFields& InfiniteBoosterFields::Skip() {
    static const InfiniteBoosterFields fields{&Player::hasInfSkip, &Player::infSkipExitTime,
                                              &Player::infSkipRegenTime, &Player::infSkipHasExitTime};
    return fields;
}

InfiniteBoosterTimer::InfiniteBoosterTimer(const InfiniteBoosterFields& timerFields, float timerPeriod)
    : fields(timerFields), period(timerPeriod), seconds(timerPeriod) {}

bool InfiniteBoosterTimer::ControlPassed(Clock::time_point now) {
    // Set before the profile is looked at, so that even a life that begins with an expired period
    // may record its exit later.
    controlPassed = true;
    Player& player = Player::ins();
    if (player.*fields.hasExitTime) {
        const std::optional<std::string>& text = player.*fields.exitTime;
        const std::optional<double> away = text ? ExitTime::ElapsedSeconds(*text, now) : std::nullopt;
        if (away) {
            // With 600 seconds saved, 200 away leaves 400 to run; 600 or more away ends the
            // period, which starts a new one with the flag cleared and no countdown.
            const double left = static_cast<double>(player.*fields.regenTime) - *away;
            if (left <= 0.0) {
                Restart(false);
                return false;
            }
            seconds = static_cast<float>(left);
            player.*fields.regenTime = seconds;
        }
        // An unreadable exit time cannot say how long the player was away: it is dropped and the
        // timer goes on from memory, as after a stop that was not recorded.
        player.*fields.hasExitTime = false;
        // Saved with the exit time marked invalid, so another resume without a stop in between
        // does not take the same absence off twice.
        Player::Save(true, false);
    }
    return true;
}

bool InfiniteBoosterTimer::Tick() {
    seconds -= 1.0f;
    // Reaching exactly zero ends the period: from 3600 seconds, the 3600th tick answers false.
    if (seconds <= 0.0f) {
        Restart(false);
        return false;
    }
    return true;
}

void InfiniteBoosterTimer::RecordExit(Clock::time_point now) {
    // Before a resume, seconds is still the constructor's full period; writing it would overwrite
    // the remaining time saved by an earlier life.
    if (!controlPassed) {
        return;
    }
    Player& player = Player::ins();
    player.*fields.exitTime = ExitTime::ToText(now);
    player.*fields.regenTime = seconds;
    player.*fields.hasExitTime = true;
    Player::Save(true, false);
}

void InfiniteBoosterTimer::Grant() {
    Restart(true);
}

// The flag is true for a grant and false when time ran out. Clearing hasExitTime keeps an older
// stop from being charged to the new period. As everything lands in the profile, a temporary timer
// is enough to grant.
void InfiniteBoosterTimer::Restart(bool flag) {
    seconds = period;
    Player& player = Player::ins();
    player.*fields.flag = flag;
    player.*fields.regenTime = period;
    player.*fields.hasExitTime = false;
    Player::Save(true, false);
}
