#include "gameplay/screens/end_game_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(EndGameRulesTest, WinnerBadgeIsOneLevelAboveTheLoser) {
    struct Case {
        EndGameType type;
        int played, player, bot;
    };
    // Level 6 won (the profile moves to 7); level 7 lost or timed out; level 1 won again as a replay
    // while the profile stays at 2.
    for (const Case c : {Case{EndGameType::PlayerWins, 6, 7, 6}, Case{EndGameType::BotWins, 7, 7, 8},
                         Case{EndGameType::TimeIsUp, 7, 7, 7}, Case{EndGameType::PlayerWins, 1, 2, 1},
                         Case{EndGameType::BotWins, 1, 1, 2}}) {
        const auto badges = EndGameRules::BadgeLevels(c.type, c.played);
        EXPECT_EQ(badges.player, c.player) << static_cast<int>(c.type);
        EXPECT_EQ(badges.bot, c.bot) << static_cast<int>(c.type);
    }
}

TEST(EndGameRulesTest, ButtonsAfterEachEnd) {
    struct Case {
        EndGameType type;
        RestartType playedAs;
        bool replay, next;
    };
    for (const Case c : {
             Case{EndGameType::PlayerWins, RestartType::None, true, true},
             Case{EndGameType::BotWins, RestartType::None, true, false},
             Case{EndGameType::TimeIsUp, RestartType::None, true, false},
             // a replay of a won level offers the next level after a loss as well
             Case{EndGameType::BotWins, RestartType::Win, true, true},
             Case{EndGameType::TimeIsUp, RestartType::Win, true, true},
             Case{EndGameType::BotWins, RestartType::Lose, true, false},
         }) {
        const auto buttons = EndGameRules::RevealedButtons(c.type, LevelRequest::Replay(7, c.playedAs));
        EXPECT_TRUE(buttons.home);
        EXPECT_EQ(buttons.replay, c.replay)
            << static_cast<int>(c.type) << " " << static_cast<int>(c.playedAs);
        EXPECT_EQ(buttons.next, c.next) << static_cast<int>(c.type) << " " << static_cast<int>(c.playedAs);
    }
}

// The replay is the race just played, whatever the profile's level did meanwhile (a win moves it on,
// and past the table's end it wraps back 30 levels).
TEST(EndGameRulesTest, ReplayAndNextLevelRequests) {
    struct Case {
        EndGameType end;
        LevelRequest played;
        LevelRequest replay;
    };
    for (const Case c : {
             Case{EndGameType::PlayerWins, LevelRequest::Fresh(4), LevelRequest::Replay(4, RestartType::Win)},
             Case{EndGameType::BotWins, LevelRequest::Fresh(5), LevelRequest::Replay(5, RestartType::Lose)},
             Case{EndGameType::TimeIsUp, LevelRequest::Fresh(5), LevelRequest::Replay(5, RestartType::Lose)},
             // losing a replay of a won level replays it, still as a won one
             Case{EndGameType::BotWins, LevelRequest::Replay(3, RestartType::Win),
                  LevelRequest::Replay(3, RestartType::Win)},
             Case{EndGameType::TimeIsUp, LevelRequest::Replay(3, RestartType::Win),
                  LevelRequest::Replay(3, RestartType::Win)},
             Case{EndGameType::BotWins, LevelRequest::Replay(5, RestartType::Lose),
                  LevelRequest::Replay(5, RestartType::Lose)},
             Case{EndGameType::PlayerWins, LevelRequest::Replay(5, RestartType::Lose),
                  LevelRequest::Replay(5, RestartType::Win)},
             // the last level of the table won: the profile wraps to 1231, the replay is still 1260
             Case{EndGameType::PlayerWins, LevelRequest::Fresh(1260),
                  LevelRequest::Replay(1260, RestartType::Win)},
         }) {
        const LevelRequest replay = EndGameRules::ReplayParameters(c.end, c.played);
        EXPECT_EQ(replay, c.replay) << c.played.levelNumber << " " << static_cast<int>(c.end);
        EXPECT_TRUE(replay.Restarted());
    }
    const LevelRequest next = EndGameRules::NextLevelParameters(5);
    EXPECT_EQ(next, LevelRequest::Fresh(5));
    EXPECT_FALSE(next.Restarted());
    EXPECT_EQ(next.LevelIndex(), 4);
    // A request never names a level before the first.
    EXPECT_EQ(EndGameRules::NextLevelParameters(0).levelNumber, 1);
    EXPECT_EQ(LevelRequest::Replay(-3, RestartType::Lose).LevelIndex(), 0);
}

// Only a replay of a won level earns nothing but score.
TEST(EndGameRulesTest, WhichRacesEarnProgress) {
    EXPECT_TRUE(LevelRequest::Fresh(8).EarnsProgress());
    EXPECT_TRUE(LevelRequest::Replay(8, RestartType::Lose).EarnsProgress());
    EXPECT_FALSE(LevelRequest::Replay(8, RestartType::Win).EarnsProgress());
}

}  // namespace
