/*
 * Builds a game scene without a window and replaces what a race talks to, such as screen, panels,
 * sounds and finger, with recorders that tests read afterwards. SetUp clears the runtime, opens a
 * private profile store, seeds the random source, points RaceLinks at the recorders, loads the
 * tables and then creates the managers. Tests start a race with UseLevel and move time with Run or
 * Frames; nothing happens between those calls except what a test calls directly. TearDown takes
 * the scene apart before the links and stores it uses.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/asset_root.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/localization/localization.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/test_temp_folder.h"
#include "engine/platform/user_data_paths.h"
#include "gameplay/bot/bot_player.h"
#include "gameplay/data/bot_data.h"
#include "gameplay/data/letter_data.h"
#include "gameplay/data/level_data.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/race_tables.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/session/game_manager.h"
#include "gameplay/session/race_links.h"
#include "gameplay/timer/game_timer.h"
#include "gameplay/word/letter.h"
#include "gameplay/word/score_manager.h"
#include "gameplay/word/word_canvas.h"
#include "progress/profile/data.h"
#include "progress/profile/player.h"

// Records what the race shows, with the game time of each call.
struct RecordingScreen : IRaceScreen {
    // One value with the moment it was shown, so a test can check both the order and the timing of
    // updates.
    struct Tally {
        double time;
        int value;
    };
    void UpdateBotScoreUI(int score) override { botScores.push_back({Engine::Time::Elapsed(), score}); }
    void SetBotStarSlider(int stars, int maxStar) override {
        botStars.push_back({Engine::Time::Elapsed(), stars});
        // The maximum is kept only for the bot's slider; the player's version below drops it.
        lastMaxStar = maxStar;
    }
    void UpdatePlayerScoreUI(int score) override { playerScores.push_back({Engine::Time::Elapsed(), score}); }
    void SetPlayerStarSlider(int stars, int) override {
        playerStars.push_back({Engine::Time::Elapsed(), stars});
    }
    void SetGameTimerText(const std::string& text) override { timerTexts.push_back(text); }
    void SetVisible(bool value) override { visible = value; }

    std::vector<Tally> botScores, botStars, playerScores, playerStars;
    std::vector<std::string> timerTexts;
    int lastMaxStar = 0;
    bool visible = true;
};

// Keeps requests in the order they came and shows nothing. ends and endTimes are filled together,
// so the same index in both belongs to one end screen.
struct RecordingPanels : IRacePanels {
    void ShowStartGame(const LevelRequest& request) override { starts.push_back(request); }
    void ShowGame() override { ++gameShown; }
    void ShowEndGame(const GameStats& stats) override {
        ends.push_back(stats);
        endTimes.push_back(Engine::Time::Elapsed());
    }
    // The whole history is kept and not just the latest state, so a test can tell "off, then on"
    // from "never touched".
    void SetEventSystemEnabled(bool enabled) override { eventSystem.push_back(enabled); }

    std::vector<LevelRequest> starts;
    int gameShown = 0;
    std::vector<GameStats> ends;
    std::vector<double> endTimes;
    std::vector<bool> eventSystem;
};

struct RecordingSounds : IRaceSounds {
    struct Played {
        double time;
        std::string name;
        int id;
    };
    int PlaySound(std::string_view name) override {
        // Ids count up from 1 and are not reused, so an entry in stopped points to exactly one
        // played sound.
        played.push_back({Engine::Time::Elapsed(), std::string(name), ++lastId});
        return lastId;
    }
    void StopSound(int id) override { stopped.push_back(id); }
    void FadeMusic(float volume, float) override { musicVolume = volume; }
    // Returns copies in playing order, and an empty list when the sound was not played.
    std::vector<Played> Named(std::string_view name) const {
        std::vector<Played> out;
        for (const Played& p : played) {
            if (p.name == name) {
                out.push_back(p);
            }
        }
        return out;
    }

    std::vector<Played> played;
    std::vector<int> stopped;
    int lastId = 0;
    float musicVolume = 1.0f;
};

struct RecordingEffects : IRaceEffects {
    void LetterExplosion(std::string_view colour, const glm::vec3&) override { bursts.emplace_back(colour); }
    void LineSweep() override { ++sweeps; }
    void StarFlight(const glm::vec3&) override { ++starFlights; }
    std::vector<std::string> bursts;
    int sweeps = 0;
    int starFlights = 0;
};

struct RecordingAnalytics : IRaceAnalytics {
    void LogEvent(std::string_view event, std::string_view parameter, int value) override {
        // Each event becomes one line of text, "event parameter=value", so a test can compare a
        // whole event with a single string.
        events.push_back(std::string(event) + " " + std::string(parameter) + "=" + std::to_string(value));
    }
    std::vector<std::string> events;
};

// The finger: which cube is held and whether grabbing is on.
struct TestGrabber : IRaceGrabber {
    Letter* SelectedLetter() const override { return selected.Get(); }
    // Letting go gives the cube back to the physics but keeps it selected; forgetting it is the
    // job of Clear. With nothing held, the call does nothing.
    void Release() override {
        if (Letter* held = selected.Get()) {
            held->SetKinematic(false);
        }
    }
    void Clear() override { selected.Reset(); }
    void SetActive(bool value) override { active = value; }
    bool IsActive() const override { return active; }

    Engine::Ref<Letter> selected;
    bool active = false;
};

// A headless game scene with the race managers, the small tables next to these tests, a private
// profile store and a seeded random source. Time advances in fixed 0.02-second frames.
class RaceFixture : public ::testing::Test {
protected:
    // A fixed step keeps the results independent of the machine's speed: 50 frames make one
    // second.
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        // Starts from an empty runtime, whatever an earlier test in the same process left behind.
        Engine::Runtime::Reset();
        Engine::Logger::SetEchoToStderr(false);
        Engine::AssetRoot::Set(std::filesystem::path(WR_SOURCE_DIR) / "tests/gameplay/session/fixtures");
        // The balance values and the translated terms are the shipped ones, while the asset root
        // points to the small fixtures. A fatal failure here also keeps the test body from
        // running.
        ASSERT_TRUE(RaceTables::LoadBalanceFile(std::filesystem::path(WR_SOURCE_DIR) /
                                                "assets/Resources/BALANCE.json"));
        Engine::Localization::Main().LoadTermsFile(std::filesystem::path(WR_SOURCE_DIR) /
                                                   "assets/Localization/terms.json");
        Engine::Localization::Main().SetLanguage("en");
        // Settings and credentials go to the temporary folder, so a test neither reads nor changes
        // the profile of whoever runs it.
        ASSERT_TRUE(Engine::UserDataPaths::SetRoot(folder.Path()));
        ASSERT_TRUE(Engine::StoredSettings::Default().Open(folder / "settings.db"));
        ASSERT_TRUE(Engine::CredentialStore::Default().Open(folder.Path(),
                                                            Engine::CredentialStore::Backend::EncryptedFile));
        Data::Mode = DataMode::StoredSettings;
        // Drops a profile that an earlier test may have loaded, now that the mode and the stores
        // are in place, so the next access starts from this test's store.
        Player::Unload();
        Player::SetLocaleProvider([] { return "tr"; }, [] { return "tr"; });
        Player::SetCloudSaveSink(&cloud);
        // A fixed seed makes random choices repeat from run to run. It is set before the override
        // makes this source the one in use.
        random.Seed(20261229);
        randomOverride = std::make_unique<Engine::Random::ScopedOverride>(random);
        // The links are plain pointers to members of this fixture. They are set before the
        // managers exist, so a manager finds them from its first moment.
        RaceLinks::screen = &screen;
        RaceLinks::panels = &panels;
        RaceLinks::sounds = &sounds;
        RaceLinks::grabber = &grabber;
        RaceLinks::effects = &effects;
        RaceLinks::analytics = &analytics;

        Engine::Object& tables = Engine::Object::Create("Tables");
        levels = &tables.AddComponent<LevelData>();
        letters = &tables.AddComponent<LetterData>();
        bots = &tables.AddComponent<BotData>();
        // The tables are filled before a manager is created, so the first frame already finds
        // levels, letters and bots.
        levels->LoadLevels();
        letters->LoadLetterData();
        bots->LoadBotData("TR");

        game = &Engine::Object::Create("GameManager").AddComponent<GameManager>();
        level = &Engine::Object::Create("LevelManager").AddComponent<LevelManager>();
        bot = &Engine::Object::Create("BotPlayer").AddComponent<BotPlayer>();
        timer = &Engine::Object::Create("GameTimer").AddComponent<GameTimer>();
        score = &Engine::Object::Create("ScoreManager").AddComponent<ScoreManager>();
        player = &Engine::Object::Create("PlayerManager").AddComponent<PlayerManager>();
        canvas = &Engine::Object::Create("WordCanvas").AddComponent<WordCanvas>();
        badge = &Engine::Object::Create("Bonus Badge");
        // The badge starts hidden, so a test that finds it active knows that the race turned it
        // on.
        badge->SetActive(false);
        score->bonus = badge;
    }

    void TearDown() override {
        // The scene goes first, while the links, the profile and the stores still stand, because
        // objects may use them as they are taken down.
        Engine::Runtime::Reset();
        RaceLinks::Clear();
        // The override refers to the random source in this fixture, so it has to end before that
        // source is gone.
        randomOverride.reset();
        Player::Unload();
        Player::SetCloudSaveSink(nullptr);
        Player::SetLocaleProvider({}, {});
        // The profile was unloaded above, so the stores close with no user left, and before the
        // temporary folder that holds their files goes away.
        Engine::StoredSettings::Default().Close();
        Engine::CredentialStore::Default().Close();
        Engine::AssetRoot::Set({});
        Engine::Logger::SetEchoToStderr(true);
    }

    // Runs frames until `seconds` of game time have passed.
    static void Run(double seconds) {
        // Adding 0.02 again and again gathers rounding errors. Run(1.1) should take 55 frames;
        // without the small allowance, a sum a hair under the target would cost a 56th. A time
        // that is no multiple of the frame is rounded up, so Run(0.01) runs one whole frame.
        const double until = Engine::Time::Elapsed() + seconds - 1e-6;
        while (Engine::Time::Elapsed() < until) {
            Engine::Runtime::Step(kFrame);
        }
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Runtime::Step(kFrame);
        }
    }
    // Puts a level row in play without its preview (as the load routine leaves it).
    void UseLevel(int levelNumber, RestartType restartType = RestartType::None) {
        level->BeginRace(levels->levelList.at(static_cast<std::size_t>(levelNumber - 1)),
                         LevelRequest{levelNumber, restartType});
    }
    static RaceState& Race() { return RaceState::Current(); }

    TestTempFolder folder;
    Engine::Random random;
    // Declared after random, so it is also destroyed before it if TearDown never got to reset it.
    std::unique_ptr<Engine::Random::ScopedOverride> randomOverride;
    RecordingScreen screen;
    RecordingPanels panels;
    RecordingSounds sounds;
    TestGrabber grabber;
    RecordingEffects effects;
    RecordingAnalytics analytics;
    // Forced and routine saves are kept in separate lists, so a test can tell which kind of save
    // an action caused.
    struct Cloud : ICloudSaveSink {
        void SaveGameManuel(const std::string& json) override { manual.push_back(json); }
        void SaveGameAuto(const std::string& json) override { automatic.push_back(json); }
        std::vector<std::string> manual, automatic;
    } cloud;

    // Borrowed pointers into the scene, set in SetUp. The runtime owns the objects, so these must
    // not be used after the reset in TearDown.
    LevelData* levels = nullptr;
    LetterData* letters = nullptr;
    BotData* bots = nullptr;
    GameManager* game = nullptr;
    LevelManager* level = nullptr;
    BotPlayer* bot = nullptr;
    GameTimer* timer = nullptr;
    ScoreManager* score = nullptr;
    PlayerManager* player = nullptr;
    WordCanvas* canvas = nullptr;
    Engine::Object* badge = nullptr;
};
