/*
 * Checks the numbers and texts of matchmaking without real randomness: the tests pass in their own
 * draw functions, so each result can be worked out by hand. The fixture's integer draws also log
 * the ranges they were asked for in one shared list, which a test clears before it checks a new
 * call. The text tests compare English wording, so the fixture loads the terms and selects English
 * first.
 */
#include "gameplay/screens/matchmaking_numbers.h"

#include <filesystem>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/localization/localization.h"
#include "gameplay/screens/ui_game.h"
#include "progress/settings/game_settings.h"

namespace {

class MatchmakingNumbersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Localization::Main().LoadTermsFile(std::filesystem::path(WR_SOURCE_DIR) /
                                                   "assets/Localization/terms.json");
        Engine::Localization::Main().SetLanguage("en");
    }

    // Answers each draw with the lower end and records the asked ranges.
    RandomRange Lowest() {
        // The returned function writes to the fixture through this, so it must not outlive the
        // test.
        return [this](int min, int max) {
            asked.emplace_back(min, max);
            return min;
        };
    }
    std::vector<std::pair<int, int>> asked;
};

TEST_F(MatchmakingNumbersTest, BotStreakRangesFollowThePlayerStreak) {
    // S = 6: w from [6, 9), then the bot's from [1, min(w, 11)).
    RandomRange highest = [this](int min, int max) {
        asked.emplace_back(min, max);
        // The upper end is exclusive, so the highest draw is max - 1; an empty range gives min.
        return max > min ? max - 1 : min;
    };
    // The first draw gives 8, so the second range is [1, min(8, 11)) and its highest value is 7.
    EXPECT_EQ(MatchmakingNumbers::BotStreak(6, highest), 7);
    // Stops the test here if a draw is missing, before the list is indexed.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::make_pair(6, 9));
    EXPECT_EQ(asked[1], std::make_pair(1, 8));
    // A long streak is capped at 10 for the bot.
    asked.clear();
    EXPECT_EQ(MatchmakingNumbers::BotStreak(40, highest), 10);
    EXPECT_EQ(asked[1], std::make_pair(1, 11));
    // A new player meets a new bot.
    EXPECT_EQ(MatchmakingNumbers::BotStreak(0, Lowest()), 1);
}

TEST_F(MatchmakingNumbersTest, BotScoreRoundsHalvesToEven) {
    struct Case {
        float u;
        int streak, score, expected;
    };
    // With o at its lowest, the last case is 20.25 × 2 + 10 - 5 = 45.5, which goes to 46, while
    // 20.5 goes down to 20.
    for (const Case c :
         {Case{20.5f, 1, 0, 20}, Case{21.5f, 1, 0, 22}, Case{25.0f, 2, 100, 100}, Case{20.25f, 2, 10, 46}}) {
        asked.clear();
        const int value =
            MatchmakingNumbers::BotScore(c.streak, c.score, Lowest(), [&](float, float) { return c.u; });
        // o is the lowest draw, -score/2
        EXPECT_EQ(value, c.expected) << c.u << " " << c.score;
        // The float draw is not logged, so the single entry is the integer draw for o.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], std::make_pair(-(c.score / 2), c.score / 2));
    }
}

TEST_F(MatchmakingNumbersTest, StreakLines) {
    EXPECT_EQ(MatchmakingNumbers::PlayerStreakCountText(0), "New player");
    EXPECT_EQ(MatchmakingNumbers::PlayerStreakCountText(-3), "New player");
    EXPECT_EQ(MatchmakingNumbers::PlayerStreakCountText(1), "1 win in a row");
    // The bot's line names a streak only above 1.
    EXPECT_EQ(MatchmakingNumbers::BotStreakCountText(1), "New player");
    EXPECT_EQ(MatchmakingNumbers::BotStreakCountText(4), "4 wins in a row");

    GameSettings settings;
    std::vector<std::string> problems;
    settings.Read(nlohmann::json::parse(R"({"playerStreakTitles": [
        {"type": "Newbie", "minWinCount": 0, "maxWinCount": 3},
        {"type": "Hunter", "minWinCount": 3, "maxWinCount": 20}]})"),
                  problems);
    ASSERT_TRUE(problems.empty());
    EXPECT_EQ(MatchmakingNumbers::StreakTitleText(settings, 2), "Newbie");
    // 3 is Newbie's maximum and Hunter's minimum, and it must count as Hunter.
    EXPECT_EQ(MatchmakingNumbers::StreakTitleText(settings, 3), "Hunter");
    EXPECT_EQ(MatchmakingNumbers::StreakTitleText(settings, 25), "");
}

TEST_F(MatchmakingNumbersTest, StarBarText) {
    EXPECT_EQ(UIGame::StarBarText(0, 12), "0/12");
    EXPECT_EQ(UIGame::StarBarText(11, 12), "11/12");
    EXPECT_EQ(UIGame::StarBarText(12, 12), "Full");
    // Equal counts read as full only when the maximum is above zero.
    EXPECT_EQ(UIGame::StarBarText(0, 0), "0/0");
}

}  // namespace
