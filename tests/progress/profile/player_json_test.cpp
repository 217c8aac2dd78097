/*
 * Pins down the JSON text of a profile and how forgiving its reader is. Writing is strict: fixed
 * key order, no spaces and floats with a decimal point. Reading has three outcomes: missing or
 * null fields take defaults, certain out-of-range values are repaired with a log line, and other
 * wrong values refuse the whole text with a reason. Tests that count log lines install their own
 * sink and remove it at the end.
 */
#include "progress/profile/data.h"
#include "progress/profile/player.h"
#include "progress/profile/player_custom_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "engine/core/logger.h"

namespace {

using Json = ProfileJson::Json;

// Returns the top-level keys in the order they appear, which works as an order check only because
// this Json type keeps that order and does not sort. The parsed value has a name so that it stays
// alive while items() walks over it.
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    const Json parsed = Json::parse(text);
    for (const auto& item : parsed.items())
        keys.push_back(item.key());
    return keys;
}

TEST(PlayerJson, KeysFollowTheFieldOrderWithLevelLast) {
    const std::string text = Player().ToJson();
    // The comparison is exact, so a new, moved or dropped key fails it. A new player has no
    // pending chest and its key is left out altogether, whereas an unset Country is written as
    // null.
    const std::vector<std::string> expected = {"Chests",
                                               "MiniGame",
                                               "Settings",
                                               "Tokens",
                                               "Name",
                                               "Avatar",
                                               "Star",
                                               "Coin",
                                               "Score",
                                               "Country",
                                               "Language",
                                               "FirstRuns",
                                               "Version",
                                               "FirstRun",
                                               "RunCount",
                                               "WinCount",
                                               "StreakWinCount",
                                               "TutorialCompleted",
                                               "StarGainedLastLevelId",
                                               "Policy",
                                               "Rate",
                                               "BypassAutoChest",
                                               "hasInfiniteClue",
                                               "infiniteClueExitTime",
                                               "infiniteClueRegenTime",
                                               "infiniteClueHasExitTime",
                                               "hasInfSkip",
                                               "infSkipExitTime",
                                               "infSkipRegenTime",
                                               "infSkipHasExitTime",
                                               "MissionIndex",
                                               "MissionProgress",
                                               "SocialAvatar",
                                               "SocialMail",
                                               "SocialPass",
                                               "CompanyName",
                                               "CompanyLogo",
                                               "CompanyLogoColor",
                                               "LastUpdate",
                                               "Level"};
    EXPECT_EQ(KeysOf(text), expected);

    // Nested records in their own field order, compact, floats with a decimal point.
    EXPECT_NE(text.find("\"Chests\":{\"levelChest\":{\"currentReqLevel\":10,\"requiredStepToIncrease\":2,"
                        "\"stepIncreaseAmount\":5,\"toAdd\":10},\"starChest\":{\"currentReqStar\":5,"
                        "\"toAddSingle\":10,\"toAddDouble\":15,\"currentStep\":1}}"),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("\"MiniGame\":{\"currentReqLevel\":5,\"requiredStepToIncrease\":3,\"stepIncreaseAmount\":5,"
                  "\"toAdd\":5}"),
        std::string::npos);
    EXPECT_NE(text.find("\"Settings\":{\"SoundValue\":0.5,\"MusicValue\":0.5,\"VibrationStatus\":true}"),
              std::string::npos);
    EXPECT_NE(text.find("\"Tokens\":{\"hintToken\":0,\"swapToken\":0,\"hindsightToken\":0,\"newWordToken\":0,"
                        "\"radarToken\":0}"),
              std::string::npos);
    EXPECT_NE(
        text.find("\"Name\":\"Player\",\"Avatar\":1,\"Star\":0,\"Coin\":0,\"Score\":0,\"Country\":null"),
        std::string::npos);
    // Float fields keep ".0" even for whole values, while integer fields such as Coin are written
    // as a bare 0.
    EXPECT_NE(text.find("\"infiniteClueRegenTime\":0.0"), std::string::npos);
    EXPECT_NE(text.find("\"SocialPass\":null,\"CompanyName\":\"\",\"CompanyLogo\":1"), std::string::npos);
    // Holds for the whole text because none of the default strings contains a space; with a custom
    // name it could fail.
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Local time of construction, with its offset.
    const std::string lastUpdate = Json::parse(text)["LastUpdate"].get<std::string>();
    EXPECT_TRUE(std::regex_match(lastUpdate,
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{1,7})?[+-]\d\d:\d\d)")))
        << lastUpdate;
    // The closing brace is part of the match, which proves that Level really is the last key.
    EXPECT_TRUE(text.ends_with(",\"Level\":1}")) << text;
}

TEST(PlayerJson, EveryFieldRoundTrips) {
    Player player;
    player.Chests.levelChest.currentReqLevel = 45;
    player.Chests.starChest.currentStep = 2;
    player.MiniGame.toAdd = 10;
    // Widened to a double, 0.1f would print as 0.10000000149011612; the text is checked for the
    // short form below.
    player.Settings.SoundValue = 0.1f;
    player.Settings.VibrationStatus = false;
    player.Tokens.radarToken = 3;
    // Quotes that need escaping and letters of more than one byte, both of which must come back
    // unchanged.
    player.Name = "Zeynep \"Z\" Öztürk";
    // The largest 32-bit integer, to show that the top of the range is accepted.
    player.Coin = 2147483647;
    player.Country = "TR";
    player.FirstRuns = {"startup", "FirstRun"};
    player.Version = "1.2";
    player.StreakWinCount = 10;
    player.infiniteClueExitTime = "-8586237700854775808";
    player.infSkipRegenTime = 1799.5f;
    player.SocialMail = "a@b.c";
    player.SetLevel(77);
    player.LastUpdate = LocalDateTime::Parse("2026-12-29T23:05:01.1234567+03:00");

    const std::string text = player.ToJson();
    std::string error;
    const std::optional<Player> back = Player::FromJson(text, error);
    ASSERT_TRUE(back) << error;
    // Comparing the two texts covers every written field at once, including those left at their
    // defaults above. A field that the reader lost would show up here as soon as its value differs
    // from the default.
    EXPECT_EQ(back->ToJson(), text);
    EXPECT_EQ(back->Level(), 77);
    EXPECT_FLOAT_EQ(back->Settings.SoundValue, 0.1f);
    // The shortest form of the float, not its double expansion.
    EXPECT_NE(text.find("\"SoundValue\":0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"LastUpdate\":\"2026-12-29T23:05:01.1234567+03:00\""), std::string::npos);
}

TEST(PlayerJson, ReadingIsTolerantOfOrderMissingAndUnknownKeys) {
    // An extra key, no "Tokens", keys out of order, "Level" setting the level, nulls as defaults.
    const std::string text =
        R"({"Level":12,"Coin":30,"Extra":{"deep":[1,2,3]},"Name":null,"Chests":{"starChest":{"currentReqStar":30}},)"
        R"("Settings":null,"SocialMail":null,"FirstRuns":["startup"],"LastUpdate":null,"Star":5.0})";
    std::string error;
    const std::optional<Player> player = Player::FromJson(text, error);
    ASSERT_TRUE(player) << error;
    // Level is read from its key although it comes first here and last in written text; the reader
    // does not depend on position.
    EXPECT_EQ(player->Level(), 12);
    EXPECT_EQ(player->Coin, 30);
    // 5.0 is a whole number and is accepted for an integer field. The damaged text test shows that
    // 1.5 is refused.
    EXPECT_EQ(player->Star, 5);
    EXPECT_EQ(player->Name, "Player");
    EXPECT_EQ(player->Tokens.hintToken, 0);
    EXPECT_EQ(player->Tokens.radarToken, 0);
    // A nested object replaces only the keys it contains: currentReqStar becomes 30, while
    // toAddDouble keeps its 15 and the absent levelChest keeps its 10.
    EXPECT_EQ(player->Chests.starChest.currentReqStar, 30);
    EXPECT_EQ(player->Chests.starChest.toAddDouble, 15);
    EXPECT_EQ(player->Chests.levelChest.currentReqLevel, 10);
    EXPECT_FLOAT_EQ(player->Settings.MusicValue, 0.5f);
    // A null date gives no value, although a newly constructed Player carries the current time
    // here.
    EXPECT_FALSE(player->LastUpdate);
    EXPECT_EQ(player->FirstRuns, std::vector<std::string>{"startup"});
    EXPECT_FALSE(player->PendingChest) << "a profile from before pending chests has none";
}

TEST(PlayerJson, APendingChestRoundTripsAndADamagedOneIsRepairedToNone) {
    Player player;
    // Radar is listed before Clue although its number is higher (4 against 0), so the expected
    // text also shows that the list is written in its given order and not sorted.
    player.PendingChest = PendingChestReward{1, 57, {{TokenType::Radar, 1}, {TokenType::Clue, 2}}};
    const std::string text = player.ToJson();
    EXPECT_NE(
        text.find(R"("PendingChest":{"chestType":1,"coinAmount":57,"tokens":[{"tokenType":4,"amount":1},)"
                  R"({"tokenType":0,"amount":2}]},"LastUpdate")"),
        std::string::npos)
        << text;
    std::string error;
    const std::optional<Player> back = Player::FromJson(text, error);
    ASSERT_TRUE(back) << error;
    ASSERT_TRUE(back->PendingChest);
    EXPECT_EQ(back->ToJson(), text);

    // A record whose reward cannot be told is dropped with a log line; the profile is kept.
    const char* damaged[] = {
        R"("PendingChest":[1])",
        R"("PendingChest":{"chestType":2,"coinAmount":10,"tokens":[]})",
        R"("PendingChest":{"chestType":0,"coinAmount":-1,"tokens":[]})",
        R"("PendingChest":{"chestType":0,"coinAmount":"lots"})",
        R"("PendingChest":{"chestType":0})",
        R"("PendingChest":{"chestType":0,"coinAmount":10,"tokens":{"Radar":1}})",
        R"("PendingChest":{"chestType":0,"coinAmount":10,"tokens":[{"tokenType":7,"amount":1}]})",
        R"("PendingChest":{"chestType":0,"coinAmount":10,"tokens":[{"tokenType":1,"amount":0}]})",
    };
    // A damaged reward is dropped whole and not moved to the nearest allowed value, unlike the
    // counts in the repair test. That covers wrong types, missing parts, a negative coin amount,
    // unknown chest or token types and a token amount of 0.
    std::vector<std::string> logged;
    // Captures the local list and takes lines of every level, so an additional message of any kind
    // would break the count below. It has to be removed before the list goes out of scope.
    Engine::Logger::SetSink(
        [&logged](Engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    for (const char* record : damaged) {
        logged.clear();
        // The fragment is placed inside {"Coin":700, ...}, so the 700 coins show that the rest of
        // the profile survived the damage.
        const std::optional<Player> read =
            Player::FromJson(std::string(R"({"Coin":700,)") + record + "}", error);
        ASSERT_TRUE(read) << record << " gave: " << error;
        EXPECT_FALSE(read->PendingChest) << record;
        EXPECT_EQ(read->Coin, 700);
        // Exactly one line per record. As an ASSERT it also keeps logged[0] below from reading an
        // empty list.
        ASSERT_EQ(logged.size(), 1U) << record;
        EXPECT_NE(logged[0].find("PendingChest"), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find("repaired to none"), std::string::npos) << logged[0];
    }
    Engine::Logger::SetSink({});
}

TEST(PlayerJson, DamagedTextIsRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Plain fields are refused when out of range, not repaired: 4294967296 is 2^32 and would turn
    // into 0 if it were simply cut to 32 bits, and 1e300 does not fit a float. A boolean does not
    // count as a number, nor 1 as a boolean. For nested records the reason names the inner key,
    // such as "hintToken".
    const Case cases[] = {
        {"{\"Coin\":", "not valid JSON"},
        {"[1,2,3]", "must be a JSON object"},
        {"\"text\"", "must be a JSON object"},
        {R"({"Coin":"lots"})", "\"Coin\""},
        {R"({"Coin":1e12})", "\"Coin\""},
        {R"({"Star":1.5})", "\"Star\""},
        {R"({"Level":4294967296})", "\"Level\""},
        {R"({"Policy":1})", "\"Policy\""},
        {R"({"Tokens":[]})", "\"Tokens\""},
        {R"({"Tokens":{"hintToken":true}})", "\"hintToken\""},
        {R"({"FirstRuns":["a",2]})", "\"FirstRuns\""},
        {R"({"Settings":{"SoundValue":"loud"}})", "\"SoundValue\""},
        {R"({"Settings":{"SoundValue":1e300}})", "\"SoundValue\""},
        {R"({"LastUpdate":"yesterday"})", "\"LastUpdate\""},
        {R"({"LastUpdate":"2026-02-30T00:00:00"})", "\"LastUpdate\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Player::FromJson(c.text, error)) << c.text;
        // Only a part of the message is compared, so the wording may change as long as the key or
        // the kind of damage is still named.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
    // Nothing stored is not damage.
    for (const char* nothing : {"", "null"}) {
        std::string error;
        EXPECT_FALSE(Player::FromJson(nothing, error));
        EXPECT_TRUE(error.empty()) << nothing;
    }
}

TEST(PlayerJson, ThresholdsAndTokensOutOfRangeAreRepairedWithALogLine) {
    // A damaged count moves to the nearest allowed value; the rest of the profile is kept.
    struct Case {
        const char* text;
        std::function<int(const Player&)> field;
        int expected;
    };
    // Token counts and currentStep go no lower than 0, the other thresholds here no lower than 1,
    // and all of them stop at 2147483647. 18446744073709551615 is 2^64 - 1 and would read as -1 in
    // a signed type, so the expected maximum proves that it is seen as too large and not as
    // negative.
    const Case cases[] = {
        {R"({"Coin":700,"Tokens":{"hintToken":-5}})", [](const Player& p) { return p.Tokens.hintToken; }, 0},
        {R"({"Coin":700,"Tokens":{"radarToken":1e12}})", [](const Player& p) { return p.Tokens.radarToken; },
         2147483647},
        {R"({"Coin":700,"Tokens":{"swapToken":18446744073709551615}})",
         [](const Player& p) { return p.Tokens.swapToken; }, 2147483647},
        {R"({"Coin":700,"MiniGame":{"currentReqLevel":-3}})",
         [](const Player& p) { return p.MiniGame.currentReqLevel; }, 1},
        {R"({"Coin":700,"MiniGame":{"toAdd":0}})", [](const Player& p) { return p.MiniGame.toAdd; }, 1},
        {R"({"Coin":700,"Chests":{"levelChest":{"currentReqLevel":4294967296}}})",
         [](const Player& p) { return p.Chests.levelChest.currentReqLevel; }, 2147483647},
        {R"({"Coin":700,"Chests":{"starChest":{"currentReqStar":0}}})",
         [](const Player& p) { return p.Chests.starChest.currentReqStar; }, 1},
        {R"({"Coin":700,"Chests":{"starChest":{"currentStep":-2147483648}}})",
         [](const Player& p) { return p.Chests.starChest.currentStep; }, 0},
    };
    std::vector<std::string> logged;
    Engine::Logger::SetSink(
        [&logged](Engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    for (const Case& c : cases) {
        // Emptied for each case, so that the count below belongs to this text alone.
        logged.clear();
        std::string error;
        const std::optional<Player> player = Player::FromJson(c.text, error);
        ASSERT_TRUE(player) << c.text << " gave: " << error;
        // The accessor stored with the case picks out the one repaired field, which lets a single
        // loop cover counts from different nested records.
        EXPECT_EQ(c.field(*player), c.expected) << c.text;
        EXPECT_EQ(player->Coin, 700) << c.text;
        ASSERT_EQ(logged.size(), 1U) << c.text;
        // The log line must state the value that was put in, for example "repaired to 1" for a
        // currentReqLevel of -3.
        EXPECT_NE(logged[0].find("repaired to " + std::to_string(c.expected)), std::string::npos)
            << logged[0];
    }
    // In range: read as written, nothing logged.
    logged.clear();
    std::string error;
    // Both values lie exactly on a limit, 0 for a token and 2147483647 for a threshold, so the
    // limits themselves count as allowed.
    const std::optional<Player> fine =
        Player::FromJson(R"({"Tokens":{"hintToken":0},"MiniGame":{"currentReqLevel":2147483647}})", error);
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->MiniGame.currentReqLevel, 2147483647);
    EXPECT_TRUE(logged.empty());
    Engine::Logger::SetSink({});
}

TEST(PlayerJson, SocialPassInTheTextIsHeldBackAndNeverWritten) {
    std::string error;
    const std::optional<Player> player = Player::FromJson(R"({"SocialPass":"s3cret","Coin":1})", error);
    ASSERT_TRUE(player) << error;
    // The value read from the text stays available through the accessor, but ToJson writes null in
    // its place. Writing a profile and reading it back therefore loses it.
    EXPECT_EQ(player->SocialPass(), "s3cret");
    const std::string text = player->ToJson();
    // Searches the whole text and not just the one key, so the value may not turn up under another
    // name either.
    EXPECT_EQ(text.find("s3cret"), std::string::npos);
    EXPECT_NE(text.find("\"SocialPass\":null"), std::string::npos);
}

TEST(PlayerJson, CustomDataFollowsTheSameRules) {
    PlayerCustomData data;
    // Compact text in field order, with the empty list written as [] and not left out.
    EXPECT_EQ(Data::ToText(data), R"({"AdDisabled":false,"Health":0,"Ammo":0,"BuyedItems":[]})");
    data.AdDisabled = true;
    // Out of numeric order on purpose of the check below: the list has to come back as it was
    // given, not sorted.
    data.BuyedItems = {3, 1};
    std::string error;
    const auto back = Data::FromText<PlayerCustomData>(Data::ToText(data), error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(back->AdDisabled);
    // The parentheses around the vector keep the macro from splitting its arguments at the comma
    // inside the braces.
    EXPECT_EQ(back->BuyedItems, (std::vector<int>{3, 1}));
    // One element of the wrong type refuses the whole record; the list is not loaded without it.
    EXPECT_FALSE(Data::FromText<PlayerCustomData>(R"({"BuyedItems":["x"]})", error));
}

}  // namespace
