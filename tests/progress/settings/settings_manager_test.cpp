/*
 * Checks the game settings asset and the component that applies settings when the app starts. The
 * first tests read titles and scene names without a runtime. The others call StartApp repeatedly
 * against one temporary folder, so the stored profile carries over from one simulated run to the
 * next while the runtime is rebuilt.
 */
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/test_temp_folder.h"
#include "engine/platform/user_data_paths.h"
#include "framework/core/framework_fixture.h"
#include "framework/scenes/load_scene_start.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"

namespace {

TEST(GameSettingsTest, ShippedAssetNamesTheScenesAndGaplessStreakTitles) {
    GameSettings game;
    ASSERT_TRUE(game.LoadResource());
    EXPECT_EQ(game.sceneStart, "Start");
    EXPECT_EQ(game.sceneMenu, "Menu");
    EXPECT_EQ(game.sceneGame, "Game");
    ASSERT_NE(game.TitleFor(0), nullptr);
    EXPECT_EQ(game.TitleFor(0)->type, StreakType::Newbie);
    // Ranges follow on without gaps or overlaps.
    for (std::size_t i = 1; i < game.playerStreakTitles.size(); ++i) {
        // Neighbours share their boundary number: a range ending at 4 is followed by one starting
        // at 4, not 5.
        EXPECT_EQ(game.playerStreakTitles[i].minWinCount, game.playerStreakTitles[i - 1].maxWinCount);
    }
    EXPECT_EQ(game.TitleFor(-1), nullptr);
    // The streak runs from 0 to 10 and stops there: every count has a title and every title shows.
    std::set<StreakType> shown;
    for (int streak = 0; streak <= 10; ++streak) {
        const auto* title = game.TitleFor(streak);
        ASSERT_NE(title, nullptr) << streak;
        shown.insert(title->type);
    }
    // Equal sizes mean that no title is unreachable and that no two titles share a type.
    EXPECT_EQ(shown.size(), game.playerStreakTitles.size());
}

// One unknown type costs only its own entry: Hunter is kept, and the single problem text names the
// rejected type.
TEST(GameSettingsTest, BadTitlesAreLeftOutAndNamed) {
    GameSettings game;
    std::vector<std::string> problems;
    game.Read(
        nlohmann::json::parse(R"({"playerStreakTitles":[{"type":"Hunter","minWinCount":1,"maxWinCount":4},
                                                               {"type":"Nobody","minWinCount":0,"maxWinCount":1}]})"),
        problems);
    ASSERT_EQ(game.playerStreakTitles.size(), 1u);
    EXPECT_EQ(game.playerStreakTitles[0].type, StreakType::Hunter);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Nobody"), std::string::npos);
}

// A private data folder with its own stored settings, and no live profile.
class SettingsManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the framework is there for as
        // long as the stores are open.
        FrameworkFixture::SetUp();
        ASSERT_TRUE(Engine::UserDataPaths::SetRoot(folder.Path()));
        ASSERT_TRUE(Engine::StoredSettings::Default().Open(folder / "settings.db"));
        ASSERT_TRUE(Engine::CredentialStore::Default().Open(folder.Path(),
                                                            Engine::CredentialStore::Backend::EncryptedFile));
        Player::Unload();
        EnableFrameworkLog();
    }
    void TearDown() override {
        Player::Unload();
        Engine::StoredSettings::Default().Close();
        Engine::CredentialStore::Default().Close();
        FrameworkFixture::TearDown();
    }

    // One start of the app: a fresh runtime, the profile loaded from storage, the manager started.
    SettingsManager& StartApp(bool debugLog = true) {
        // Discards the previous run's objects, so a second manager does not start beside the
        // first.
        Engine::Runtime::Reset();
        EnableFrameworkLog();
        // Begins at the lowest level, so a limit left by an earlier start does not hide messages
        // and later filtering comes from DebugLog.
        Engine::Logger::SetMinimumLevel(Engine::LogLevel::Debug);
        Player::Unload();
        auto& manager = Engine::Object::Create("SettingsManager").AddComponent<SettingsManager>();
        // Both fields are set before the frame below, in which the manager starts and acts on
        // them.
        manager.settings.DebugLog = debugLog;
        // Stands for a leftover value; starting the app is expected to clear it.
        manager.gameSettings.showPanelOnStart = "Shop";
        Frames(1);
        return manager;
    }

    TestTempFolder folder;
};

// Follows the stored run count through three starts: 1, 2, 3. The tutorial and first-run flags
// change on the second start, not the first.
TEST_F(SettingsManagerTest, SecondRunCountsTheRunAndMarksTheTutorialDone) {
    SettingsManager& first = StartApp();
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(first.gameSettings.showPanelOnStart.empty());
    EXPECT_EQ(first.gameSettings.sceneMenu, "Menu");
    EXPECT_EQ(Utilities::LoadSceneStart::menuScene, "Menu") << "the start scene goes on to the game's menu";
    EXPECT_EQ(Player::ins().RunCount, 1) << "the first run changes nothing";
    EXPECT_FALSE(Player::ins().TutorialCompleted);
    EXPECT_TRUE(Player::ins().FirstRun);
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "Second Run!").empty());

    StartApp();
    EXPECT_EQ(Player::ins().RunCount, 2);
    EXPECT_TRUE(Player::ins().TutorialCompleted);
    EXPECT_FALSE(Player::ins().FirstRun);
    EXPECT_EQ(Logged(Engine::LogLevel::Info, "Second Run!").size(), 1u);

    StartApp();
    // Forces a read from storage, so the 3 cannot come from the record still in memory.
    Player::Unload();
    EXPECT_EQ(Player::ins().RunCount, 3) << "each run is stored";
}

// The manager's start sets the filter, so the warning logged afterwards is dropped and the error
// gets through.
TEST_F(SettingsManagerTest, DebugLogOffKeepsOnlyErrors) {
    StartApp(false);
    Engine::Logger::Warning("dropped warning");
    Engine::Logger::Error("kept error");
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "dropped").empty());
    EXPECT_EQ(Logged(Engine::LogLevel::Error, "kept error").size(), 1u);
}

}  // namespace
