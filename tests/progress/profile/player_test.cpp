/*
 * Exercises the player profile through its static calls and its live record, comparing returned
 * values, live fields and the JSON text stored under "SaveData". The fixture leaves no live
 * profile, so the first call that needs one loads the stored text or, when there is none, builds a
 * first-run profile. Player::Unload() followed by another call plays the part of a restart. Calls
 * that change the profile save by themselves, so a test needs an explicit Save only for changes
 * that stay in memory or to pick the cloud flags.
 */
#include "profile_fixture.h"

#include <climits>

namespace {

using Json = ProfileJson::Json;

// Gives the key visited last at the top level, which is the last one written only while Json keeps
// insertion order. An object without members gives an empty string.
std::string LastKey(const std::string& text) {
    std::string last;
    // Held in a named variable because items() refers to the parsed value, which has to outlive
    // the loop.
    const Json parsed = Json::parse(text);
    for (const auto& item : parsed.items())
        last = item.key();
    return last;
}

// Nothing is stored beforehand, so the first ins() both fills in the starting values and writes
// them without a Save call. The fixture's locale provider answers "tr" in lower case, while the
// profile holds "TR".
TEST_F(ProfileTest, FirstStartAppliesTheFirstRunValuesAndStoresThem) {
    Player& player = Player::ins();
    EXPECT_EQ(Player::GetCoin(), 100);
    EXPECT_EQ(Player::GetStar(), 0);
    EXPECT_EQ(Player::GetScore(), 0);
    EXPECT_EQ(Player::GetLevel(), 1);
    EXPECT_FLOAT_EQ(player.Settings.MusicValue, 0.5f);
    EXPECT_FLOAT_EQ(player.Settings.SoundValue, 0.5f);
    EXPECT_TRUE(player.Settings.VibrationStatus);
    EXPECT_EQ(player.FirstRuns, std::vector<std::string>{"startup"});
    EXPECT_EQ(player.Country, "TR");
    EXPECT_EQ(player.Language, "TR");

    const std::string stored = StoredProfile();
    ASSERT_FALSE(stored.empty());
    // Pins the order of the stored keys as well as their values.
    EXPECT_EQ(LastKey(stored), "Level");
    EXPECT_EQ(Json::parse(stored)["Coin"], 100);
    EXPECT_EQ(&Player::ins(), &player);
}

// IsFirstRun asks and records in one call: the first question about a name answers true and adds
// it, later ones answer false.
TEST_F(ProfileTest, FirstRunNamesAreSeenOnceAlsoAcrossRestarts) {
    EXPECT_TRUE(Player::IsFirstRun("FirstRun"));
    EXPECT_FALSE(Player::IsFirstRun("FirstRun"));
    // Only in memory until the next save.
    Player::Save(false, false);
    Player::Unload();
    EXPECT_FALSE(Player::IsFirstRun("FirstRun"));
    // This name was never asked for here; the first start recorded it by itself.
    EXPECT_FALSE(Player::IsFirstRun("startup"));
    EXPECT_TRUE(Player::IsFirstRun("another"));
    // A restart does not apply the first-run values again.
    ASSERT_TRUE(Player::AddCoin(-60));
    // AddCoin has already saved, so the reload finds 100 - 60 = 40. Starting values applied a
    // second time would show as 100.
    Player::Unload();
    EXPECT_EQ(Player::GetCoin(), 40);
}

// A change is applied in full or not at all, with no clamping: 30 coins minus 50 would be -20, so
// the call answers false and 30 stays. Adding INT_MIN to level 5 gives -2147483643, which fits an
// int but is still refused.
TEST_F(ProfileTest, AddsRefuseResultsOutsideTheIntRange) {
    enum class Field { Star, Coin, Score, Level };
    struct Case {
        const char* name;
        Field field;
        int start;
        int amount;
        bool accepted;
        int expected;
    };
    const Case cases[] = {
        {"spend more coins than held", Field::Coin, 30, -50, false, 30},
        {"spend all coins", Field::Coin, 30, -30, true, 0},
        {"star past the maximum", Field::Star, INT_MAX, 1, false, INT_MAX},
        {"star up to the maximum", Field::Star, INT_MAX - 1, 1, true, INT_MAX},
        {"score from zero to the maximum", Field::Score, 0, INT_MAX, true, INT_MAX},
        {"score below zero", Field::Score, 0, -1, false, 0},
        {"level by the most negative amount", Field::Level, 5, INT_MIN, false, 5},
        {"level up", Field::Level, 1, 1, true, 2},
    };
    for (const Case& c : cases) {
        Player& player = Player::ins();
        int* target = nullptr;
        bool (*add)(int) = nullptr;
        switch (c.field) {
            case Field::Star:
                target = &player.Star;
                add = &Player::AddStar;
                break;
            case Field::Coin:
                target = &player.Coin;
                add = &Player::AddCoin;
                break;
            case Field::Score:
                target = &player.Score;
                add = &Player::AddScore;
                break;
            case Field::Level:
                // target stays null here, because the level is reached through SetLevel() and
                // Level() and not through a field the test can point to.
                add = &Player::AddLevel;
                break;
        }
        if (target) {
            *target = c.start;
        } else {
            player.SetLevel(c.start);
        }
        // Read after the start value is in place, so a save made by SetLevel does not count
        // towards the difference.
        const int savesBefore = saves;
        EXPECT_EQ(add(c.amount), c.accepted) << c.name;
        const int value = target ? *target : player.Level();
        EXPECT_EQ(value, c.expected) << c.name;
        // Accepted changes are saved at once, refused ones not at all.
        EXPECT_EQ(saves - savesBefore, c.accepted ? 1 : 0) << c.name;
    }
}

// Runs the seven steps against each of the five kinds. Unlike coins, tokens are clamped: a request
// that goes too far still changes the count as far as it can.
TEST_F(ProfileTest, TokenCountsStayInRangeAtBothEndsAndEachChangeSaves) {
    // Every kind through its own add and use: at the top an add stops at INT_MAX instead of wrapping
    // to a negative count, and a use beyond the count stops at 0; both answer false.
    using Op = bool (PlayerTokens::*)(int);
    // Ties one JSON key under "Tokens" to its field and its two methods, so a method that touches
    // another kind's count fails on the row of its own kind.
    struct Kind {
        const char* key;
        int PlayerTokens::*count;
        Op add;
        Op use;
    };
    const Kind kinds[] = {
        {"hintToken", &PlayerTokens::hintToken, &PlayerTokens::AddHintToken, &PlayerTokens::UseHintToken},
        {"swapToken", &PlayerTokens::swapToken, &PlayerTokens::AddSwapToken, &PlayerTokens::UseSwapToken},
        {"hindsightToken", &PlayerTokens::hindsightToken, &PlayerTokens::AddHindsightToken,
         &PlayerTokens::UseHindsightToken},
        {"newWordToken", &PlayerTokens::newWordToken, &PlayerTokens::AddNewWordToken,
         &PlayerTokens::UseNewWordToken},
        {"radarToken", &PlayerTokens::radarToken, &PlayerTokens::AddRadarToken, &PlayerTokens::UseRadarToken},
    };
    struct Step {
        int start;
        bool add;
        int amount;
        // The expected return value: true when the whole amount was applied. Using 5 of 3 ends at
        // 0 and answers false, while adding -2 to 5 ends at 3 and answers true.
        bool exact;
        int expected;
    };
    const Step steps[] = {
        {INT_MAX - 1, true, 1, true, INT_MAX},
        {INT_MAX - 1, true, 2, false, INT_MAX},
        {INT_MAX, true, INT_MAX, false, INT_MAX},
        {3, false, 3, true, 0},
        {3, false, 5, false, 0},
        {0, false, 1, false, 0},
        {5, true, -2, true, 3},
    };
    Player& player = Player::ins();
    for (const Kind& kind : kinds) {
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(kind.key) + " from " + std::to_string(step.start) +
                         (step.add ? " +" : " -") + std::to_string(step.amount));
            // Member access binds tighter than .* does, so this reads as
            // player.Tokens.*(kind.count). The direct write does not save, which keeps it out of
            // the counter.
            player.Tokens.*kind.count = step.start;
            const int before = saves;
            // The outer parentheses are required, since a call binds tighter than .* and would
            // otherwise be applied to the member pointer itself.
            EXPECT_EQ((player.Tokens.*(step.add ? kind.add : kind.use))(step.amount), step.exact);
            EXPECT_EQ(player.Tokens.*kind.count, step.expected);
            // One save is expected even when the count does not move, as when using 1 of 0, in
            // contrast to a refused AddCoin.
            EXPECT_EQ(saves - before, 1);
            EXPECT_EQ(Json::parse(StoredProfile())["Tokens"][kind.key], step.expected);
        }
    }
}

// Advances the three thresholds ten times each from their defaults and records the value after
// each update, so the first entry is already one step on.
TEST_F(ProfileTest, ThresholdsAdvanceInTheirSteps) {
    Player& player = Player::ins();
    std::vector<int> levelChest, miniGame, starChest;
    for (int i = 0; i < 10; ++i) {
        player.Chests.levelChest.UpdateRequiredLevelCount();
        levelChest.push_back(player.Chests.levelChest.currentReqLevel);
        player.MiniGame.UpdateRequiredLevel();
        miniGame.push_back(player.MiniGame.currentReqLevel);
        player.Chests.starChest.UpdateRequiredStarCount();
        starChest.push_back(player.Chests.starChest.currentReqStar);
    }
    // The gaps widen with the value: 20 to 30 is 10, then 15 twice, 20 twice, 25 twice and 30
    // twice. The mini game goes by 5 twice, 10 three times, 15 three times, then 20. The star
    // chest alternates between 15 and 10.
    EXPECT_EQ(levelChest, (std::vector<int>{20, 30, 45, 60, 80, 100, 125, 150, 180, 210}));
    EXPECT_EQ(miniGame, (std::vector<int>{10, 15, 20, 30, 40, 50, 65, 80, 95, 115}));
    EXPECT_EQ(starChest, (std::vector<int>{15, 30, 40, 55, 65, 80, 90, 105, 115, 130}));
    // No Save call comes before this, so the updates must have stored the profile themselves.
    EXPECT_EQ(Json::parse(StoredProfile())["Chests"]["levelChest"]["currentReqLevel"], 210);

    // A damaged profile with huge numbers stops at the largest int instead of going negative.
    player.Chests.levelChest.currentReqLevel = INT_MAX - 1;
    player.Chests.levelChest.UpdateRequiredLevelCount();
    EXPECT_EQ(player.Chests.levelChest.currentReqLevel, INT_MAX);
}

// The first argument of Save asks for the cloud and the second forces it. A forced save arrives
// through SaveGameManuel, a routine one through SaveGameAuto.
TEST_F(ProfileTest, CloudGetsForcedSavesAlwaysAndRoutineOnesOnlyWithPolicy) {
    RecordingCloudSink cloud;
    // Creates the profile before the sink is attached, so the save made by the first start is not
    // recorded.
    Player::ins();
    Player::SetCloudSaveSink(&cloud);

    Player::Save(true, false);  // Policy still false: stays local
    EXPECT_TRUE(cloud.automatic.empty());
    Player::Save(true, true);  // forced: goes whatever Policy says
    ASSERT_EQ(cloud.manual.size(), 1u);
    EXPECT_EQ(cloud.manual[0], StoredProfile());

    Player::ins().Policy = true;
    // With Policy now true, this shows that a save which does not ask for the cloud still stays
    // local.
    Player::Save(false, false);
    EXPECT_TRUE(cloud.automatic.empty());
    // AddCoin's own save does ask for the cloud, so one routine copy goes out with 100 + 5 = 105
    // coins.
    ASSERT_TRUE(Player::AddCoin(5));
    ASSERT_EQ(cloud.automatic.size(), 1u);
    EXPECT_EQ(Json::parse(cloud.automatic[0])["Coin"], 105);
    EXPECT_EQ(cloud.manual.size(), 1u);

    // Without a sink nothing is sent and nothing fails.
    Player::SetCloudSaveSink(nullptr);
    EXPECT_TRUE(Player::Save(true, true));
}

TEST_F(ProfileTest, SocialPassLivesInTheCredentialStoreOnly) {
    Player& player = Player::ins();
    ASSERT_TRUE(player.SetSocialPass("p@ss-w0rd"));
    Player::Save(false, false);
    EXPECT_EQ(player.SocialPass(), "p@ss-w0rd");
    EXPECT_EQ(Engine::CredentialStore::Default().GetSecret("social_pass"), "p@ss-w0rd");
    // Searches the raw text first, which would catch the password under any key.
    EXPECT_EQ(StoredProfile().find("p@ss-w0rd"), std::string::npos);
    // Reading a missing key from a non-const value gives null, so this holds whether the key is
    // absent or stored as null.
    EXPECT_TRUE(Json::parse(StoredProfile())["SocialPass"].is_null());

    ASSERT_TRUE(player.SetSocialPass(std::nullopt));
    EXPECT_EQ(player.SocialPass(), std::nullopt);
}

TEST_F(ProfileTest, PasswordInAnOlderStoredTextMovesToTheCredentialStore) {
    // Planted before the first Player call, because that call does the loading. "startup" is
    // listed so that the starting values do not replace the 7 coins.
    ASSERT_TRUE(
        Settings().SetString("SaveData", R"({"FirstRuns":["startup"],"Coin":7,"SocialPass":"legacy-pw"})"));
    EXPECT_EQ(Player::GetCoin(), 7);
    EXPECT_EQ(Player::ins().SocialPass(), "legacy-pw");
    EXPECT_EQ(Engine::CredentialStore::Default().GetSecret("social_pass"), "legacy-pw");
    // Rewritten at once, without the password.
    EXPECT_EQ(StoredProfile().find("legacy-pw"), std::string::npos);
    EXPECT_EQ(Json::parse(StoredProfile())["Coin"], 7);
}

TEST_F(ProfileTest, SetPlayerReplacesTheLiveProfileInPlace) {
    Player& live = Player::ins();
    // Stands for "not asked"; the rejected texts below must leave it alone.
    int avatarAsked = -1;
    Player::SetSocialAvatarLoader([&](int avatar) { avatarAsked = avatar; });

    const std::string before = StoredProfile();
    // Empty text, malformed JSON and valid JSON that is not an object are each ignored: no change
    // to the live record, no save and no avatar request.
    Player::SetPlayer("");
    Player::SetPlayer("{broken");
    Player::SetPlayer("null");
    EXPECT_EQ(StoredProfile(), before);
    EXPECT_EQ(Player::GetCoin(), 100);
    EXPECT_EQ(avatarAsked, -1);

    Player::SetPlayer(R"({"Coin":7,"Level":9,"SocialAvatar":4,"FirstRuns":["startup","FirstRun"]})");
    EXPECT_EQ(&Player::ins(), &live);  // references held elsewhere stay valid
    EXPECT_EQ(live.Coin, 7);           // no first-run values over the restored ones
    EXPECT_EQ(live.Level(), 9);
    EXPECT_EQ(avatarAsked, 4);
    EXPECT_EQ(Json::parse(StoredProfile())["Coin"], 7);
    EXPECT_EQ(Player::GetString(), StoredProfile());
}

// The other record's contents go into the existing live object, so its address stays the same
// while 55 replaces the starting 100 coins.
TEST_F(ProfileTest, SavePlayerOfAnotherRecordMakesItLive) {
    Player& live = Player::ins();
    Player other;
    other.Coin = 55;
    Player::SavePlayer(other, false, false);
    EXPECT_EQ(&Player::ins(), &live);
    EXPECT_EQ(live.Coin, 55);
    EXPECT_EQ(Json::parse(StoredProfile())["Coin"], 55);
}

TEST_F(ProfileTest, DeletePlayerStartsAFreshProfile) {
    ASSERT_TRUE(Player::AddCoin(900));
    // Removes the stored text and the live record together. The key stays absent until the next
    // getter builds and stores a new profile, so the order of the checks below matters.
    Player::DeletePlayer();
    EXPECT_FALSE(Settings().HasKey("SaveData"));
    EXPECT_EQ(Player::GetCoin(), 100);
    EXPECT_TRUE(Settings().HasKey("SaveData"));
}

TEST_F(ProfileTest, DamagedStoredProfileIsKeptAsideAndAFreshOneUsed) {
    // Has to exist before the load, which is when the damage is reported.
    LogCapture log;
    const std::string damaged = R"({"Coin":"a lot","Level":40})";
    ASSERT_TRUE(Settings().SetString("SaveData", damaged));

    EXPECT_EQ(Player::GetCoin(), 100);
    // The stored level 40 was readable, but one bad field rejects the whole text, so nothing is
    // taken from it.
    EXPECT_EQ(Player::GetLevel(), 1);
    const std::vector<std::string> aside = Settings().Keys("SaveData.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Settings().GetString(aside[0]), damaged);
    EXPECT_TRUE(log.HasError("\"SaveData\" is damaged"));
    EXPECT_TRUE(log.HasError("\"Coin\""));
    EXPECT_EQ(Json::parse(StoredProfile())["Coin"], 100);

    // A second damaged text in the same second gets its own copy.
    Player::Unload();
    ASSERT_TRUE(Settings().SetString("SaveData", "{not json"));
    Player::ins();
    EXPECT_EQ(Settings().Keys("SaveData.corrupt-").size(), 2u);
}

// With the settings closed the profile lives in memory only: getters work, Save answers false and
// the reason is logged.
TEST_F(ProfileTest, StorageFailureStillGivesAProfile) {
    LogCapture log;
    Engine::StoredSettings::Default().Close();
    EXPECT_EQ(Player::GetCoin(), 100);
    EXPECT_FALSE(Player::Save(false, false));
    EXPECT_TRUE(log.HasError("not open"));
}

TEST_F(ProfileTest, AStoredLevelOutsideTheTableIsMovedToTheNearestLevelAsItLoads) {
    // A count of 0 means the upper end is unknown: -5 still becomes 1, but 99999 is kept. With
    // 1260 levels, 1261 becomes 1260.
    struct Case {
        int stored;
        int count;
        int expected;
    } cases[] = {
        {0, 1260, 1},       {-5, 1260, 1}, {99999, 1260, 1260}, {1261, 1260, 1260},
        {1260, 1260, 1260}, {7, 1260, 7},  {-5, 0, 1},          {99999, 0, 99999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " of " + std::to_string(c.count));
        // The previous row's profile goes first, because SetLevelCount repairs and stores a live
        // one. The text written next is then what gets loaded.
        Player::Unload();
        Player::SetLevelCount(c.count);
        ASSERT_TRUE(Settings().SetString(
            "SaveData", R"({"FirstRuns":["startup"],"Coin":7,"Level":)" + std::to_string(c.stored) + "}"));
        // One capture per row, so a message from an earlier row cannot match.
        LogCapture log;
        EXPECT_EQ(Player::GetLevel(), c.expected);
        EXPECT_EQ(Player::GetCoin(), 7);
        // The repair is stored at once, and said.
        EXPECT_EQ(Json::parse(StoredProfile())["Level"], c.expected);
        // The message must appear exactly when the level was changed, so a valid level such as 7
        // loads silently.
        EXPECT_EQ(log.All().find("moved to level " + std::to_string(c.expected)) != std::string::npos,
                  c.expected != c.stored)
            << log.All();
    }
    // Learning the count later repairs the live profile too; so does a restored copy.
    Player::SetLevelCount(40);
    // The last row left 99999 live under an unknown count; learning that there are 40 levels
    // brings it down.
    EXPECT_EQ(Player::GetLevel(), 40);
    EXPECT_EQ(Json::parse(StoredProfile())["Level"], 40);
    Player::SetPlayer(R"({"Coin":7,"Level":0,"FirstRuns":["startup"]})");
    EXPECT_EQ(Player::GetLevel(), 1);
    Player::SetLevelCount(0);
}

}  // namespace
