#include "gameplay/session/race_fixture.h"

// Whole races through the level manager, the word bar, the bot and the clock: the player's drops
// are the held cube touching the detector, as the grabber delivers them.
class RaceFlowTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        detector = &Engine::Object::Create("Detector");
        detector->tag = Letter::kDetectorTag;
        Frames(1);
    }
    // What the matchmaking screen does: the bot, then the requested level.
    void Play(int levelNumber, RestartType restartType = RestartType::None) {
        panels.ends.clear();
        bot->PrepareBot();
        level->LoadLevel(LevelRequest{levelNumber, restartType});
        const double previews =
            4.0 * levels->levelList[static_cast<std::size_t>(levelNumber - 1)].GetWordCount();
        Run(previews + 3.1);
    }
    // Drops the next needed cube every `reaction` seconds until the game ends.
    void SpellEverything(double reaction) {
        for (int guard = 0; guard < 200 && panels.ends.empty(); ++guard) {
            if (Letter* next = level->NextNeededLetter(); next && grabber.active) {
                grabber.selected = next;
                next->OnTriggerEnter(detector);
            }
            Run(reaction);
        }
    }
    Engine::Object* detector = nullptr;
};

TEST_F(RaceFlowTest, PlayerWinsATwoWordLevel) {
    Player::ins().SetLevel(4);
    const int coins = Player::ins().Coin;
    const int stars = Player::ins().Star;
    Play(4);  // TREE HOUSE, 15 extra letters, an Easy bot
    ASSERT_TRUE(grabber.active);
    SpellEverything(0.3);
    Run(1.5);
    ASSERT_EQ(panels.ends.size(), 1u);
    const GameStats stats = panels.ends[0];
    EXPECT_EQ(stats.endGameType, EndGameType::PlayerWins);
    // nine letters, the S worth 2 points and 3 stars; the bonus window may have raised the score
    EXPECT_GE(stats.score, 10);
    EXPECT_EQ(stats.star, 11);
    EXPECT_EQ(stats.coins, 22);
    EXPECT_GT(stats.remainingTime, 0.0f);
    EXPECT_EQ(Player::ins().Level(), 5);
    EXPECT_EQ(Player::ins().Star, stars + 11);
    EXPECT_EQ(Player::ins().Coin, coins + 22);
    EXPECT_TRUE(level->spawnedAllLetters.empty());

    // the same level again after the win: score only
    Player::ins().SetLevel(5);
    Play(4, RestartType::Win);
    SpellEverything(0.3);
    Run(1.5);
    ASSERT_EQ(panels.ends.size(), 1u);
    EXPECT_EQ(panels.ends[0].endGameType, EndGameType::PlayerWins);
    EXPECT_EQ(panels.ends[0].star, 0);
    EXPECT_EQ(Player::ins().Star, stars + 11);
    EXPECT_EQ(Player::ins().Level(), 5);
}

TEST_F(RaceFlowTest, IdleVeteranBotWinsWithAtLeastTheLevelMaximum) {
    Player::ins().SetLevel(12);
    Play(11);  // BIRD, 60 seconds: a Veteran needs about half of it
    EXPECT_EQ(bot->botDifficulty, BotDifficulty::Veteran);
    const int maxScore = level->maxScore;
    Run(60.0);
    ASSERT_EQ(panels.ends.size(), 1u);
    EXPECT_EQ(panels.ends[0].endGameType, EndGameType::BotWins);
    EXPECT_GE(screen.botScores.back().value, maxScore);
    EXPECT_EQ(Player::ins().Level(), 12);
}

TEST_F(RaceFlowTest, ClockShorterThanTheBotsPaceEndsWithTimeIsUp) {
    Player::ins().SetLevel(7);
    Play(7);  // CAT in 4 seconds; an Easy bot needs at least 2.4 s a letter plus a second
    Run(6.0);
    ASSERT_EQ(panels.ends.size(), 1u);
    EXPECT_EQ(panels.ends[0].endGameType, EndGameType::TimeIsUp);
    EXPECT_EQ(panels.ends[0].remainingTime, 0.0f);
}
