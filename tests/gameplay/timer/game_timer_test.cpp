/*
 * Drives the race countdown with simulated time and compares the shown texts, the tick sound and
 * the recorded time left with exact values. Each fixture test starts the clock on level 1, runs
 * the engine forward and reads what the fixture's screen, sound and panel recorders collected. The
 * last test checks the number formatting alone, without the fixture.
 */
#include "gameplay/session/race_fixture.h"

class GameTimerTest : public RaceFixture {
protected:
    void StartClock(int levelNumber) {
        UseLevel(levelNumber);
        // Taken before the clock starts, so that sound and end times are measured from the same
        // moment.
        start = Engine::Time::Elapsed();
        timer->StartGameTimer();
    }
    double start = 0;
};

TEST_F(GameTimerTest, CountsDownWholeSecondsAndEndsWithTimeIsUp) {
    StartClock(1);  // 60 seconds
    EXPECT_EQ(timer->gameDurationSeconds, 60.0f);
    ASSERT_EQ(screen.timerTexts.size(), 1u);
    EXPECT_EQ(screen.timerTexts[0], "60") << "the whole duration shows from the start";
    Run(1.01);
    ASSERT_EQ(screen.timerTexts.size(), 2u);
    EXPECT_EQ(screen.timerTexts[1], "59");
    Run(58.0);
    EXPECT_FALSE(game->gameEnding);
    Run(1.0);
    EXPECT_TRUE(game->gameEnding);
    EXPECT_EQ(screen.timerTexts.back(), "0");
    // 60 down to 0 inclusive makes 61 texts; a skipped or repeated second would change the count.
    EXPECT_EQ(screen.timerTexts.size(), 61u);
    Run(1.1);
    ASSERT_EQ(panels.ends.size(), 1u);
    EXPECT_EQ(panels.ends[0].endGameType, EndGameType::TimeIsUp);
    EXPECT_EQ(panels.ends[0].remainingTime, 0.0f);
}

TEST_F(GameTimerTest, TicksOnceFromNineSecondsLeftAndStopsTicking) {
    StartClock(1);
    Run(50.5);
    EXPECT_TRUE(sounds.Named("Clock01").empty());
    Run(1.0);  // 51 seconds passed: 9 left
    ASSERT_EQ(sounds.Named("Clock01").size(), 1u);
    EXPECT_NEAR(sounds.Named("Clock01")[0].time - start, 51.0, 0.05);
    Run(5.0);
    EXPECT_EQ(sounds.Named("Clock01").size(), 1u);
    timer->StopGameTimer();
    EXPECT_EQ(sounds.stopped, std::vector<int>{sounds.Named("Clock01")[0].id});
    // 56.5 s have run and only whole seconds count, so 60 - 56 = 4 are left.
    EXPECT_EQ(timer->remainingTimeAtEnd, 4.0f);
    EXPECT_EQ(timer->passedTime, 0.0f);
    EXPECT_EQ(timer->lastSecondsSFX, 0);
}

TEST_F(GameTimerTest, PauseHoldsTheShownTimeAndPushesTheEndBack) {
    StartClock(1);
    Run(10.5);
    ASSERT_EQ(screen.timerTexts.back(), "50");
    timer->pauseGameTimer = true;
    Run(3.0);  // the clue
    EXPECT_EQ(screen.timerTexts.back(), "50");
    EXPECT_EQ(screen.timerTexts.size(), 11u);  // the start's 60, then ten seconds
    timer->pauseGameTimer = false;
    // the second pending when the pause began counts at once
    Frames(2);
    EXPECT_EQ(screen.timerTexts.back(), "49");
    // The pause began at 10.5 s and lasted 3 s, and the pending second counted right after it.
    // With 49 s left from 13.5 s on, the end falls near 62.5 s, not 63.
    Run(49.0 - 2 * kFrame - 0.05);
    EXPECT_FALSE(game->gameEnding);
    Run(0.1);
    EXPECT_TRUE(game->gameEnding);
    EXPECT_NEAR(Engine::Time::Elapsed() - start, 63.0, 0.5);
}

TEST_F(GameTimerTest, StopBeforeTheEndRecordsTheTimeLeft) {
    StartClock(1);
    Run(12.2);
    timer->StopGameTimer();
    EXPECT_EQ(timer->remainingTimeAtEnd, 48.0f);
    timer->StopGameTimer();  // a win stops the clock a second time
    // Stopping sets the passed time back to 0, so a second stop that computed the rest again would
    // record 60.
    EXPECT_EQ(timer->remainingTimeAtEnd, 48.0f);
    Run(60.0);
    EXPECT_FALSE(game->gameEnding);
    EXPECT_EQ(screen.timerTexts.size(), 13u);  // the start's 60, then twelve seconds
}

TEST(GameTimerFormatTest, WholeSecondsShowWithoutDecimals) {
    EXPECT_EQ(GameTimer::FormatSeconds(59.0f), "59");
    EXPECT_EQ(GameTimer::FormatSeconds(0.0f), "0");
    EXPECT_EQ(GameTimer::FormatSeconds(12.5f), "12.5");
    EXPECT_EQ(GameTimer::FormatSeconds(-1.0f), "-1");
}
