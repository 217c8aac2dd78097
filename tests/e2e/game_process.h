#pragma once

// Running the built game as a separate process, and reading the profile it leaves in its data
// folder: shared by the end-to-end tests.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/stored_settings.h"
#include "engine/platform/user_data_paths.h"
#include "progress/profile/data.h"
#include "progress/profile/player.h"

namespace E2E {

// Game seconds after which a run is cut off: far past any race's clock, so only a race that never
// ends reaches it.
inline constexpr const char* kCap = "--seconds 400";

// One run of the game in the background: stdout collected, stderr kept in the data folder.
class GameProcess {
public:
    // `environment` goes before the command (e.g. "WR_ASSETS_DIR='/tmp/x' ").
    GameProcess(const std::filesystem::path& data, const std::string& arguments,
                const std::string& environment = "")
        : dataDir(data) {
        const std::string command = environment + "'" + WORDRACE_EXE + "' --headless " + kCap +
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

// Stars, coins, level, score and win streak of the profile kept in a data folder.
struct Profile {
    int stars = 0;
    int coins = 0;
    int level = 0;
    int score = 0;
    int streak = 0;
    int miniGameThreshold = 0;
};

inline Profile ReadProfile(const std::filesystem::path& data) {
    Profile profile;
    EXPECT_TRUE(Engine::UserDataPaths::SetRoot(data).ok);
    EXPECT_TRUE(Engine::StoredSettings::Default().Open(Engine::UserDataPaths::SettingsDatabase()).ok);
    Data::Mode = DataMode::StoredSettings;
    Player::Unload();
    profile.stars = Player::GetStar();
    profile.coins = Player::GetCoin();
    profile.level = Player::GetLevel();
    profile.score = Player::GetScore();
    profile.streak = Player::ins().StreakWinCount;
    profile.miniGameThreshold = Player::ins().MiniGame.currentReqLevel;
    Player::Unload();
    Engine::StoredSettings::Default().Close();
    return profile;
}

// The profile exactly as stored ("SaveData"), parsed; null when there is none.
inline nlohmann::ordered_json ReadSaveData(const std::filesystem::path& data) {
    EXPECT_TRUE(Engine::UserDataPaths::SetRoot(data).ok);
    EXPECT_TRUE(Engine::StoredSettings::Default().Open(Engine::UserDataPaths::SettingsDatabase()).ok);
    const std::string text = Engine::StoredSettings::Default().GetString("SaveData");
    Engine::StoredSettings::Default().Close();
    return nlohmann::ordered_json::parse(text, nullptr, false);
}

}  // namespace E2E
