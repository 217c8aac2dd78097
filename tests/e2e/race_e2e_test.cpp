#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/stored_settings.h"
#include "engine/platform/test_temp_folder.h"
#include "engine/platform/user_data_paths.h"
#include "progress/profile/data.h"
#include "progress/profile/player.h"

namespace {

// Game seconds after which a run is cut off: far past any race's clock, so only a race that never
// ends reaches it.
constexpr const char* kCap = "--seconds 400";

// One run of the game in the background: stdout collected, stderr kept in the data folder.
class GameProcess {
public:
    GameProcess(const std::filesystem::path& data, const std::string& arguments) : dataDir(data) {
        const std::string command = std::string("'") + WORDRACE_EXE + "' --headless " + kCap +
                                    " --data-dir '" + data.string() + "' " + arguments + " 2>'" +
                                    (data / "stderr.txt").string() + "'";
        pipe = popen(command.c_str(), "r");
    }
    ~GameProcess() {
        if (pipe) {
            pclose(pipe);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits for the end; the exit code, -1 when the run did not start or end normally.
    int Wait() {
        if (!pipe) {
            return -1;
        }
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
            output += buffer.data();
        }
        const int status = pclose(pipe);
        pipe = nullptr;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The JSON lines printed on stdout.
    std::vector<nlohmann::ordered_json> Results() const {
        std::vector<nlohmann::ordered_json> lines;
        std::size_t start = 0;
        while (start < output.size()) {
            std::size_t end = output.find('\n', start);
            end = end == std::string::npos ? output.size() : end;
            const std::string line = output.substr(start, end - start);
            if (!line.empty() && line.front() == '{') {
                lines.push_back(nlohmann::ordered_json::parse(line, nullptr, false));
            }
            start = end + 1;
        }
        return lines;
    }
    std::string Log() const {
        std::ifstream file(dataDir / "stderr.txt");
        return output + std::string(std::istreambuf_iterator<char>(file), {});
    }

    std::string output;

private:
    std::filesystem::path dataDir;
    FILE* pipe = nullptr;
};

// Stars, coins and level of the profile kept in a data folder.
struct Profile {
    int stars = 0;
    int coins = 0;
    int level = 0;
};

Profile ReadProfile(const std::filesystem::path& data) {
    Profile profile;
    EXPECT_TRUE(Engine::UserDataPaths::SetRoot(data).ok);
    EXPECT_TRUE(Engine::StoredSettings::Default().Open(Engine::UserDataPaths::SettingsDatabase()).ok);
    Data::Mode = DataMode::StoredSettings;
    Player::Unload();
    profile.stars = Player::GetStar();
    profile.coins = Player::GetCoin();
    profile.level = Player::GetLevel();
    Player::Unload();
    Engine::StoredSettings::Default().Close();
    return profile;
}

// Checks the one line a finished race prints and gives it back.
nlohmann::ordered_json OneRace(GameProcess& game, int level) {
    const int exitCode = game.Wait();
    const std::vector<nlohmann::ordered_json> results = game.Results();
    EXPECT_EQ(exitCode, 0) << game.Log();
    if (results.size() != 1) {
        ADD_FAILURE() << "level " << level << ": expected one result line\n" << game.Log();
        return {};
    }
    const nlohmann::ordered_json& line = results.front();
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
    return line;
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

TEST(RaceEndToEnd, EveryRaceOfTheFirstTenLevelsEnds) {
    // The ten races run side by side; each has its own data folder.
    std::vector<std::unique_ptr<TestTempFolder>> folders;
    std::vector<std::unique_ptr<GameProcess>> games;
    for (int level = 1; level <= 10; ++level) {
        folders.push_back(std::make_unique<TestTempFolder>());
        games.push_back(std::make_unique<GameProcess>(
            folders.back()->Path(),
            "--level " + std::to_string(level) + " --autoplay --seed " + std::to_string(level)));
    }
    const std::set<std::string> ends{"PlayerWins", "BotWins", "TimeIsUp"};
    for (int level = 1; level <= 10; ++level) {
        const nlohmann::ordered_json line = OneRace(*games[static_cast<std::size_t>(level - 1)], level);
        EXPECT_TRUE(line.is_object() && ends.count(line.value("end", "")))
            << "level " << level << ": " << line.dump();
    }
}

}  // namespace
