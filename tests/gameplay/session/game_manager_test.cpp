/*
 * Checks what the end of a race does to the profile, the bot and the panels. Finish puts a race
 * with chosen tallies in place, EndAndWait ends it and runs past the one-second pause, and the
 * test compares the recorded GameStats with the profile. The recorders of the fixture keep what
 * was shown, so a test that ends several races clears panels.ends in between. A last test builds
 * the managers from a JSON tree without the fixture.
 */
#include "engine/assets/prefabs.h"
#include "gameplay/session/race_components.h"
#include "gameplay/session/race_fixture.h"

class GameManagerTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        Player::ins().Policy = true;  // routine saves go to the cloud too
        Frames(1);                    // the scene's start routine runs
    }
    // A finished race on a level: the player's tallies and the replay flags as the race left them.
    void Finish(int levelId, int raceStars, int raceScore, bool restarted = false,
                RestartType restartType = RestartType::None) {
        Level row;
        row.Id = std::to_string(levelId);
        row.Word1 = "CAT";
        level->BeginRace(
            row, restarted ? LevelRequest::Replay(levelId, restartType) : LevelRequest::Fresh(levelId));
        Race().player.stars = raceStars;
        Race().player.score = raceScore;
    }
    // The end screen comes one second after EndGame, so 1.1 seconds are run. The list must be
    // empty beforehand, since exactly one entry is expected. If none arrived, default stats are
    // returned and the test goes on to report its other checks.
    GameStats EndAndWait(EndGameType end) {
        game->EndGame(end);
        Run(1.1);
        EXPECT_EQ(panels.ends.size(), 1u);
        return panels.ends.empty() ? GameStats{} : panels.ends.back();
    }
};

// Needs no step of its own: the single frame run in SetUp is what makes the scene ask for
// matchmaking.
TEST_F(GameManagerTest, SceneStartShowsMatchmakingForTheProfileLevel) {
    ASSERT_EQ(panels.starts.size(), 1u);
    EXPECT_EQ(panels.starts[0].levelNumber, Player::GetLevel());
    EXPECT_FALSE(panels.starts[0].Restarted());
    EXPECT_EQ(panels.starts[0].restartType, RestartType::None);
}

TEST_F(GameManagerTest, WinGrantsStarsAndCoinsOncePerLevelId) {
    // The first row traced: 7 stars bring 14 coins, so the profile goes from 10 to 17 stars, 100
    // to 114 coins and 1000 to 1040 points, with level 6 and streak 3. A level already starred
    // still moves the level and streak on but pays nothing. A replay after a win leaves level and
    // streak alone too, and only the points are added.
    struct Case {
        const char* what;
        int starGainedLastLevelId;
        bool restarted;
        RestartType restartType;
        int expectedStars;
        int expectedLevel;
        int expectedStreak;
    };
    // profile level 5, streak 2, race: 7 stars and 40 points on level id 5
    const Case cases[] = {
        {"fresh level", 4, false, RestartType::None, 7, 6, 3},
        {"level already starred", 5, false, RestartType::None, 0, 6, 3},
        {"replay after a loss", 4, true, RestartType::Lose, 7, 6, 3},
        {"replay after a win", 4, true, RestartType::Win, 0, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same profile, because the case before has changed level,
        // stars, coins, score and streak.
        panels.ends.clear();
        Player& profile = Player::ins();
        profile.SetLevel(5);
        profile.Star = 10;
        profile.Coin = 100;
        profile.Score = 1000;
        profile.StreakWinCount = 2;
        profile.StarGainedLastLevelId = c.starGainedLastLevelId;
        Finish(5, 7, 40, c.restarted, c.restartType);

        const GameStats stats = EndAndWait(EndGameType::PlayerWins);
        EXPECT_EQ(stats.endGameType, EndGameType::PlayerWins);
        EXPECT_EQ(stats.star, c.expectedStars);
        // Coins follow from the stars granted, not from the stars collected: with 0 granted there
        // are 0 coins, although the race had 7.
        EXPECT_EQ(stats.coins, 2 * c.expectedStars);
        EXPECT_EQ(stats.score, 40);
        EXPECT_EQ(profile.Star, 10 + c.expectedStars);
        EXPECT_EQ(profile.Coin, 100 + 2 * c.expectedStars);
        EXPECT_EQ(profile.Score, 1040);
        EXPECT_EQ(profile.Level(), c.expectedLevel);
        EXPECT_EQ(profile.StreakWinCount, c.expectedStreak);
        EXPECT_FALSE(game->gameEnding);
    }
}

TEST_F(GameManagerTest, StreakRules) {
    struct Case {
        EndGameType end;
        int before;
        int after;
    };
    // A win adds one up to a ceiling of 10. A loss, by the bot or by the clock, drops a running
    // streak to 1 and not to 0, while a streak of 0 stays 0.
    const Case cases[] = {
        {EndGameType::PlayerWins, 10, 10}, {EndGameType::PlayerWins, 0, 1}, {EndGameType::BotWins, 4, 1},
        {EndGameType::BotWins, 0, 0},      {EndGameType::TimeIsUp, 10, 1},  {EndGameType::TimeIsUp, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.end)) + " from " + std::to_string(c.before));
        panels.ends.clear();
        Player::ins().SetLevel(7);
        Player::ins().StreakWinCount = c.before;
        Finish(7, 3, 12);
        const GameStats stats = EndAndWait(c.end);
        EXPECT_EQ(Player::ins().StreakWinCount, c.after);
        EXPECT_EQ(stats.endGameType, c.end);
        if (c.end != EndGameType::PlayerWins) {
            EXPECT_EQ(stats.star, 0);
            EXPECT_EQ(stats.coins, 0);
            EXPECT_EQ(Player::ins().Level(), 7);
        }
    }
}

TEST_F(GameManagerTest, LossesStillAddTheRaceScore) {
    Player::ins().Score = 100;
    Finish(3, 4, 25);
    EndAndWait(EndGameType::TimeIsUp);
    EXPECT_EQ(Player::ins().Score, 125);
    EXPECT_EQ(Player::ins().Star, 0);
}

// Winning level 500 of 500 leaves no next row, so the profile goes to 471. The mark for the last
// starred level is set to 470, one below, because a mark left at 500 would not match the lower
// level the player is now on.
TEST_F(GameManagerTest, WinAtTheLastRowWrapsToThirtyLevelsBefore) {
    std::vector<Level> rows(500);
    for (int i = 0; i < 500; ++i) {
        rows[static_cast<std::size_t>(i)] = Level{std::to_string(i + 1), "CAT", "", "", "60"};
    }
    levels->levelList = rows;
    Player::ins().SetLevel(500);
    Finish(500, 2, 5);
    EndAndWait(EndGameType::PlayerWins);
    EXPECT_EQ(Player::ins().Level(), 471);
    EXPECT_EQ(Player::ins().StarGainedLastLevelId, 470);
    EXPECT_EQ(Player::ins().Star, 2);  // granted before the wrap
}

// Three wins in a row. The first, from level 1, sends one forced save; the second adds no other
// and brings the token on reaching level 3; the third shows that the token is given once and not
// for each later win.
TEST_F(GameManagerTest, FirstWinForcesACloudSaveAndLevelThreeBringsASwapToken) {
    Player& profile = Player::ins();
    profile.Policy = false;  // forced saves go whatever the privacy choice
    profile.SetLevel(1);
    Finish(1, 3, 5);
    EndAndWait(EndGameType::PlayerWins);
    EXPECT_EQ(profile.Level(), 2);
    EXPECT_EQ(cloud.manual.size(), 1u);
    EXPECT_EQ(profile.Tokens.swapToken, 0);

    panels.ends.clear();
    Finish(2, 3, 5);
    EndAndWait(EndGameType::PlayerWins);
    EXPECT_EQ(profile.Level(), 3);
    EXPECT_EQ(cloud.manual.size(), 1u);
    EXPECT_EQ(profile.Tokens.swapToken, 1);

    panels.ends.clear();
    Finish(3, 3, 5);
    EndAndWait(EndGameType::PlayerWins);
    EXPECT_EQ(profile.Tokens.swapToken, 1);
}

TEST_F(GameManagerTest, BotWinRaisesTheBotToTheLevelMaximum) {
    UseLevel(1);  // CAT: 5 points, 4 stars
    Race().bot.score = 2;
    Race().bot.stars = 1;
    // No frame is run before the checks: the bot's totals are raised within the call to EndGame
    // itself.
    game->EndGame(EndGameType::BotWins);
    ASSERT_FALSE(screen.botScores.empty());
    EXPECT_EQ(screen.botScores.back().value, 5);
    EXPECT_EQ(screen.botStars.back().value, 4);
    EXPECT_EQ(bot->gameScore, 5);
    EXPECT_EQ(bot->gameStar, 4);

    // a bot that scored more (bonus window) keeps its score; its stars are the level's
    Race().gameEnding = false;
    // The ending flag is lowered by hand first, because a second EndGame during an ending is
    // ignored. Then 9 points stay above the level's 5, while 6 stars are brought down to its 4.
    Race().bot.score = 9;
    Race().bot.stars = 6;
    game->EndGame(EndGameType::BotWins);
    EXPECT_EQ(bot->gameScore, 9);
    EXPECT_EQ(bot->gameStar, 4);
}

// The first end wins. The streak confirms it: the bot's win takes 3 to 1, while the player's win
// would have made it 4, and three seconds are enough for a second end screen to turn up if one
// were queued.
TEST_F(GameManagerTest, TwoEndsInOneFrameGiveOneEndScreen) {
    UseLevel(1);
    Player::ins().StreakWinCount = 3;
    game->EndGame(EndGameType::BotWins);
    game->EndGame(EndGameType::TimeIsUp);
    game->EndGame(EndGameType::PlayerWins);
    Run(3.0);
    ASSERT_EQ(panels.ends.size(), 1u);
    EXPECT_EQ(panels.ends[0].endGameType, EndGameType::BotWins);
    EXPECT_EQ(Player::ins().StreakWinCount, 1);
}

TEST_F(GameManagerTest, EndFreezesTheRaceAndBlocksTapsForOneSecond) {
    UseLevel(1);
    timer->StartGameTimer();
    bot->StartBot();
    Run(5.0);
    const double ended = Engine::Time::Elapsed();
    game->EndGame(EndGameType::BotWins);
    EXPECT_FALSE(timer->gameTimerRoutine.IsRunning());
    EXPECT_FALSE(bot->botActive);
    EXPECT_EQ(panels.eventSystem, std::vector<bool>{false});
    // The two runs bracket the pause: nothing after 0.9 seconds, one end screen by 1.1. The
    // tolerance of 0.05 leaves room for the 0.02-second frames.
    Run(0.9);
    EXPECT_TRUE(panels.ends.empty());
    Run(0.2);
    ASSERT_EQ(panels.ends.size(), 1u);
    EXPECT_NEAR(panels.endTimes[0] - ended, 1.0, 0.05);
    // Taps are switched off once and on once, in that order; a missing second entry would leave
    // the player with an end screen that can't be touched.
    EXPECT_EQ(panels.eventSystem, (std::vector<bool>{false, true}));
    // Five seconds were played before the end. The pause afterwards is not taken off, which shows
    // that the clock really stopped.
    EXPECT_EQ(panels.ends[0].remainingTime, 55.0f);
    // the level was cleared for the end screen
    EXPECT_EQ(level->totalWord, "");
    EXPECT_EQ(bot->gameScore, 0);
}

// Runs without the fixture, so it resets the runtime itself at both ends. The component types have
// to be registered before the tree is built, because the JSON refers to them by name.
TEST(RaceComponentsTest, AGameSceneTreeBuildsTheRaceManagersWithTheirFields) {
    Engine::Runtime::Reset();
    RegisterRaceComponents();
    const nlohmann::json tree = nlohmann::json::parse(R"({
        "name": "Race",
        "children": [
            { "name": "Level", "components": [ { "type": "LevelManager",
                "fields": { "allLetters": ["Letters/K"], "letterMaterials": ["cube blue"] } } ] },
            { "name": "Bar", "components": [ { "type": "WordCanvas", "fields": { "maxLetterCount": 4 } } ] },
            { "name": "Score", "components": [ { "type": "ScoreManager", "fields": { "bonusTime": 5 } } ] },
            { "name": "Bot", "components": [ { "type": "BotPlayer" }, { "type": "GameTimer" },
                                             { "type": "PlayerManager" } ] }
        ] })");
    ASSERT_NE(Engine::Prefabs::InstantiateTree(tree, nullptr, "race test"), nullptr);
    ASSERT_NE(LevelManager::ins(), nullptr);
    EXPECT_EQ(LevelManager::ins()->allLetters.size(), 1u);
    // Fields are checked in several shapes: a list, a whole number, and a number written as 5 in
    // the JSON that arrives as a float.
    EXPECT_EQ(LevelManager::ins()->letterMaterials, std::vector<std::string>{"cube blue"});
    ASSERT_NE(WordCanvas::ins(), nullptr);
    EXPECT_EQ(WordCanvas::ins()->maxLetterCount, 4);
    ASSERT_NE(ScoreManager::ins(), nullptr);
    EXPECT_EQ(ScoreManager::ins()->bonusTime, 5.0f);
    EXPECT_NE(BotPlayer::ins(), nullptr);
    EXPECT_NE(GameTimer::ins(), nullptr);
    EXPECT_NE(PlayerManager::ins(), nullptr);
    Engine::Runtime::Reset();
}
