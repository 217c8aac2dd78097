#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/game_process.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/test_temp_folder.h"
#include "engine/platform/user_data_paths.h"
#include "progress/profile/data.h"
#include "progress/profile/player.h"

namespace {

using E2E::GameProcess;
using E2E::Profile;
using E2E::ReadProfile;
using E2E::ReadSaveData;

// Runs a game to its end and gives back its result lines, checking each as OneRace does.
std::vector<nlohmann::ordered_json> Races(GameProcess& game, const std::vector<int>& levels);

// Checks the fields of one result line.
void CheckLine(const nlohmann::ordered_json& line, int level) {
    std::vector<std::string> keys;
    for (const auto& item : line.items()) {
        keys.push_back(item.key());
    }
    EXPECT_THAT(keys, ::testing::ElementsAre("level", "end", "score", "stars", "botScore", "seconds"))
        << line.dump();
    EXPECT_EQ(line.value("level", 0), level) << line.dump();
    for (const char* key : {"score", "stars", "botScore"}) {
        EXPECT_TRUE(line.contains(key) && line[key].is_number_integer() && line[key] >= 0) << line.dump();
    }
    EXPECT_TRUE(line.contains("seconds") && line["seconds"].is_number() && line["seconds"] > 0)
        << line.dump();
}

std::vector<nlohmann::ordered_json> Races(GameProcess& game, const std::vector<int>& levels) {
    const int exitCode = game.Wait();
    const std::vector<nlohmann::ordered_json> results = game.Results();
    EXPECT_EQ(exitCode, 0) << game.Log();
    if (results.size() != levels.size()) {
        ADD_FAILURE() << "expected " << levels.size() << " result lines\n" << game.Log();
        return {};
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        CheckLine(results[i], levels[i]);
    }
    return results;
}

// Checks the one line a finished race prints and gives it back.
nlohmann::ordered_json OneRace(GameProcess& game, int level) {
    const std::vector<nlohmann::ordered_json> results = Races(game, {level});
    return results.empty() ? nlohmann::ordered_json() : results.front();
}

TEST(RaceEndToEnd, AutoplayWinsLevelFiveAndTheProfileGetsItsStarsCoinsAndNextLevel) {
    TestTempFolder fresh;
    const Profile before = ReadProfile(fresh.Path());

    TestTempFolder data;
    GameProcess game(data.Path(), "--level 5 --autoplay --seed 5");
    const nlohmann::ordered_json line = OneRace(game, 5);
    ASSERT_FALSE(line.is_null());
    EXPECT_EQ(line.value("end", ""), "PlayerWins") << line.dump();
    EXPECT_GT(line.value("score", 0), 0);
    const int stars = line.value("stars", 0);
    EXPECT_GT(stars, 0);

    const Profile after = ReadProfile(data.Path());
    EXPECT_EQ(after.stars, before.stars + stars);
    EXPECT_EQ(after.coins, before.coins + 2 * stars);
    EXPECT_EQ(after.level, 6);
}

TEST(RaceEndToEnd, AnIdlePlayerLosesLevelTwelveToTheBot) {
    TestTempFolder data;
    GameProcess game(data.Path(), "--level 12 --seed 12");
    const nlohmann::ordered_json line = OneRace(game, 12);
    ASSERT_FALSE(line.is_null());
    EXPECT_EQ(line.value("end", ""), "BotWins") << line.dump();
    EXPECT_EQ(line.value("score", -1), 0);
    EXPECT_EQ(line.value("stars", -1), 0);
    EXPECT_GT(line.value("botScore", 0), 0);
    EXPECT_EQ(ReadProfile(data.Path()).level, 12) << "a lost race keeps the profile's level";
}

TEST(RaceEndToEnd, TheSameSeedPlaysTheSameRace) {
    TestTempFolder first, second;
    GameProcess a(first.Path(), "--level 9 --autoplay --seed 99");
    GameProcess b(second.Path(), "--level 9 --autoplay --seed 99");
    const nlohmann::ordered_json lineA = OneRace(a, 9);
    const nlohmann::ordered_json lineB = OneRace(b, 9);
    ASSERT_TRUE(lineA.is_object());
    EXPECT_EQ(lineA, lineB);
}

TEST(RaceEndToEnd, EveryRaceOfTheFirstFiftyLevelsEnds) {
    // Ten races at a time run side by side; each has its own data folder.
    constexpr int kLast = 50;
    constexpr int kBatch = 10;
    const std::set<std::string> ends{"PlayerWins", "BotWins", "TimeIsUp"};
    for (int first = 1; first <= kLast; first += kBatch) {
        std::vector<std::unique_ptr<TestTempFolder>> folders;
        std::vector<std::unique_ptr<GameProcess>> games;
        const int last = std::min(first + kBatch - 1, kLast);
        for (int level = first; level <= last; ++level) {
            folders.push_back(std::make_unique<TestTempFolder>());
            games.push_back(std::make_unique<GameProcess>(
                folders.back()->Path(),
                "--level " + std::to_string(level) + " --autoplay --seed " + std::to_string(level)));
        }
        for (int level = first; level <= last; ++level) {
            const nlohmann::ordered_json line =
                OneRace(*games[static_cast<std::size_t>(level - first)], level);
            EXPECT_TRUE(line.is_object() && ends.count(line.value("end", "")))
                << "level " << level << ": " << line.dump();
        }
    }
}

TEST(RaceEndToEnd, TheClockRunsOutOnAShortFirstLevelWhileThePlayerIsIdle) {
    // No shipped level is sure to time out: each level's bot can use its last letter within the
    // level's duration. The level-1 bot waits 30 s before each letter, so the three letters of level 1
    // take it at least 91 s: with the level cut to 30 s in a copy of the content, the clock must win.
    TestTempFolder content;
    const std::filesystem::path assets = content / "assets";
    std::filesystem::copy(std::filesystem::path(WR_SOURCE_DIR) / "assets", assets,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path table = assets / "Resources" / "EN.json";
    nlohmann::ordered_json levels = nlohmann::ordered_json::parse(std::ifstream(table));
    ASSERT_EQ(levels.at(0).value("Id", ""), "1");
    ASSERT_EQ(levels.at(0).value("Word1", "").size() + levels.at(0).value("Word2", "").size() +
                  levels.at(0).value("Word3", "").size(),
              3u)
        << "the bound above counts three letters";
    levels[0]["Duration"] = "30";
    std::ofstream(table) << levels.dump();

    TestTempFolder fresh;
    const Profile before = ReadProfile(fresh.Path());
    TestTempFolder data;
    GameProcess game(data.Path(), "--level 1 --seed 1", "WR_ASSETS_DIR='" + assets.string() + "' ");
    const nlohmann::ordered_json line = OneRace(game, 1);
    ASSERT_FALSE(line.is_null());
    EXPECT_EQ(line.value("end", ""), "TimeIsUp") << line.dump();
    EXPECT_EQ(line.value("stars", -1), 0) << line.dump();
    EXPECT_NEAR(line.value("seconds", 0.0), 30.0, 0.5) << line.dump();

    const Profile after = ReadProfile(data.Path());
    EXPECT_EQ(after.level, 1);
    EXPECT_EQ(after.stars, before.stars);
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.streak, 0) << "a streak of 0 stays 0 after a loss";
    EXPECT_EQ(after.score, before.score + line.value("score", 0));
}

TEST(RaceEndToEnd, AfterAWinNextLevelOrHomeThenPlayGoesOnToTheFollowingLevel) {
    // Next level goes through booster selection and matchmaking in the game scene; home goes back to
    // the menu, whose play button opens the game at the profile's new level.
    for (const char* button : {"next", "home"}) {
        SCOPED_TRACE(button);
        TestTempFolder fresh;
        const Profile before = ReadProfile(fresh.Path());
        TestTempFolder data;
        GameProcess game(data.Path(),
                         std::string("--level 5 --autoplay --seed 5 --races 2 --autoplay-end ") + button);
        const std::vector<nlohmann::ordered_json> lines = Races(game, {5, 6});
        ASSERT_EQ(lines.size(), 2u);
        for (const auto& line : lines) {
            ASSERT_EQ(line.value("end", ""), "PlayerWins") << line.dump();
            EXPECT_GT(line.value("stars", 0), 0) << line.dump();
        }
        const int stars = lines[0].value("stars", 0) + lines[1].value("stars", 0);
        const Profile after = ReadProfile(data.Path());
        EXPECT_EQ(after.level, 7);
        EXPECT_EQ(after.stars, before.stars + stars);
        EXPECT_EQ(after.coins, before.coins + 2 * stars);
        EXPECT_EQ(after.score, before.score + lines[0].value("score", 0) + lines[1].value("score", 0));
        EXPECT_EQ(after.streak, 2);
    }
}

TEST(RaceEndToEnd, ARaceLeavesNothingBehindOnTheMenu) {
    // Home after each race: the menu before any race, after the first and after the second. A race
    // that left cubes, their effects or world panels alive would grow the counts from one menu to
    // the next; the persistent managers a first race starts are there from the second menu on.
    TestTempFolder data;
    GameProcess game(data.Path(),
                     "--level 2 --autoplay --seed 2 --races 3 --autoplay-end home --trace-objects");
    const std::vector<nlohmann::ordered_json> lines = Races(game, {2, 3, 4});
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> menus;
    std::vector<std::string> games;
    std::istringstream log(game.Log());
    for (std::string line; std::getline(log, line);) {
        if (line.rfind("objects: Menu ", 0) == 0) {
            menus.push_back(line);
        } else if (line.rfind("objects: Game ", 0) == 0) {
            games.push_back(line);
        }
    }
    ASSERT_EQ(menus.size(), 3u) << game.Log();
    for (const std::string& menu : menus) {
        EXPECT_THAT(menu, ::testing::HasSubstr(" 0 instances, 0 particles, 0 world canvases"));
    }
    EXPECT_EQ(menus[2], menus[1]) << "the second race left something behind";
    // Each race starts from the same scene.
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[2], games[1]);
}

TEST(RaceEndToEnd, WithNextAskedALostRaceIsReplayedAndTheRunPlaysAllItsRaces) {
    // Two lost races offer no next level: the autoplayer replays each, says so once, and the run ends
    // after its three result lines.
    TestTempFolder data;
    GameProcess game(data.Path(),
                     "--level 12 --autoplay --seed 12 --races 3 --autoplay-end next --autoplay-idle-races 2");
    const std::vector<nlohmann::ordered_json> lines = Races(game, {12, 12, 12});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].value("end", ""), "BotWins") << lines[0].dump();
    EXPECT_EQ(lines[1].value("end", ""), "BotWins") << lines[1].dump();
    const std::string log = game.Log();
    const std::string said = "the end screen offers no next button after a loss";
    const std::size_t first = log.find(said);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(said, first + 1), std::string::npos) << log;
}

TEST(RaceEndToEnd, AReplayAfterALossCountsLikeAFreshGame) {
    // Race one is left to the bot; the replay of the same level is won and grants its stars.
    TestTempFolder fresh;
    const Profile before = ReadProfile(fresh.Path());
    TestTempFolder data;
    GameProcess game(
        data.Path(),
        "--level 16 --autoplay --seed 16 --races 2 --autoplay-end replay --autoplay-idle-races 1");
    const std::vector<nlohmann::ordered_json> lines = Races(game, {16, 16});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].value("end", ""), "PlayerWins") << lines[0].dump();
    ASSERT_EQ(lines[1].value("end", ""), "PlayerWins") << lines[1].dump();
    const int stars = lines[1].value("stars", 0);
    EXPECT_GT(stars, 0);

    const Profile after = ReadProfile(data.Path());
    EXPECT_EQ(after.level, 17);
    EXPECT_EQ(after.stars, before.stars + stars);
    EXPECT_EQ(after.coins, before.coins + 2 * stars);
    EXPECT_EQ(after.score, before.score + lines[0].value("score", 0) + lines[1].value("score", 0));
    EXPECT_EQ(after.streak, 1);
}

TEST(RaceEndToEnd, AReplayAfterAWinGrantsNoStarsAndKeepsTheLevel) {
    TestTempFolder fresh;
    const Profile before = ReadProfile(fresh.Path());
    TestTempFolder data;
    GameProcess game(data.Path(), "--level 5 --autoplay --seed 5 --races 2 --autoplay-end replay");
    const std::vector<nlohmann::ordered_json> lines = Races(game, {5, 5});
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].value("end", ""), "PlayerWins") << lines[0].dump();
    ASSERT_EQ(lines[1].value("end", ""), "PlayerWins") << lines[1].dump();
    const int stars = lines[0].value("stars", 0);
    EXPECT_GT(stars, 0);
    EXPECT_EQ(lines[1].value("stars", -1), 0) << "the replay of a win grants no stars";

    const Profile after = ReadProfile(data.Path());
    EXPECT_EQ(after.level, 6) << "the replay of a win keeps the level";
    EXPECT_EQ(after.stars, before.stars + stars);
    EXPECT_EQ(after.coins, before.coins + 2 * stars);
    EXPECT_EQ(after.score, before.score + lines[0].value("score", 0) + lines[1].value("score", 0))
        << "the replay's score still counts";
    EXPECT_EQ(after.streak, 1) << "the replay of a win leaves the streak";
}

TEST(RaceEndToEnd, LeavingThroughTheExitScreenChangesNothingInTheProfile) {
    // The first run puts the profile at level 1129 and leaves its race at once; the second starts from
    // the menu, plays for a few seconds (long words, so it is still racing) and leaves.
    TestTempFolder data;
    GameProcess first(data.Path(), "--level 1129 --autoplay --seed 3 --autoplay-exit-after 1");
    ASSERT_EQ(first.Wait(), 0) << first.Log();
    EXPECT_TRUE(first.Results().empty()) << first.output;
    nlohmann::ordered_json before = ReadSaveData(data.Path());
    ASSERT_TRUE(before.is_object());
    ASSERT_EQ(before.value("Level", 0), 1129);

    GameProcess second(data.Path(), "--autoplay --seed 4 --autoplay-exit-after 6 --trace-scenes");
    ASSERT_EQ(second.Wait(), 0) << second.Log();
    EXPECT_TRUE(second.Results().empty()) << second.output;
    // It had placed letters when it left, and went back to the menu.
    EXPECT_THAT(second.Log(), ::testing::ContainsRegex("scene: Game\nscene: Loading\nscene: Menu"));
    EXPECT_THAT(second.Log(),
                ::testing::ContainsRegex("left the race of level 1129 with a race score of [1-9]"));
    nlohmann::ordered_json after = ReadSaveData(data.Path());
    ASSERT_TRUE(after.is_object());

    // Every start counts itself (run count, first-run marks) and stamps its save; nothing else moves.
    for (const char* startField : {"RunCount", "FirstRun", "TutorialCompleted", "LastUpdate"}) {
        before.erase(startField);
        after.erase(startField);
    }
    EXPECT_EQ(after, before) << "before: " << before.dump() << "\nafter:  " << after.dump();
}

}  // namespace
