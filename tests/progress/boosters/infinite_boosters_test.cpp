/*
 * Checks the hour-long unlimited clue and skip periods, first on the bare timer and then on the
 * components that run it by frames. A timer resumes from the profile, ticks down by seconds and
 * records its stop, so that the time away can be taken off at the next resume. Two kinds of time
 * are in play: frames drive the countdown, while the wall clock is the fixture's own value and
 * moves only when a test changes it. Recording a stop needs an earlier resume, and a component
 * resumes only when the internet check answers yes.
 */
#include <chrono>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "progress/boosters/infinite_clue.h"
#include "progress/boosters/infinite_skip.h"
#include "progress/catalogue/economy_fixture.h"
#include "progress/profile/exit_time.h"

namespace {

using Clock = InfiniteBoosterTimer::Clock;
using Json = ProfileJson::Json;
using std::chrono::seconds;

// Answers every check at once with `online`.
class FixedInternetAccess : public IInternetAccess {
public:
    // Calls back before returning, so any delay a test sees comes from the component and not from
    // the check.
    void Check(Engine::Component& /*owner*/, std::function<void(bool)> done) override {
        ++checks;
        done(online);
    }
    bool online = true;
    int checks = 0;
};

class InfiniteBoosterTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The lambda reads the member at each call, so a test moves the wall clock by changing it.
        InfiniteBoosterTimer::SetClock([this] { return now; });
        IInternetAccess::SetCurrent(&internet);
        Player::ins();
    }
    void TearDown() override {
        // Pause state, internet access and clock are global. A test may end while paused, and the
        // other two refer to this fixture, so they are reset before it goes.
        Engine::Application::SetPaused(false);
        IInternetAccess::SetCurrent(nullptr);
        InfiniteBoosterTimer::SetClock({});
        EconomyTest::TearDown();
    }
    // With the default step, four frames make one second of countdown; the wall clock does not
    // move.
    static void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) {
            Engine::Runtime::Step(dt);
        }
    }
    // The profile as if the clue timer had stopped `ago` before now with `left` seconds.
    void LeftAgo(float left, Clock::duration ago) {
        Player& player = Player::ins();
        player.infiniteClueRegenTime = left;
        player.infiniteClueExitTime = ExitTime::ToText(now - ago);
        player.infiniteClueHasExitTime = true;
    }

    // A fixed start well past the clock's epoch keeps results independent of the machine's date
    // and leaves room to subtract the time away.
    Clock::time_point now = Clock::time_point{} + std::chrono::hours(24 * 365 * 57);
    FixedInternetAccess internet;
};

TEST_F(InfiniteBoosterTest, ResumeTakesTheTimeAwayOffTheSavedSeconds) {
    struct Case {
        const char* what;
        float left;
        int awaySeconds;
        bool runs;
        float secondsAfter;
        bool flagAfter;
    };
    // The time away is subtracted with its sign: 1000 - 400 = 600, and 1000 + 200 = 1200 when the
    // clock went back. At zero or below the period is over: the flag is cleared, the timer does
    // not run and the seconds return to 3600.
    const Case cases[] = {
        {"back 400 s later", 1000, 400, true, 600, true},
        {"back just as it ends", 1000, 1000, false, 3600, false},
        {"back much later", 1000, 5000, false, 3600, false},
        {"clock moved back 200 s", 1000, -200, true, 1200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player& player = Player::ins();
        player.hasInfiniteClue = true;
        LeftAgo(c.left, seconds(c.awaySeconds));
        InfiniteBoosterTimer timer(InfiniteBoosterFields::Clue());
        const int savesBefore = saves;
        EXPECT_EQ(timer.ControlPassed(now), c.runs);
        EXPECT_FLOAT_EQ(timer.Seconds(), c.secondsAfter);
        EXPECT_FLOAT_EQ(player.infiniteClueRegenTime, c.secondsAfter);
        EXPECT_FALSE(player.infiniteClueHasExitTime);
        EXPECT_EQ(player.hasInfiniteClue, c.flagAfter);
        // The used stop is cleared in the stored profile too, in a single save, so a later start
        // cannot subtract the same absence again.
        EXPECT_EQ(saves, savesBefore + 1);
        EXPECT_EQ(Json::parse(StoredProfile())["infiniteClueHasExitTime"], false);
    }
}

TEST_F(InfiniteBoosterTest, ResumeWithoutARecordedStopGoesOnFromMemory) {
    Player& player = Player::ins();
    // Without a recorded stop this 42 is ignored: the timer goes on from its own 3600 and saves
    // nothing.
    player.infiniteClueRegenTime = 42;
    InfiniteBoosterTimer timer(InfiniteBoosterFields::Clue());
    const int savesBefore = saves;
    EXPECT_TRUE(timer.ControlPassed(now));
    EXPECT_FLOAT_EQ(timer.Seconds(), 3600);
    EXPECT_EQ(saves, savesBefore);

    // An exit time that cannot be read is dropped rather than trusted.
    player.infiniteClueHasExitTime = true;
    player.infiniteClueExitTime = "yesterday";
    EXPECT_TRUE(timer.ControlPassed(now));
    EXPECT_FLOAT_EQ(timer.Seconds(), 3600);
    EXPECT_FALSE(player.infiniteClueHasExitTime);
}

TEST_F(InfiniteBoosterTest, CountdownAtZeroStartsANewPeriodAndClearsTheFlag) {
    Player& player = Player::ins();
    player.hasInfSkip = true;
    // The second argument shortens the period to 3 s, so the third tick reaches zero, reports the
    // end and puts the seconds back to 3.
    InfiniteBoosterTimer timer(InfiniteBoosterFields::Skip(), 3.0f);
    EXPECT_TRUE(timer.Tick());
    EXPECT_TRUE(timer.Tick());
    EXPECT_TRUE(player.hasInfSkip);
    const int savesBefore = saves;
    EXPECT_FALSE(timer.Tick());
    EXPECT_FALSE(player.hasInfSkip);
    EXPECT_FLOAT_EQ(timer.Seconds(), 3.0f);
    EXPECT_FLOAT_EQ(player.infSkipRegenTime, 3.0f);
    EXPECT_EQ(saves, savesBefore + 1);
    EXPECT_FALSE(player.hasInfiniteClue) << "the other timer's fields are not touched";
}

TEST_F(InfiniteBoosterTest, StopIsRecordedOnlyByATimerThatResumed) {
    Player& player = Player::ins();
    // Comparing the whole profile text catches a write to any field, not just to those of the
    // clue.
    const std::string before = Player::GetString();
    InfiniteBoosterTimer offline(InfiniteBoosterFields::Clue());
    offline.RecordExit(now);
    EXPECT_EQ(Player::GetString(), before) << "an always-offline timer keeps the profile's fields";

    InfiniteBoosterTimer online(InfiniteBoosterFields::Clue());
    // Resuming is what allows the stop to be recorded; one tick then leaves 3600 - 1 = 3599.
    online.ControlPassed(now);
    online.Tick();
    online.RecordExit(now);
    EXPECT_TRUE(player.infiniteClueHasExitTime);
    EXPECT_FLOAT_EQ(player.infiniteClueRegenTime, 3599);
    EXPECT_EQ(player.infiniteClueExitTime, ExitTime::ToText(now));
    const Json stored = Json::parse(StoredProfile());
    EXPECT_EQ(stored["infiniteClueHasExitTime"], true);
    EXPECT_EQ(stored["infiniteClueExitTime"], ExitTime::ToText(now));
}

TEST_F(InfiniteBoosterTest, GrantGivesAWholePeriodFromNow) {
    Player& player = Player::ins();
    InfiniteBoosterTimer timer(InfiniteBoosterFields::Skip());
    timer.ControlPassed(now);
    // 3000 ticks leave 600 s. The grant replaces that rest instead of adding to it, so the result
    // is 3600 and not 4200.
    for (int i = 0; i < 3000; ++i) {
        timer.Tick();
    }
    const int savesBefore = saves;
    timer.Grant();
    EXPECT_TRUE(player.hasInfSkip);
    EXPECT_FLOAT_EQ(timer.Seconds(), 3600);
    EXPECT_FLOAT_EQ(player.infSkipRegenTime, 3600);
    EXPECT_EQ(saves, savesBefore + 1);
    const Json stored = Json::parse(StoredProfile());
    EXPECT_EQ(stored["hasInfSkip"], true);
}

TEST_F(InfiniteBoosterTest, TimerObjectResumesOnlineOneFrameAfterActivationAndCountsDown) {
    Engine::Object& object = Engine::Object::Create("Timers");
    auto& clue = object.AddComponent<InfiniteClue>();
    // Adding the component is not enough: the resume comes with the next frame, although the check
    // answers at once.
    EXPECT_FALSE(clue.timer.Resumed());
    Frames(1);
    EXPECT_TRUE(clue.timer.Resumed());
    EXPECT_TRUE(clue.CountdownRunning());
    Frames(10);  // 2.5 s: the first second goes at once, then one a second
    EXPECT_FLOAT_EQ(clue.infiniteClueRegenTime(), 3597);
    EXPECT_EQ(InfiniteClue::ins(), &clue);
}

TEST_F(InfiniteBoosterTest, OfflineTimerObjectNeitherRunsNorWrites) {
    internet.online = false;
    Engine::Object& object = Engine::Object::Create("Timers");
    auto& skip = object.AddComponent<InfiniteSkip>();
    Frames(8);
    // Two seconds of frames bring no second question after the refusal.
    EXPECT_EQ(internet.checks, 1);
    EXPECT_FALSE(skip.CountdownRunning());
    EXPECT_FLOAT_EQ(skip.infiniteSkipRegenTime(), 3600);
    const int savesBefore = saves;
    // Deactivating and pausing are the two events that record a stop; neither may write here, as
    // the timer never resumed.
    object.SetActive(false);
    Engine::Application::SetPaused(true);
    EXPECT_EQ(saves, savesBefore);
    EXPECT_FALSE(Player::ins().infSkipHasExitTime);
}

TEST_F(InfiniteBoosterTest, BackgroundRecordsTheStopAndTheReturnTakesTheTimeAwayOff) {
    Engine::Object& object = Engine::Object::Create("Timers");
    auto& clue = object.AddComponent<InfiniteClue>();
    Frames(1);
    Frames(4);
    const float running = clue.infiniteClueRegenTime();
    Engine::Application::SetPaused(true);
    Player& player = Player::ins();
    EXPECT_TRUE(player.infiniteClueHasExitTime);
    EXPECT_FLOAT_EQ(player.infiniteClueRegenTime, running);
    EXPECT_FALSE(clue.CountdownRunning());
    // The engine still steps while paused, so this shows that the countdown itself is halted.
    Frames(8);
    EXPECT_FLOAT_EQ(clue.infiniteClueRegenTime(), running) << "no countdown in the background";

    now += seconds(600);
    Engine::Application::SetPaused(false);
    Frames(1);
    EXPECT_TRUE(clue.CountdownRunning());
    EXPECT_FALSE(player.infiniteClueHasExitTime);
    // 600 s come off for the absence and one more for the tick that falls in the resuming frame.
    // The eight paused frames cost nothing, since they did not move the wall clock.
    EXPECT_NEAR(clue.infiniteClueRegenTime(), running - 600 - 1, 0.01);
}

TEST_F(InfiniteBoosterTest, ClosingTheScreenRecordsTheStopAndANewTimerResumesFromIt) {
    Player& player = Player::ins();
    player.hasInfiniteClue = true;
    {
        Engine::Object& object = Engine::Object::Create("Timers");
        auto& clue = object.AddComponent<InfiniteClue>();
        Frames(1);
        clue.timer.Grant();
        Frames(4);  // 1 s: the grant's period less two ticks
        object.SetActive(false);
        EXPECT_TRUE(player.infiniteClueHasExitTime);
        // The grant set 3600 after the resume, and one second has been taken off since.
        EXPECT_FLOAT_EQ(player.infiniteClueRegenTime, 3599);
        Engine::Destroy(&object, 0.0f);
        // The destruction gets a frame to take effect before the next timer object is created.
        Frames(1);
    }
    // A later start of the game (a new timer object) an hour less 99 s on.
    now += seconds(3500);
    Engine::Object& object = Engine::Object::Create("Timers again");
    auto& clue = object.AddComponent<InfiniteClue>();
    Frames(1);
    EXPECT_TRUE(player.hasInfiniteClue);
    // 3599 - 3500 = 99, less the first tick in the resuming frame, gives 98.
    EXPECT_NEAR(clue.infiniteClueRegenTime(), 98, 0.01);
    object.SetActive(false);
    EXPECT_TRUE(player.infiniteClueHasExitTime);
    // 200 s is more than the 98 left, so reactivating the same object finds the period over.
    now += seconds(200);
    object.SetActive(true);
    Frames(1);
    EXPECT_FALSE(player.hasInfiniteClue) << "the hour ran out while the screen was closed";
    EXPECT_FALSE(clue.CountdownRunning());
    EXPECT_FLOAT_EQ(clue.infiniteClueRegenTime(), 3600);
}

TEST_F(InfiniteBoosterTest, GrantWithoutATimerObjectRestartsTheProfile) {
    Player& player = Player::ins();
    // An old stop with 10 s left is in the profile. The grant has to drop it along with the old
    // seconds, or the next resume would take that absence off the new period.
    LeftAgo(10, seconds(5));
    InfiniteClue::Grant();
    EXPECT_TRUE(player.hasInfiniteClue);
    EXPECT_FLOAT_EQ(player.infiniteClueRegenTime, 3600);
    EXPECT_FALSE(player.infiniteClueHasExitTime);
}

}  // namespace
