/*
 * Checks the tables for levels, letters and bots: first the text rows themselves, then the holders
 * that load rows from files and answer by index, letter or random draw. Tests on DataFixture read
 * small tables and can search the log for what a bad lookup leaves there. Random choices go
 * through a RandomRange, which lets a test script or seed the draws.
 */
#include <algorithm>
#include <deque>

#include "data_fixture.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "gameplay/data/bot_data.h"
#include "gameplay/data/letter_data.h"
#include "gameplay/data/level_data.h"

namespace {

TEST(LevelRow, WordCountWordsIdAndDuration) {
    struct Row {
        Level level;
        int count;
    };
    // A row with only the second word filled counts 2, so the count is not the number of filled
    // words.
    for (const Row& row : {Row{{"1", "cat", "", "", "9"}, 1}, Row{{"1", "cat", "dog", "", "9"}, 2},
                           Row{{"1", "cat", "dog", "owl", "9"}, 3}, Row{{"1", "", "", "", "9"}, 0},
                           Row{{"1", "", "dog", "", "9"}, 2}}) {
        EXPECT_EQ(row.level.GetWordCount(), row.count)
            << row.level.Word1 << row.level.Word2 << row.level.Word3;
    }
    const Level level{"12", "Sun", "moon", "", "30.5"};
    // Word numbers start at 1, and 0 or 4 gives empty text. GetWord upper-cases, while
    // GetTotalWord keeps the spelling of the row.
    EXPECT_EQ(level.GetWord(1), "SUN");
    EXPECT_EQ(level.GetWord(2), "MOON");
    EXPECT_EQ(level.GetWord(3), "");
    EXPECT_EQ(level.GetWord(0), "");
    EXPECT_EQ(level.GetWord(4), "");
    EXPECT_EQ(level.GetTotalWord(), "Sunmoon");
    EXPECT_EQ(level.GetIdNumber(), 12);
    EXPECT_DOUBLE_EQ(*level.GetDurationSeconds(), 30.5);

    // The whole text must be an integer that fits: 1.5 and 12a give 0, not 1 or 12.
    for (const char* id : {"x", "", "1.5", "99999999999", "12a"}) {
        EXPECT_EQ((Level{id, "A", "", "", "1"}).GetIdNumber(), 0) << id;
    }
    EXPECT_EQ((Level{" +7 ", "A", "", "", "1"}).GetIdNumber(), 7);
    // "nan" and "inf" are accepted by the standard C++ number parsers, yet must not become a
    // duration.
    for (const char* duration : {"abc", "", "45s", "nan", "inf"}) {
        EXPECT_FALSE((Level{"1", "A", "", "", duration}).GetDurationSeconds().has_value()) << duration;
    }
}

class HoldersTest : public DataFixture {};

TEST_F(HoldersTest, LevelByIndexInFileOrderAndOutsideTheTable) {
    LevelData data;
    data.LoadLevels();
    ASSERT_EQ(data.GetLevelCount(), 3);
    EXPECT_EQ(data.GetLevel(0)->Id, "1");
    EXPECT_EQ(data.GetLevel(2)->GetIdNumber(), 3);
    EXPECT_EQ(data.GetLevel(2)->Duration, "45");
    EXPECT_EQ(data.GetLevel(2)->GetWord(3), "SIX");
    // Three rows use indexes 0 to 2, so 3 is the first past the end. The caller gets null and has
    // to check for it.
    EXPECT_EQ(data.GetLevel(3), nullptr);
    EXPECT_EQ(data.GetLevel(-1), nullptr);
    EXPECT_TRUE(Logged("level index 3 is outside the 3 levels"));
}

TEST_F(HoldersTest, LetterLookupIgnoresCaseTakesTheFirstRowAndFallsBack) {
    LetterData data;
    data.LoadLetterData();
    ASSERT_EQ(data.letterDTOList.size(), 4u);
    EXPECT_EQ(data.FindLetter('e'), data.FindLetter('E'));
    EXPECT_EQ(data.FindLetter("e"), &data.letterDTOList[1]);  // not the later lower-case row
    EXPECT_EQ(data.GetScore('e'), 2);
    EXPECT_EQ(data.GetScore('A'), 1);
    // No row: 1 point and 1 star.
    EXPECT_EQ(data.FindLetter('z'), nullptr);
    EXPECT_EQ(data.GetScore('z'), 1);
    EXPECT_EQ(data.GetStar('z'), 1);
    EXPECT_EQ(data.GetScore("İ"), 1);
    // A score that is not a number counts like a missing row, and says so.
    EXPECT_EQ(data.GetScore('q'), 1);
    // Only the bad column falls back: Q keeps the 3 stars of its row.
    EXPECT_EQ(data.GetStar('q'), 3);
    EXPECT_TRUE(Logged("letter \"Q\" has a Score that is not an integer"));
}

TEST_F(HoldersTest, LetterLookupOfNonAsciiLetters) {
    LetterData data;
    data.letterDTOList = {{"ç", "4", "2"}, {"I", "1", "1"}};
    EXPECT_EQ(data.GetScore("Ç"), 4);
    EXPECT_EQ(data.GetScore("ç"), 4);
    // Invariant rules: the dotless ı upper-cases to I, the dotted İ stays its own letter.
    EXPECT_EQ(data.FindLetter("ı"), &data.letterDTOList[1]);
    EXPECT_EQ(data.FindLetter("İ"), nullptr);
}

TEST_F(HoldersTest, CountryWithoutBotsSharesTheMixedList) {
    BotData data;
    // Both members must point at one list, not at equal copies. The last entry spells a path to
    // the TR table, but it is treated like an unknown country.
    for (const char* country : {"XX", "ZZ", "", "../USERS/TR"}) {
        data.LoadBotData(country);
        EXPECT_EQ(data.localBotList, data.mixBotList) << country;
        EXPECT_EQ(data.mixBotList->size(), 2u) << country;
    }
    data.LoadBotData("TR");
    EXPECT_NE(data.localBotList, data.mixBotList);
    ASSERT_EQ(data.localBotList->size(), 1u);
    EXPECT_EQ(data.localBotList->front().user_name, "emre42");
    EXPECT_EQ(data.localBotList->front().gender, "male");
    EXPECT_EQ(data.mixBotList->at(1).country, "DE");
}

// Hands out the scripted draws in order and records the ranges asked for.
struct ScriptedRandom {
    std::deque<int> draws;
    std::vector<std::pair<int, int>> ranges;
    RandomRange Source() {
        return [this](int minInclusive, int maxExclusive) {
            ranges.emplace_back(minInclusive, maxExclusive);
            // A script needs at least as many draws as are asked for, since front() on an empty
            // deque is undefined. The source also points at this object, which must outlive it.
            const int value = draws.front();
            draws.pop_front();
            return value;
        };
    }
};

TEST_F(HoldersTest, BotPickRollsBelowNinetyForLocalFromNinetyForMixed) {
    BotData data;
    data.LoadBotData("TR");
    struct Row {
        int roll;
        const char* userName;
    };
    for (const Row& row : {Row{0, "emre42"}, Row{89, "emre42"}, Row{90, "mix2"}, Row{100, "mix2"}}) {
        // Roll 89 takes the local list of one with index 0; roll 90 takes the mixed list of two
        // with index 1, its second row.
        ScriptedRandom random{{row.roll, row.roll < 90 ? 0 : 1}, {}};
        const auto bot = data.PickBot(random.Source());
        ASSERT_TRUE(bot.has_value()) << row.roll;
        EXPECT_EQ(bot->user_name, row.userName) << row.roll;
        // 0..100 inclusive, then an index into the chosen list.
        EXPECT_EQ(random.ranges[0], std::make_pair(0, 101));
        EXPECT_EQ(random.ranges[1].second, row.roll < 90 ? 1 : 2);
    }
}

TEST_F(HoldersTest, PickFromAnEmptyListIsAnErrorNotACrash) {
    BotData data;  // nothing loaded yet
    EXPECT_FALSE(data.PickBot(DefaultRandomRange()).has_value());
    EXPECT_TRUE(Logged("Cannot select a random item from an empty list"));
    const std::vector<Bot> one{{"solo", "", "", "female", "GB"}};
    // Index 5 does not exist in a list of one, and the single item must come back all the same.
    ScriptedRandom outOfRange{{5}, {}};
    EXPECT_EQ(BotData::RandomItem(one, outOfRange.Source())->user_name, "solo");
}

TEST_F(HoldersTest, LevelAndLetterHoldersFillThemselvesOnTheirFirstFrame) {
    Engine::Object& holders = Engine::Object::Create("holders");
    LevelData& levels = holders.AddComponent<LevelData>();
    LetterData& letters = holders.AddComponent<LetterData>();
    EXPECT_TRUE(levels.levelList.empty());
    // Adding the components loads nothing; the tables stay empty until the runtime has stepped one
    // frame.
    Engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(levels.GetLevelCount(), 3);
    EXPECT_EQ(letters.letterDTOList.size(), 4u);
    Engine::Runtime::Reset();
}

TEST_F(HoldersTest, BotPicksReplayWithTheSameSeed) {
    BotData data;
    data.LoadBotData("TR");
    const auto picks = [&] {
        Engine::Random seeded(42);
        // PickBot without an argument draws from the default source, which this override replaces
        // for the scope. Each call of picks seeds anew with 42, so both runs see the same
        // sequence.
        Engine::Random::ScopedOverride use(seeded);
        std::vector<std::string> names;
        for (int i = 0; i < 50; ++i) {
            names.push_back(data.PickBot()->user_name);
        }
        return names;
    };
    const auto first = picks();
    EXPECT_EQ(first, picks());
    // 50 draws of 0..100 reach both lists.
    EXPECT_NE(std::count(first.begin(), first.end(), "emre42"), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), "emre42"), 50);
}

// Runs without DataFixture, so the asset root is not pointed at the small test tables.
TEST(DefaultResources, ShippedTablesLoadFromTheDefaultRoot) {
    LetterData letters;
    letters.LoadLetterData();
    EXPECT_EQ(letters.letterDTOList.size(), 26u);
    BotData bots;
    bots.LoadBotData("TR");
    EXPECT_NE(bots.localBotList, bots.mixBotList);
    EXPECT_EQ(bots.localBotList->front().country, "TR");
}

}  // namespace
