/*
 * Checks how the computer opponent is chosen, paced and scored. The first tests call the plain
 * functions with scripted or seeded draws. The race tests use the fixture's bot, advance its clock
 * with Run and read back what was reported to the recording screen. Where a bot is started, the
 * start time is noted just before StartBot, and letter times are measured from it.
 */
#include <algorithm>

#include "gameplay/bot/bot_difficulty.h"
#include "gameplay/session/race_fixture.h"

namespace {

// Returns the same number for each draw and ignores the bounds asked for.
RandomRange FixedRoll(int roll) {
    return [roll](int, int) { return roll; };
}

}  // namespace

TEST(BotDifficultyTest, ScheduleByProfileLevel) {
    struct Case {
        int level;
        int roll;
        BotDifficulty expected;
    };
    // Rows sit at the edges of the level bands. The roll decides in bands such as 46 to 49, where
    // 49 gives Easy and 50 gives Medium.
    const Case cases[] = {
        {1, 0, BotDifficulty::Tutorial}, {2, 0, BotDifficulty::Easy},      {9, 99, BotDifficulty::Easy},
        {10, 0, BotDifficulty::Veteran}, {12, 0, BotDifficulty::Veteran},  {15, 0, BotDifficulty::Veteran},
        {16, 0, BotDifficulty::Easy},    {18, 0, BotDifficulty::Easy},     {19, 0, BotDifficulty::Veteran},
        {25, 0, BotDifficulty::Veteran}, {26, 0, BotDifficulty::Easy},     {29, 0, BotDifficulty::Easy},
        {30, 0, BotDifficulty::Veteran}, {45, 0, BotDifficulty::Veteran},  {46, 49, BotDifficulty::Easy},
        {46, 50, BotDifficulty::Medium}, {49, 100, BotDifficulty::Medium}, {50, 0, BotDifficulty::Veteran},
        {70, 0, BotDifficulty::Veteran}, {71, 49, BotDifficulty::Easy},    {74, 50, BotDifficulty::Medium},
        {75, 0, BotDifficulty::Veteran}, {128, 0, BotDifficulty::Veteran}, {155, 100, BotDifficulty::Veteran},
        {156, 0, BotDifficulty::Hard},   {160, 0, BotDifficulty::Hard},    {200, 0, BotDifficulty::Hard},
        {201, 0, BotDifficulty::Hard},   {250, 0, BotDifficulty::Hard},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DifficultyForLevel(c.level, FixedRoll(c.roll)), c.expected)
            << "level " << c.level << " roll " << c.roll;
    }
}

TEST(BotDifficultyTest, RollsOnlyZeroToHundredInclusive) {
    int lowest = 1000;
    int highest = -1;
    // Level 47 lies in a band that rolls. The impossible starting values 1000 and -1 fail the test
    // if no roll is asked for; the expected request is (0, 101).
    DifficultyForLevel(47, [&](int minInclusive, int maxExclusive) {
        lowest = minInclusive;
        highest = maxExclusive - 1;
        return minInclusive;
    });
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 100);
}

TEST(BotWaitTest, PerLetterWaitStaysInTheDifficultyRange) {
    // A 60-second level with 10 letters: 6 seconds per letter before the difficulty's factor.
    struct Case {
        BotDifficulty difficulty;
        float low;
        float high;
    };
    // The ranges are factors of those 6 seconds: Easy, 0.6 to 1.0, gives 3.6 to 6.0. Tutorial is a
    // flat 30 seconds, and the value 9, none of the named difficulties, keeps the plain 6.
    const Case cases[] = {
        {BotDifficulty::Tutorial, 30.0f, 30.0f}, {BotDifficulty::Easy, 3.6f, 6.0f},
        {BotDifficulty::Medium, 3.0f, 6.0f},     {BotDifficulty::Hard, 2.4f, 4.8f},
        {BotDifficulty::Veteran, 2.4f, 3.6f},    {static_cast<BotDifficulty>(9), 6.0f, 6.0f},
    };
    Engine::Random random(7);
    for (const Case& c : cases) {
        float lowest = 1e9f;
        float highest = -1e9f;
        for (int i = 0; i < 2000; ++i) {
            const float wait = BotPlayer::LetterWait(c.difficulty, 60.0f, 10, random);
            lowest = std::min(lowest, wait);
            highest = std::max(highest, wait);
        }
        const char* name = BotDifficultyName(c.difficulty).data();
        EXPECT_GE(lowest, c.low - 1e-4f) << name;
        EXPECT_LE(highest, c.high + 1e-4f) << name;
        // the draws cover the range, not one point of it
        EXPECT_LT(lowest, c.low + 0.05f * (c.high - c.low) + 1e-4f) << name;
        // For Easy the margin is 0.12, so the extremes must pass below 3.72 and above 5.88. Where
        // low equals high, only the 0.0001 tolerance lets the strict comparison hold.
        EXPECT_GT(highest, c.high - 0.05f * (c.high - c.low) - 1e-4f) << name;
    }
}

class BotRaceTest : public RaceFixture {
protected:
    // A bot whose pace is exactly duration / letters: 2 seconds per letter on a 10-second clock.
    void StartEvenBot(int levelNumber, float duration) {
        UseLevel(levelNumber);
        // Written after the level is selected, so this is the duration in place when StartBot
        // runs.
        Race().durationSeconds = duration;
        bot->botDifficulty = static_cast<BotDifficulty>(9);
        start = Engine::Time::Elapsed();
        bot->StartBot();
    }
    std::vector<double> LetterTimes() const {
        std::vector<double> times;
        for (const auto& tally : screen.botScores) {
            times.push_back(tally.time - start);
        }
        return times;
    }
    double start = 0;
};

TEST_F(BotRaceTest, WaitsLongerBeforeTheLastLetterByWordCount) {
    // levels 1, 4 and 5 of the fixture have one, two and three words
    struct Case {
        int levelNumber;
        double lastLetterExtra;
    };
    const Case cases[] = {{1, 1.0}, {4, 3.0}, {5, 5.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelNumber);
        // The cases share one bot and one screen; letters recorded by the case before would spoil
        // the count.
        bot->ResetBot();
        screen.botScores.clear();
        Race().gameEnding = true;  // keep the end screen out of this test
        const int letters = static_cast<int>(levels->levelList[c.levelNumber - 1].GetTotalWord().size());
        // Level 1 has three letters, so the clock is 6 seconds, letters fall at 2, 4 and 7, and
        // the last gap is 2 + 1 = 3.
        StartEvenBot(c.levelNumber, 2.0f * static_cast<float>(letters));
        Run(2.0 * letters + c.lastLetterExtra + 1.0);
        const std::vector<double> times = LetterTimes();
        ASSERT_EQ(static_cast<int>(times.size()), letters);
        EXPECT_NEAR(times[0], 2.0, 0.1);
        EXPECT_NEAR(times.back() - times[times.size() - 2], 2.0 + c.lastLetterExtra, 0.1);
        EXPECT_FALSE(bot->botActive);
    }
}

TEST_F(BotRaceTest, TutorialBotTakesThirtySecondsPerLetter) {
    UseLevel(1);
    Race().durationSeconds = 5.0f;  // the tutorial pace ignores the duration
    bot->botDifficulty = BotDifficulty::Tutorial;
    start = Engine::Time::Elapsed();
    bot->StartBot();
    Run(61.0);
    const std::vector<double> times = LetterTimes();
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 30.0, 0.1);
    EXPECT_NEAR(times[1], 60.0, 0.1);
}

TEST_F(BotRaceTest, PauseDelaysTheNextLetterByTenSecondsOnce) {
    StartEvenBot(1, 6.0f);
    // The flag is used up by one letter: the first comes at 2 + 10 = 12 seconds, the second the
    // usual 2 later.
    bot->pauseBot = true;
    Run(13.0);
    const std::vector<double> times = LetterTimes();
    ASSERT_GE(times.size(), 1u);
    EXPECT_NEAR(times[0], 12.0, 0.1);
    EXPECT_FALSE(bot->pauseBot);
    Run(2.0);
    ASSERT_GE(LetterTimes().size(), 2u);
    EXPECT_NEAR(LetterTimes()[1], 14.0, 0.1);
}

TEST_F(BotRaceTest, ScoresWithTheBonusMultiplierAndLetterStars) {
    // CAT: C is worth 3 points and 2 stars, A and T 1 and 1
    StartEvenBot(1, 6.0f);
    // The multiplier applies to points and not to stars: C gives 3 x 3 = 9 points but 2 stars.
    Race().OpenBonus(3);
    Run(2.1);
    EXPECT_EQ(bot->gameScore, 9);
    EXPECT_EQ(bot->gameStar, 2);
    Race().OpenBonus(1);
    Run(2.0);
    EXPECT_EQ(bot->gameScore, 10);
    EXPECT_EQ(bot->gameStar, 3);
    EXPECT_EQ(bot->currentLetterIndex, 2);
    EXPECT_EQ(bot->usedLetterCount, 2);
}

TEST_F(BotRaceTest, LastLetterWinsTheGameWithTheLevelMaximum) {
    StartEvenBot(1, 6.0f);
    // The last letter falls at 7 seconds, and the game counts as ending straight away. The end
    // panel is looked for 1.1 seconds later.
    Run(7.1);
    EXPECT_TRUE(game->gameEnding);
    EXPECT_FALSE(bot->botActive);
    Run(1.1);
    ASSERT_EQ(panels.ends.size(), 1u);
    EXPECT_EQ(panels.ends[0].endGameType, EndGameType::BotWins);
    EXPECT_EQ(screen.botScores.back().value, 5);
}

TEST_F(BotRaceTest, StopAndResetEndTheRoutineQuietly) {
    StartEvenBot(1, 6.0f);
    Run(2.1);
    bot->StopBot();
    Run(10.0);
    EXPECT_EQ(screen.botScores.size(), 1u);
    EXPECT_FALSE(game->gameEnding);
    bot->pauseBot = true;
    bot->botDifficulty = BotDifficulty::Hard;
    // A reset clears the progress of the race but keeps the pause flag and the difficulty.
    bot->ResetBot();
    EXPECT_EQ(bot->gameScore, 0);
    EXPECT_EQ(bot->gameStar, 0);
    EXPECT_EQ(bot->currentLetterIndex, 0);
    EXPECT_EQ(bot->usedLetterCount, 0);
    EXPECT_TRUE(bot->pauseBot);
    EXPECT_EQ(bot->botDifficulty, BotDifficulty::Hard);
}

TEST_F(BotRaceTest, PrepareBotPicksLocalBelowNinetyAndMixedFrom) {
    Player::ins().SetLevel(12);
    bot->PrepareBot(FixedRoll(89));
    EXPECT_EQ(level->bot.user_name, "yerel");
    EXPECT_EQ(bot->botDifficulty, BotDifficulty::Veteran);
    // The upper bound tells the draws apart: 101 marks the 0 to 100 roll, which gets 90 and
    // selects the mixed list.
    bot->PrepareBot([](int minInclusive, int maxExclusive) {
        return maxExclusive == 101 ? 90 : minInclusive;  // the identity roll, then the row
    });
    EXPECT_EQ(level->bot.country, "DE");
}
