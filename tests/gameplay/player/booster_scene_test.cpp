// The boosters in the real game scene: its race screen's buttons, grabber, detector, magnet and hand.
// Headless, fixed 1/60 s steps, a seeded random source, a fresh profile in a temp folder.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/logger.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/test_temp_folder.h"
#include "engine/platform/user_data_paths.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_context.h"
#include "engine/ui/ui_system.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/pile/grabber.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/scene/game_scene_components.h"
#include "gameplay/screens/ui_game.h"
#include "gameplay/session/game_manager.h"
#include "gameplay/timer/game_timer.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// One frame; `input` is what the finger does in it (injected after the frame's input is reset).
void Frame(const std::function<void()>& input = {}) {
    Engine::Input::Main().BeginFrame();
    if (input) {
        input();
    }
    // The layout is recomputed after the step, so positions read between frames match what the
    // step has just changed.
    Engine::Runtime::Step(kStep);
    Engine::UI::UISystem::UpdateLayout();
}

void RunFor(double seconds) {
    // The small margin absorbs rounding in the summed clock. Half a second is 30 steps; if their
    // sum ended a hair below 0.5, a 31st frame would run without it.
    const double until = Engine::Time::Elapsed() + seconds - 1e-6;
    while (Engine::Time::Elapsed() < until) {
        Frame();
    }
}

// Where the named control is drawn now, if it is.
std::optional<glm::vec2> DrawnAt(const std::string& name) {
    Engine::UI::UISystem::UpdateLayout();
    for (const auto& item : Engine::UI::UISystem::Collect()) {
        // An item counts only while its owner is active in the hierarchy, and the first match
        // wins.
        if (item.graphic->Owner().name == name && item.graphic->Owner().ActiveInHierarchy()) {
            // The centre of the rectangle: x 100 with width 80 gives 140.
            return glm::vec2(item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2);
        }
    }
    return std::nullopt;
}

// A finger tap on the named control; false when it is not drawn.
bool Tap(const std::string& name) {
    // The position is taken once, before the press, so the release lands on the same point even if
    // the press moves or hides the control. Press and release need a frame each, so a tap moves
    // the game on by 2/60 s; a control that isn't drawn costs no frame.
    const std::optional<glm::vec2> at = DrawnAt(name);
    if (!at) {
        return false;
    }
    const glm::vec2 point = *at;
    Frame([point] { Engine::Input::Main().InjectPointerDown(point); });
    Frame([point] { Engine::Input::Main().InjectPointerUp(point); });
    return true;
}

// A screen that is already being destroyed counts as none, so callers don't get hold of one that
// is about to go.
UIGame* RaceScreen() {
    UIGame* screen = Engine::SceneManager::FindObjectOfType<UIGame>();
    return screen && !screen->Owner().IsDestroying() ? screen : nullptr;
}

}  // namespace

class BoosterSceneTest : public ::testing::Test {
protected:
    // The order matters: the user data paths must be initialised before their root and settings
    // database are asked for, and the stores are opened before the profile is used.
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Logger::SetEchoToStderr(false);
        ASSERT_TRUE(Engine::UserDataPaths::Initialise(folder.Path()).ok);
        Engine::Application::SetPersistentDataPath(Engine::UserDataPaths::Root());
        ASSERT_TRUE(Engine::CredentialStore::Default()
                        .Open(folder.Path(), Engine::CredentialStore::Backend::EncryptedFile)
                        .ok);
        ASSERT_TRUE(Engine::StoredSettings::Default().Open(Engine::UserDataPaths::SettingsDatabase()).ok);
        Engine::Localization::Main().Start();
        // Drops a profile left in memory by an earlier test, so the next Player::ins() starts from
        // the fresh folder.
        Player::Unload();
        Engine::Random::Default().Seed(20261230);
        RegisterGameSceneComponents();
        Engine::Input::Main().Reset();
        // Window and UI screen get the same size, so a point from DrawnAt can be injected as a
        // pointer position without conversion.
        Engine::Input::Main().SetWindowSize(720, 1280);
        Engine::UI::UISystem::Reset();
        Engine::UI::UISystem::SetScreenSize({720.0f, 1280.0f});
        Engine::RenderContext::Attach(nullptr);
    }
    void TearDown() override {
        // The scene goes first, while the profile and the stores its objects may use are still
        // there; the stores are closed last.
        Engine::Runtime::Reset();
        Player::Unload();
        Engine::StoredSettings::Default().Close();
        Engine::CredentialStore::Default().Close();
        Engine::Logger::SetEchoToStderr(true);
    }

    // Loads the game scene at a level and runs until its race has started (the clock counts).
    bool RaceAt(int levelNumber) {
        // The level has to be in the profile before the scene loads, since the race is started
        // from it.
        Player::ins().SetLevel(levelNumber);
        Engine::SceneManager::LoadScene("Game");
        // Gives up after 3600 frames, one minute of game time, so a race that never starts fails
        // the test instead of hanging it.
        for (int i = 0; i < 60 * 60; ++i) {
            Frame();
            const GameTimer* timer = GameTimer::ins();
            if (timer && timer->gameTimerRoutine.IsRunning() && RaceScreen() != nullptr) {
                // A race that started on another level also counts as a failure.
                return LevelManager::ins()->currentLevel.GetIdNumber() == levelNumber;
            }
        }
        return false;
    }
    // A booster armed for this game as booster selection leaves it, with a profile token behind it.
    static void Arm(TokenType type) {
        // Call this only once RaceAt has succeeded, because the race screen is used without a null
        // check. Swap, radar and clue need a count for this game in the settings as well as a
        // profile token; hindsight and new word are armed by the token alone. The button is
        // refreshed last so that it sees the new counts.
        SettingsManager* settings = SettingsManager::ins();
        PlayerTokens& tokens = Player::ins().Tokens;
        switch (type) {
            case TokenType::Swap:
                settings->swapToken = 1;
                tokens.swapToken = 1;
                RaceScreen()->UpdateSwapSkillUI();
                break;
            case TokenType::Radar:
                settings->radarToken = 1;
                tokens.radarToken = 1;
                RaceScreen()->UpdateRadarSkillUI();
                break;
            case TokenType::Clue:
                settings->hintToken = 1;
                tokens.hintToken = 1;
                RaceScreen()->UpdateHintSkillUI();
                break;
            case TokenType::Hindsight:
                tokens.hindsightToken = 1;
                RaceScreen()->UpdateHindsightSkillUI();
                break;
            case TokenType::NewWord:
                tokens.newWordToken = 1;
                RaceScreen()->UpdateNewWordSkillUI();
                break;
        }
    }

    // As a member it outlives TearDown, so the stores inside it are closed before the folder goes.
    TestTempFolder folder;
};

TEST_F(BoosterSceneTest, HandOfTheFirstLevelPlacesItsFirstLetterThroughTheDetector) {
    ASSERT_TRUE(RaceAt(1));
    LevelManager* level = LevelManager::ins();
    ASSERT_TRUE(level->tutorialHandGO);
    EXPECT_TRUE(PlayerManager::ins()->usingTutorialHint);
    EXPECT_FALSE(Grabber::ins()->isActive);
    // Two looks at the same demonstration: after 3 s the hand is still out, after 6 s the letter
    // is in the bar, the hand is gone and the player may grab.
    RunFor(3.0);
    EXPECT_TRUE(level->tutorialHandGO->ActiveSelf());
    RunFor(3.0);
    EXPECT_EQ(level->currentLetterIndex, 1);
    EXPECT_FALSE(level->tutorialHandGO->ActiveSelf());
    EXPECT_TRUE(Grabber::ins()->isActive);
}

TEST_F(BoosterSceneTest, SwapButtonSpellsEveryWordOfTheLevelAndWins) {
    ASSERT_TRUE(RaceAt(454));  // three words
    Arm(TokenType::Swap);
    RunFor(1.0);
    // Read before the tap. The swap stops the clock, so the won game has to report exactly this
    // much time left, however long the spelling takes.
    const float left = GameTimer::ins()->gameDurationSeconds - GameTimer::ins()->passedTime;
    ASSERT_TRUE(Tap("swapSkillButton"));
    EXPECT_TRUE(PlayerManager::ins()->usingSwap);
    GameManager* game = GameManager::ins();
    // Waits for the end, at most one minute of game time; the assert below tells a win from a
    // timeout.
    for (int i = 0; i < 60 * 60 && !game->gameEnding; ++i) {
        Frame();
    }
    ASSERT_TRUE(game->gameEnding);
    RunFor(3.0);
    EXPECT_EQ(game->lastStats.endGameType, EndGameType::PlayerWins);
    EXPECT_FLOAT_EQ(game->lastStats.remainingTime, left);
    // One token pays for all three words.
    EXPECT_EQ(Player::ins().Tokens.swapToken, 0);
}

TEST_F(BoosterSceneTest, RadarButtonCarriesTheNextLetterIntoTheBar) {
    ASSERT_TRUE(RaceAt(6));
    Arm(TokenType::Radar);
    LevelManager* level = LevelManager::ins();
    ASSERT_TRUE(level->magnetGO);
    ASSERT_TRUE(Tap("radarSkillButton"));
    EXPECT_TRUE(PlayerManager::ins()->usingRadar);
    // The magnet must be out at 0.5 s and be finished, with the letter placed, 2 s later.
    RunFor(0.5);
    EXPECT_TRUE(level->magnetGO->ActiveSelf());
    RunFor(2.0);
    EXPECT_EQ(level->currentLetterIndex, 1);
    EXPECT_FALSE(level->magnetGO->ActiveSelf());
    EXPECT_FALSE(PlayerManager::ins()->usingRadar);
    EXPECT_EQ(Player::ins().Tokens.radarToken, 0);
}

// All three boosters share one race, so each is run to its end before the next is armed; otherwise
// one could block or disturb another.
TEST_F(BoosterSceneTest, ClueHindsightAndNewWordButtonsStartTheirBoosters) {
    ASSERT_TRUE(RaceAt(6));
    PlayerManager* player = PlayerManager::ins();
    LevelManager* level = LevelManager::ins();

    // hindsight: a pile cube of the next letter is outlined on its renderer
    Arm(TokenType::Hindsight);
    ASSERT_TRUE(Tap("hindsightSkillButton"));
    EXPECT_TRUE(player->usingHindsight);
    // Asks for the same cube the booster should have picked. The renderer is kept so that the
    // outline can be checked again on that cube once the effect is over.
    Letter* j = player->GetNextLetterInScene();
    ASSERT_NE(j, nullptr);
    const Engine::MeshRenderer* look = j->Owner().GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->Outline());
    RunFor(2.0);
    EXPECT_FALSE(player->usingHindsight);
    EXPECT_FALSE(look->Outline());

    // new word: fresh cubes of the word's remaining letters fall in
    Arm(TokenType::NewWord);
    // Counted before the tap, because the first cubes may already fall during its two frames. With
    // no letter placed yet, a five-letter word adds five cubes; each placed letter would make it
    // one fewer.
    const std::size_t cubes = level->spawnedAllLetters.size();
    const std::size_t remaining =
        level->GetCurrentWord().size() - static_cast<std::size_t>(level->currentLetterIndex);
    ASSERT_TRUE(Tap("newWordSkillButton"));
    EXPECT_TRUE(player->usingNewWord);
    RunFor(3.2);
    EXPECT_EQ(level->spawnedAllLetters.size(), cubes + remaining);
    EXPECT_FALSE(player->usingNewWord);

    // clue: the word is shown again with the clock paused
    Arm(TokenType::Clue);
    ASSERT_TRUE(Tap("hintSkillButton"));
    EXPECT_TRUE(player->usingHint);
    // The clue pauses the clock through this flag and has to clear it again when it ends.
    EXPECT_TRUE(GameTimer::ins()->pauseGameTimer);
    RunFor(3.2);
    EXPECT_FALSE(player->usingHint);
    EXPECT_FALSE(GameTimer::ins()->pauseGameTimer);
    EXPECT_EQ(Player::ins().Tokens.hintToken, 0);
    EXPECT_EQ(Player::ins().Tokens.hindsightToken, 0);
    EXPECT_EQ(Player::ins().Tokens.newWordToken, 0);
}
