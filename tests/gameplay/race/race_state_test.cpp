/*
 * Drives a RaceState directly, without a scene or a frame loop, and compares its counters with
 * sums worked out by hand. Begin loads the words and takes Values as the source of letter worths;
 * DropLetter moves the player on and BotUseLetter the bot. The tests also fix the order of calls:
 * a finished word needs FinishWordChange before the next letter counts, and an accepted end needs
 * EndHandled before another is taken.
 */
#include "gameplay/race/race_state.h"

#include <gtest/gtest.h>

namespace {

using Drop = RaceState::Drop;

// E scores 1 and 1, H 4 and 2, everything else in the table 2 and 1; Q has no row.
RaceState::LetterValue Values(char c) {
    // Both cases are listed because the tests pass words in upper and lower case. Without its own
    // label, a lower-case h would fall to the default and score 2 instead of 4.
    switch (c) {
        case 'Q':
        case 'q':
            return {};
        case 'E':
        case 'e':
            return {1, 1, true};
        case 'H':
        case 'h':
            return {4, 2, true};
        default:
            return {2, 1, true};
    }
}

// A race of two words and nine letters over 60 seconds. The third entry is deliberately blank, so
// callers also cover a level with an unfilled word.
RaceState TreeHouse(const LevelRequest& request = LevelRequest::Fresh(4)) {
    RaceState race;
    race.Begin(request, {"TREE", "HOUSE", ""}, "TreeHouse", 60.0f, Values);
    return race;
}

TEST(RaceStateTest, BeginCountsEveryLetterOfEveryWord) {
    const RaceState race = TreeHouse(LevelRequest::Replay(4, RestartType::Lose));
    // The blank third entry is not counted as a word.
    EXPECT_EQ(race.howManyWords, 2);
    EXPECT_EQ(race.CurrentWord(), "TREE");
    // Words are numbered from 1, so Word(3) is the blank entry.
    EXPECT_EQ(race.Word(2), "HOUSE");
    EXPECT_EQ(race.Word(3), "");
    // T R E E H O U S E: repeated letters count as often as they occur
    EXPECT_EQ(race.maxScore, 2 + 2 + 1 + 1 + 4 + 2 + 2 + 2 + 1);
    // The totals are 6 + 11 = 17 points and 4 + 6 = 10 stars, with H the only letter here worth
    // more than one star.
    EXPECT_EQ(race.maxStar, 1 + 1 + 1 + 1 + 2 + 1 + 1 + 1 + 1);
    EXPECT_TRUE(race.restarted);
    EXPECT_EQ(race.restartType, RestartType::Lose);

    // The race is const, so the clearing is done on a copy.
    RaceState cleared = race;
    cleared.ClearLevel();
    EXPECT_EQ(cleared.howManyWords, 0);
    EXPECT_EQ(cleared.maxScore, 0);
    EXPECT_EQ(cleared.CurrentWord(), "");
    EXPECT_EQ(cleared.request, LevelRequest::Replay(4, RestartType::Lose))
        << "the race just played stays named";
}

// A whole level dropped letter by letter: strictly in order, a repeated letter only in its turn.
TEST(RaceStateTest, DropsPlaceTheWordsInOrder) {
    // One drop and the state expected after it. Words count from 1 and letters from 0, so 2, 0
    // means the first letter of the second word.
    struct Step {
        char letter;
        Drop drop;
        int slot;
        bool wordDone, raceWon;
        int wordAfter, letterAfter;
    };
    RaceState race = TreeHouse();
    const Step steps[] = {
        {'R', Drop::Wrong, 0, false, false, 1, 0},  // later in the word, not next
        {'T', Drop::Placed, 0, false, false, 1, 1},  {'R', Drop::Placed, 1, false, false, 1, 2},
        {'T', Drop::Wrong, 0, false, false, 1, 2},   {'E', Drop::Placed, 2, false, false, 1, 3},
        {'E', Drop::Placed, 3, true, false, 2, 0},    // word 1 done: word 2 begins
        {'H', Drop::Ignored, 0, false, false, 2, 0},  // while the word changes
    };
    // All rows run on the same race, so each one starts from the state its predecessor left; a row
    // added or moved changes what the later ones must expect.
    for (const Step& step : steps) {
        const RaceState::DropResult result = race.DropLetter(step.letter);
        EXPECT_EQ(result.drop, step.drop) << step.letter;
        // The slot is compared for placed letters only; the 0 in the other rows is filler.
        if (result.drop == Drop::Placed) {
            EXPECT_EQ(result.slot, step.slot) << step.letter;
        }
        EXPECT_EQ(result.wordDone, step.wordDone) << step.letter;
        EXPECT_EQ(result.raceWon, step.raceWon) << step.letter;
        EXPECT_EQ(race.currentWordIndex, step.wordAfter) << step.letter;
        EXPECT_EQ(race.currentLetterIndex, step.letterAfter) << step.letter;
    }
    EXPECT_TRUE(race.nextingWord);
    // While the word changes no letter is needed, which is why the H above was ignored rather than
    // placed. FinishWordChange ends that state and makes H the needed letter.
    EXPECT_EQ(race.NeededLetter(), 0);
    race.FinishWordChange();
    EXPECT_EQ(race.NeededLetter(), 'H');
    for (char c : std::string("HOUS")) {
        EXPECT_EQ(race.DropLetter(c).drop, Drop::Placed);
    }
    const RaceState::DropResult last = race.DropLetter('E');
    EXPECT_TRUE(last.raceWon);
    // The last letter of the last word reports the win instead of a finished word, so a caller
    // must not wait for wordDone there.
    EXPECT_FALSE(last.wordDone);
    EXPECT_TRUE(race.endingGame);
    EXPECT_EQ(race.DropLetter('T').drop, Drop::Ignored) << "nothing counts while the win closes";
    // Only placed letters are counted, 4 + 5 = 9; the wrong and the ignored drops leave the number
    // alone.
    EXPECT_EQ(race.player.usedLetters, 9);
    EXPECT_FALSE(race.gameEnding) << "the win is reported by the closing, not by the drop";

    RaceState empty;
    EXPECT_EQ(empty.DropLetter('A').drop, Drop::Refused) << "no level, no letter needed";
}

TEST(RaceStateTest, ScoreUsesTheBonusAndStarsFollowTheReplayType) {
    // Flying stars are only announced by the drop and counted later by LandPlayerStar; starsAtOnce
    // is what the drop itself adds to the player.
    struct Case {
        LevelRequest request;
        int bonus;
        char letter;
        int score, flyingStars, starsAtOnce;
    };
    const Case cases[] = {
        {LevelRequest::Fresh(4), 1, 'T', 2, 1, 0},
        {LevelRequest::Fresh(4), 4, 'T', 8, 1, 0},  // stars are never multiplied
        {LevelRequest::Replay(4, RestartType::Lose), 1, 'T', 2, 1, 0},
        {LevelRequest::Replay(4, RestartType::Win), 3, 'T', 6, 0, 0},  // a won level earns score only
        // a letter without a row: 1 point times the bonus and 1 star at once
        {LevelRequest::Fresh(4), 1, 'Q', 1, 0, 1},
        {LevelRequest::Fresh(4), 5, 'Q', 5, 0, 1},
    };
    for (const Case& c : cases) {
        RaceState race;
        const std::string word(1, c.letter);
        race.Begin(c.request, {word}, word, 60.0f, Values);
        // The bonus has to be open before the drop, because the score is worked out inside
        // DropLetter: T is worth 2, so x4 gives 8.
        race.OpenBonus(c.bonus);
        const RaceState::DropResult result = race.DropLetter(c.letter);
        ASSERT_EQ(result.drop, Drop::Placed);
        EXPECT_EQ(result.score, c.score) << c.letter << " x" << c.bonus;
        EXPECT_EQ(race.player.score, c.score);
        EXPECT_EQ(result.flyingStars, c.flyingStars)
            << c.letter << " " << static_cast<int>(c.request.restartType);
        EXPECT_EQ(race.player.stars, c.starsAtOnce);
        // Landing adds one star whatever the drop announced, even though the one-letter word is
        // already complete.
        race.LandPlayerStar();
        EXPECT_EQ(race.player.stars, c.starsAtOnce + 1);
    }
}

TEST(RaceStateTest, BotWalksTheJoinedWordsWithTheBonus) {
    RaceState race;
    race.Begin(LevelRequest::Fresh(7), {"HE"}, "he", 60.0f, Values);
    race.OpenBonus(3);
    EXPECT_FALSE(race.BotUseLetter());  // h in lower case as the table writes it: 4 x 3
    EXPECT_EQ(race.bot.score, 12);
    // The bonus multiplies the bot's points but not its stars: H stays at 2.
    EXPECT_EQ(race.bot.stars, 2);
    race.CloseBonus();
    EXPECT_TRUE(race.BotUseLetter()) << "the last letter";
    // With the bonus closed, E adds its plain 1 to the 12.
    EXPECT_EQ(race.bot.score, 13);
    EXPECT_EQ(race.bot.usedLetters, 2);
    EXPECT_FALSE(race.BotUseLetter()) << "none left";
    // The extra call returned false like the first one did, so the index shows that it did not run
    // past the two letters.
    EXPECT_EQ(race.bot.letterIndex, 2);

    // A bot that wins is raised to the level's worth, never lowered.
    for (const int scored : {0, 40}) {
        // HE is worth 4 + 1 = 5 points and 2 + 1 = 3 stars, so 0 is raised to 5 while 40 stays.
        race.bot.score = scored;
        race.RaiseBotToLevelWorth();
        EXPECT_EQ(race.bot.score, std::max(scored, race.maxScore));
        EXPECT_EQ(race.bot.stars, race.maxStar);
    }
}

// The first end wins; the next race's end comes only once the end screen was asked for.
TEST(RaceStateTest, FirstEndIsTheOnlyOne) {
    RaceState race = TreeHouse();
    std::vector<EndGameType> accepted;
    // Records what reaches the callback. The two refused ends below must not appear in it.
    race.onEnd = [&](EndGameType end) { accepted.push_back(end); };
    EXPECT_TRUE(race.ReportEnd(EndGameType::BotWins));
    EXPECT_FALSE(race.ReportEnd(EndGameType::TimeIsUp)) << "the clock's last second in the same frame";
    EXPECT_FALSE(race.ReportEnd(EndGameType::PlayerWins));
    EXPECT_TRUE(race.gameEnding);
    EXPECT_EQ(race.lastEnd, EndGameType::BotWins);
    // Reopens the race for another end; without this call PlayerWins would be refused again, as it
    // was just above.
    race.EndHandled();
    EXPECT_TRUE(race.ReportEnd(EndGameType::PlayerWins));
    EXPECT_EQ(accepted, (std::vector<EndGameType>{EndGameType::BotWins, EndGameType::PlayerWins}));
}

TEST(RaceStateTest, ClockRunsOutAtTheLevelsDuration) {
    RaceState race;
    race.Begin(LevelRequest::Fresh(7), {"CAT"}, "CAT", 3.0f, Values);
    EXPECT_TRUE(race.StartClock());
    // TickSecond returns true on the tick that uses up the duration, here the third of three.
    EXPECT_FALSE(race.TickSecond());
    EXPECT_FALSE(race.TickSecond());
    EXPECT_TRUE(race.TickSecond());
    race.StopClock(true);
    EXPECT_FLOAT_EQ(race.remainingAtEnd, 0.0f);
    // Stopping with true records the time left, 3 - 3 = 0, and sets the passed seconds back to
    // zero.
    EXPECT_FLOAT_EQ(race.passedSeconds, 0.0f);

    // A level without a duration keeps the last one.
    race.Begin(LevelRequest::Fresh(8), {"DOG"}, "DOG", std::nullopt, Values);
    // False tells that this level brought no duration of its own. The kept 3 seconds still count
    // down, so one tick leaves 2.
    EXPECT_FALSE(race.StartClock());
    EXPECT_FLOAT_EQ(race.durationSeconds, 3.0f);
    race.TickSecond();
    race.StopClock(true);
    EXPECT_FLOAT_EQ(race.remainingAtEnd, 2.0f);
    race.StopClock(false);  // a second stop records nothing
    EXPECT_FLOAT_EQ(race.remainingAtEnd, 2.0f);
}

TEST(RaceStateTest, BonusOpensBetweenTwoSecondsAndHalfTheDuration) {
    struct Case {
        float duration, earliest, latest;
    };
    // Half of 60 is 30 and half of 4 is exactly 2. Half of 3 would be 1.5, before the earliest
    // moment, so the latest is raised to 2 and the range never turns round.
    for (const Case c : {Case{60.0f, 2.0f, 30.0f}, Case{4.0f, 2.0f, 2.0f}, Case{3.0f, 2.0f, 2.0f}}) {
        RaceState race;
        race.Begin(LevelRequest::Fresh(7), {"CAT"}, "CAT", c.duration, Values);
        race.StartClock();
        const auto [earliest, latest] = race.BonusOpening();
        EXPECT_FLOAT_EQ(earliest, c.earliest) << c.duration;
        EXPECT_FLOAT_EQ(latest, c.latest) << c.duration;
    }
    RaceState race = TreeHouse();
    EXPECT_TRUE(race.BonusMayOpen());
    race.clueShowing = true;
    EXPECT_FALSE(race.BonusMayOpen());
    race.clueShowing = false;
    // Completes the first word without calling FinishWordChange, which leaves the race in the
    // middle of the change.
    for (char c : std::string("TREE")) {
        race.DropLetter(c);
    }
    EXPECT_FALSE(race.BonusMayOpen()) << "not while the word changes";
    // The bonus is a factor of every letter's score, so a 0 let through would make letters worth
    // nothing.
    race.OpenBonus(0);
    EXPECT_EQ(race.bonusValue, 1) << "never below 1";
}

}  // namespace
