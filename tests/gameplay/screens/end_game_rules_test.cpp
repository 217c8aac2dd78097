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
        bool restarted;
        RestartType restartType;
        bool replay, next;
    };
    for (const Case c : {
             Case{EndGameType::PlayerWins, false, RestartType::None, true, true},
             Case{EndGameType::BotWins, false, RestartType::None, true, false},
             Case{EndGameType::TimeIsUp, false, RestartType::None, true, false},
             // a replay of a won level offers the next level after a loss as well
             Case{EndGameType::BotWins, true, RestartType::Win, true, true},
             Case{EndGameType::TimeIsUp, true, RestartType::Win, true, true},
             Case{EndGameType::BotWins, true, RestartType::Lose, true, false},
         }) {
        const auto buttons = EndGameRules::RevealedButtons(c.type, c.restarted, c.restartType);
        EXPECT_TRUE(buttons.home);
        EXPECT_EQ(buttons.replay, c.replay)
            << static_cast<int>(c.type) << " " << static_cast<int>(c.restartType);
        EXPECT_EQ(buttons.next, c.next) << static_cast<int>(c.type) << " " << static_cast<int>(c.restartType);
    }
}

TEST(EndGameRulesTest, ReplayAndNextLevelParameters) {
    // After a win the profile level L has advanced: the level just won is index L - 2.
    const GameParameters afterWin = EndGameRules::ReplayParameters(EndGameType::PlayerWins, 5);
    EXPECT_EQ(afterWin.levelIndex, 3);
    EXPECT_TRUE(afterWin.restarted);
    EXPECT_EQ(afterWin.restartType, RestartType::Win);
    for (const EndGameType loss : {EndGameType::BotWins, EndGameType::TimeIsUp}) {
        const GameParameters replay = EndGameRules::ReplayParameters(loss, 5);
        EXPECT_EQ(replay.levelIndex, 4);
        EXPECT_TRUE(replay.restarted);
        EXPECT_EQ(replay.restartType, RestartType::Lose);
    }
    // Losing a replay of a won level (L did not move) replays that same level, still as a won one.
    for (const EndGameType loss : {EndGameType::BotWins, EndGameType::TimeIsUp}) {
        const GameParameters again = EndGameRules::ReplayParameters(loss, 5, RestartType::Win);
        EXPECT_EQ(again.levelIndex, 3);
        EXPECT_EQ(again.restartType, RestartType::Win);
    }
    EXPECT_EQ(EndGameRules::ReplayParameters(EndGameType::BotWins, 5, RestartType::Lose).levelIndex, 4);
    const GameParameters next = EndGameRules::NextLevelParameters(5);
    EXPECT_EQ(next.levelIndex, 4);
    EXPECT_FALSE(next.restarted);
    EXPECT_EQ(next.restartType, RestartType::None);
    // A won level 1 never names a row before the first.
    EXPECT_EQ(EndGameRules::ReplayParameters(EndGameType::PlayerWins, 1).levelIndex, 0);
}

}  // namespace
