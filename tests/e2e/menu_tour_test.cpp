/*
 * Drives the shipped menu scene inside the test process, frame by frame, through the policy, the
 * tour, a mini game and the level-up feed. The fixture keeps one data folder per test, and Boot
 * clears the shared state before loading the scene from what that folder holds, so a second Boot
 * acts as a restart. The waiting and tapping helpers pass time through Frame, which also records
 * two kinds of bad frame for the tests to check at their end. A separate data test reads the
 * tour's JSON without booting, and a parameterised one measures the toasts in three window sizes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_root.h"
#include "engine/assets/scene_data.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/test_temp_folder.h"
#include "engine/platform/user_data_paths.h"
#include "engine/render/play_area.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_taps.h"
#include "engine/ui/ui_system.h"
#include "framework/tutorial/tutorial_event_channel.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_step.h"
#include "framework/ui/animation_base.h"
#include "gameplay/scene/game_scene_components.h"
#include "progress/economy/economy_components.h"
#include "progress/levelup/level_up_feed_sources.h"
#include "progress/levelup/ui_fake_level_up.h"
#include "progress/levelup/ui_fake_level_up_item.h"
#include "progress/menu/menu_hooks.h"
#include "progress/menu/menu_manager.h"
#include "progress/menu/ui_main_menu.h"
#include "progress/menu/ui_menu.h"
#include "progress/minigame/ui_mini_game.h"
#include "progress/policy/first_run_components.h"
#include "progress/policy/ui_policy.h"
#include "progress/profile/data.h"
#include "progress/profile/player.h"

namespace {

using Utilities::Tutorial::TutorialManager;
using Utilities::Tutorial::TutorialStep;

// The shipped menu scene as the game boots it, headless: its own data folder (stored settings and the
// profile there survive a restart), English terms, a seeded random source, fixed 1/60 s frames and the
// pointer the window loop feeds. A restart is a fresh runtime on the same folder.
class MenuTourTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The hook counts calls, so a test can tell that play was pressed without a race being started
    // for it.
    void SetUp() override {
        Engine::Logger::SetEchoToStderr(false);
        MenuHooks::prepareBoosters = [this](Engine::Object*) { ++boostersPrepared; };
    }
    // The hooks are global and one of them captures this fixture, so they are cleared before it
    // goes away. The play area is switched off here because the feed test switches it on.
    void TearDown() override {
        MenuHooks::prepareBoosters = {};
        LevelUpFeedSources::isAuthenticated = {};
        LevelUpFeedSources::pickBot = {};
        Shutdown();
        Engine::PlayArea::SetEnabled(false);
        Engine::Logger::SetEchoToStderr(true);
    }

    // Drops the state that outlives a scene: runtime, listeners, input, UI, cached animations, the
    // loaded profile and both stores. The data folder stays, so only what was saved there reaches
    // the next Boot. An unsaved change to the player is lost here.
    void Shutdown() {
        Engine::Runtime::Reset();
        Utilities::Tutorial::TutorialEventChannel::Clear();
        UIPolicy::OnPolicyAccepted().RemoveAllListeners();
        Engine::Input::Main().Reset();
        Engine::UI::UISystem::Reset();
        Utilities::UI::AnimationBase::ClearCache();
        Player::Unload();
        Engine::StoredSettings::Default().Close();
        Engine::CredentialStore::Default().Close();
    }

    // Starts the game on the menu scene (again, after a restart) in a window of this size.
    void Boot(glm::ivec2 window = {720, 1280}) {
        // Running the shutdown first lets the same call serve as first start and as restart.
        Shutdown();
        ASSERT_TRUE(Engine::UserDataPaths::SetRoot(folder.Path()));
        ASSERT_TRUE(Engine::StoredSettings::Default().Open(folder / "settings.db"));
        ASSERT_TRUE(Engine::CredentialStore::Default().Open(folder.Path(),
                                                            Engine::CredentialStore::Backend::EncryptedFile));
        Data::Mode = DataMode::StoredSettings;
        Engine::AssetRoot::Set(std::filesystem::path(WR_SOURCE_DIR) / "assets");
        Engine::Localization::Main().LoadTermsFile(std::filesystem::path(WR_SOURCE_DIR) /
                                                   "assets/Localization/terms.json");
        Engine::Localization::Main().SetLanguage("en");
        // A fixed seed gives each start the same random sequence, restarts included.
        Engine::Random::Default().Seed(20261230);
        // The component types are registered before the scene that is built from them is loaded.
        RegisterGameSceneComponents();
        RegisterEconomyComponents();
        RegisterFirstRunComponents();
        Engine::SceneData::Register("Menu");
        Engine::Input::Main().SetWindowSize(window.x, window.y);
        Engine::UI::UISystem::SetScreenSize(glm::vec2(window));
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Menu"));
        Frame();
    }

    // One frame; a dim layer up while the screen takes no presses would leave the player stuck.
    void Frame() {
        // Input and time move first and layout follows, so the checks below look at the state this
        // frame ends with.
        PointerTaps::StepFrame(kFrame);
        Engine::UI::UISystem::UpdateLayout();
        if (Dimmed() && Engine::UI::EventSystem::Current() == nullptr) {
            ++framesDimmedWithoutInput;
        }
        // Latches: once a step has shown while the home screen was busy, the flag stays set for
        // the rest of the test, across restarts too.
        if (!Showing().empty()) {
            const UIMainMenu* home = Home();
            stepDuringEntrySequence = stepDuringEntrySequence || (home && home->Busy());
        }
    }
    void Wait(double seconds) {
        PointerTaps::WaitFor(seconds, [this] { Frame(); });
    }
    bool Tap(const std::string& name) {
        return PointerTaps::Tap(name, [this] { Frame(); });
    }
    void TapAt(glm::vec2 at) {
        PointerTaps::TapAt(at, [this] { Frame(); });
    }
    // Frames until `done` or `seconds` pass; whether it came.
    template <class Done>
    bool WaitUntil(Done done, double seconds) {
        // The cast drops the fraction: 1.0 s gives 59 frames, because 1/60 as a float is slightly
        // more than a sixtieth. The condition is tested before each frame, so one that already
        // holds costs no time, and once more after the last frame. It may therefore be called
        // again after it has come true and must not change anything.
        const int frames = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < frames && !done(); ++i) {
            Frame();
        }
        return done();
    }

    // Null until the manager, its menu and the main menu inside it all exist, which is why the
    // tests take a non-null result as the menu having loaded.
    static UIMainMenu* Home() {
        const MenuManager* manager = MenuManager::ins();
        const UIMenu* menu = manager ? manager->uiMenu.Get() : nullptr;
        return menu ? menu->uiMainMenu.Get() : nullptr;
    }
    // A policy screen already on its way out counts as gone, though the scene can still find its
    // object.
    static bool PolicyShown() {
        const UIPolicy* policy = Engine::SceneManager::FindObjectOfType<UIPolicy>();
        return policy && !policy->Owner().IsDestroying();
    }
    // The tour step on screen, or "".
    static std::string Showing() {
        // Returns the first step found showing, so an empty string means that no step is on
        // screen.
        for (const TutorialStep* step : Engine::SceneManager::FindObjectsOfType<TutorialStep>()) {
            if (step->IsShowing()) {
                return step->Owner().name;
            }
        }
        return "";
    }
    static bool Dimmed() {
        const TutorialManager* manager = TutorialManager::ins();
        return manager && manager->_background && manager->_background->ActiveInHierarchy();
    }
    // The default of -1 tells a key that was never written from a stored 0.
    static int Stored(const std::string& key) { return Engine::StoredSettings::Default().GetInt(key, -1); }

    // A fresh profile accepts the policy with two quick taps on continue and waits for the menu.
    void AcceptPolicy() {
        ASSERT_TRUE(WaitUntil([] { return PolicyShown(); }, 2.0)) << "a fresh profile sees the policy";
        Wait(0.3);
        ASSERT_TRUE(Tap("ContinueButton"));
        // The second tap must not start another load of the menu; the first test counts the menus
        // afterwards.
        ASSERT_TRUE(Tap("ContinueButton"));
        ASSERT_TRUE(WaitUntil([] { return Home() != nullptr; }, 8.0)) << "the menu loads";
    }

    // Lives as long as the fixture, so every Boot of one test shares it and the next test starts
    // with an empty one.
    TestTempFolder folder;
    int boostersPrepared = 0;
    // Shutdown does not reset these counters, so the checks at the end of a test cover the frames
    // before and after a restart.
    int framesDimmedWithoutInput = 0;
    bool stepDuringEntrySequence = false;
};

TEST_F(MenuTourTest, ANewPlayerSeesThePolicyThenTheTourOnceAndNeverAgain) {
    Boot();
    EXPECT_EQ(Showing(), "");
    AcceptPolicy();
    ASSERT_TRUE(WaitUntil([] { return !Showing().empty(); }, 6.0)) << "the tour comes once the menu is idle";
    EXPECT_EQ(Showing(), "Chests");
    EXPECT_FALSE(PolicyShown());
    EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<UIMenu>().size(), 1U) << "the menu loaded once";
    EXPECT_TRUE(Dimmed());
    // The key is already 1 while the first step is still on screen, before any tap. Progress is
    // thus stored when the step shows, not when it is finished, and the restart test below builds
    // on that.
    EXPECT_EQ(Stored("Tutorial-MenuTour_main-menu"), 1);

    // A tap on the chest bar the step points at goes on, it does not open the chest.
    Wait(0.5);
    ASSERT_TRUE(Tap("levelChestButton"));
    ASSERT_TRUE(WaitUntil([] { return Showing() == "Market"; }, 1.0)) << Showing();
    Wait(0.5);
    // The middle of the default 720 x 1280 window, away from any named button: this step goes on
    // after a tap anywhere there.
    TapAt({360.0f, 640.0f});
    ASSERT_TRUE(WaitUntil([] { return Showing() == "Play"; }, 1.0)) << Showing();
    // The last step waits for the play button itself: a tap elsewhere changes nothing.
    Wait(0.5);
    TapAt({360.0f, 200.0f});
    Wait(0.3);
    EXPECT_EQ(Showing(), "Play");
    ASSERT_TRUE(Tap("playButton"));
    Wait(1.0);
    EXPECT_EQ(Showing(), "");
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(Stored("Tutorial-MenuTour"), 1) << "the tour is done";
    // The tap that ends the tour must also reach the play button, and exactly once.
    EXPECT_EQ(boostersPrepared, 1) << "the tour's last tap is the player's first play";
    EXPECT_EQ(framesDimmedWithoutInput, 0);
    EXPECT_FALSE(stepDuringEntrySequence);
    ASSERT_NE(UIFakeLevelUp::ins(), nullptr) << "the level-up feed is in the menu scene";
    // No sign-in source is set in this test, so the feed has no signed-in player to show toasts
    // to.
    EXPECT_TRUE(UIFakeLevelUp::ins()->spawnedList.empty()) << "signed out, the feed shows nothing";

    // A restart: neither the policy nor the tour.
    Boot();
    ASSERT_TRUE(WaitUntil([] { return Home() != nullptr; }, 3.0));
    // Absence can only be checked over time: the wait gives a policy or a tour that wrongly came
    // back the chance to appear.
    Wait(5.0);
    EXPECT_FALSE(PolicyShown());
    EXPECT_EQ(Showing(), "");
    EXPECT_FALSE(Dimmed());
}

TEST_F(MenuTourTest, ARestartAfterTheFirstStepResumesAtTheSecond) {
    Boot();
    AcceptPolicy();
    ASSERT_TRUE(WaitUntil([] { return Showing() == "Chests"; }, 6.0));

    // Restarts with the first step still showing and untapped. Its progress is stored by then, so
    // the tour goes on at the second step instead of repeating the first.
    Boot();
    ASSERT_TRUE(WaitUntil([] { return !Showing().empty(); }, 6.0));
    EXPECT_FALSE(PolicyShown());
    EXPECT_EQ(Showing(), "Market");
    Wait(0.5);
    TapAt({360.0f, 640.0f});
    ASSERT_TRUE(WaitUntil([] { return Showing() == "Play"; }, 1.0)) << Showing();
    ASSERT_TRUE(Tap("playButton"));
    Wait(1.0);
    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(Stored("Tutorial-MenuTour"), 1);
    EXPECT_EQ(framesDimmedWithoutInput, 0);
    EXPECT_FALSE(stepDuringEntrySequence);
}

TEST_F(MenuTourTest, AMiniGameOnEntryComesFirstAndTheTourAfterIt) {
    Boot();
    AcceptPolicy();
    ASSERT_TRUE(WaitUntil([] { return Showing() == "Chests"; }, 6.0));
    // Back at a mini-game threshold after a restart mid-tour: the entry sequence opens the game first.
    Player::ins().SetLevel(5);
    // Saved before the restart, because Boot unloads the player and reads the profile again from
    // the store.
    Player::Save(false, false);

    Boot();
    UIMiniGame* game = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&game] {
            game = Engine::SceneManager::FindObjectOfType<UIMiniGame>();
            return game != nullptr;
        },
        5.0));
    // Time for the tour to show up if the open mini game did not hold it back.
    Wait(3.0);
    EXPECT_EQ(Showing(), "") << "no tour over the mini game";
    // Closed by a direct call, so the test does not depend on playing the mini game to its end.
    game->Close();
    ASSERT_TRUE(WaitUntil([] { return !Showing().empty(); }, 4.0));
    EXPECT_EQ(Showing(), "Market");
    // The tour is showing at this point, so the menu exists and Home can be used without a check.
    EXPECT_FALSE(Home()->miniGameActive) << "the mini game had closed";
    EXPECT_EQ(framesDimmedWithoutInput, 0);
    EXPECT_FALSE(stepDuringEntrySequence);
}

TEST(MenuTourData, EveryTermTheTourShowsHasAnEnglishAndATurkishText) {
    // Parses without exceptions: a missing or broken file gives a discarded value, which the
    // is_object check below turns into a failure.
    const auto read = [](const char* path) {
        std::ifstream in(std::filesystem::path(WR_SOURCE_DIR) / path);
        return nlohmann::json::parse(in, nullptr, false);
    };
    const nlohmann::json tour = read("assets/Prefabs/Tutorial/MenuTour.json");
    const nlohmann::json terms = read("assets/Localization/terms.json");
    ASSERT_TRUE(tour.is_object() && terms.is_object());
    int shown = 0;
    for (const auto& step : tour.at("children")) {
        // The texts are looked for in the fields of each step's first component. Fields that are
        // not objects, or whose localization flag is off or absent, hold no term and are skipped.
        for (const auto& [key, module] : step.at("components").at(0).at("fields").items()) {
            if (!module.is_object() || !module.value("localization", false)) {
                continue;
            }
            const std::string term = module.value("localizationText", "");
            ++shown;
            for (const char* language : {"en", "tr"}) {
                // A missing term falls back to an empty object and a missing language to an empty
                // string, so both end in the same failure message as an empty text.
                EXPECT_FALSE(terms.value(term, nlohmann::json::object()).value(language, "").empty())
                    << step.value("name", "") << "." << key << ": no " << language << " text for \"" << term
                    << "\"";
            }
        }
    }
    // Without a lower bound the test would pass with nothing checked if the layout of the prefab
    // changed and the loop found no terms.
    EXPECT_GE(shown, 5);
}

// The level-up feed's toasts, signed in, beside the home screen's buttons in windows of the shapes
// players use (a landscape window keeps the portrait play area).
class LevelUpFeedPlaceTest : public MenuTourTest, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(LevelUpFeedPlaceTest, ToastsLeaveTheHomeScreensButtonsFree) {
    Engine::PlayArea::SetEnabled(true);
    {
        // A player past the tour, so the home screen is as it always is.
        ASSERT_TRUE(Engine::StoredSettings::Default().Open(folder / "settings.db"));
        // The profile is prepared through the store before the first start. It has to be saved,
        // since Boot closes the store, unloads the player and opens both again.
        Data::Mode = DataMode::StoredSettings;
        Player::Unload();
        Player::ins().Policy = true;
        Player::Save(false, false);
        Engine::StoredSettings::Default().SetInt("Tutorial-MenuTour", 1);
    }
    // Set before Boot so that the feed finds a signed-in player and a bot from its first frame.
    // The long name makes for a wide toast.
    LevelUpFeedSources::isAuthenticated = [] { return true; };
    LevelUpFeedSources::pickBot = [] { return FeedBot{"longusername2000", "female", "TR"}; };
    Boot(GetParam());
    ASSERT_TRUE(WaitUntil([] { return Home() != nullptr; }, 3.0));
    ASSERT_TRUE(
        WaitUntil([] { return UIFakeLevelUp::ins() && !UIFakeLevelUp::ins()->spawnedList.empty(); }, 10.0))
        << "signed in, a toast comes within 9 s";
    Wait(0.8);  // its entrance is over

    // Measured for the same window size that Boot was given, so the area and the toast rectangles
    // share one coordinate space.
    const Engine::Rect area = Engine::PlayArea::Of(glm::vec2(GetParam()));
    int toasts = 0;
    int buttons = 0;
    for (const auto& toast : UIFakeLevelUp::ins()->spawnedList) {
        ASSERT_TRUE(toast);
        const std::optional<Engine::Rect> at = Engine::UI::UISystem::ScreenRect(toast->Owner());
        ASSERT_TRUE(at);
        ++toasts;
        // One pixel of slack on each edge absorbs rounding in the layout.
        EXPECT_GE(at->x, area.x - 1.0f);
        EXPECT_LE(at->x + at->width, area.x + area.width + 1.0f);
        EXPECT_GE(at->y, area.y - 1.0f);
        for (const Engine::UI::DrawItem& item : Engine::UI::UISystem::Collect()) {
            const Engine::Object& owner = item.graphic->Owner();
            // Only graphics that take presses and sit on the button's own object count; a label on
            // a child object is passed over.
            if (!owner.GetComponent<Engine::UI::Button>() || !item.raycastable) {
                continue;
            }
            // Counted anew for each toast, so two toasts over the same screen double the number.
            ++buttons;
            // Width of the shared strip, negative when the two lie apart. A toast from x 0 to 300
            // and a button from 280 to 400 give 300 - 280 = 20. They overlap only if the height is
            // positive as well, and a touch of up to one pixel is allowed.
            const float w =
                std::min(at->x + at->width, item.rect.x + item.rect.width) - std::max(at->x, item.rect.x);
            const float h =
                std::min(at->y + at->height, item.rect.y + item.rect.height) - std::max(at->y, item.rect.y);
            EXPECT_FALSE(w > 1.0f && h > 1.0f)
                << "a toast lies over " << owner.name << " (" << item.rect.x << ", " << item.rect.y << ", "
                << item.rect.width << " x " << item.rect.height << ")";
        }
    }
    // Guards against an empty pass: with no toast or no button the overlap check would never have
    // run.
    EXPECT_GT(toasts, 0);
    EXPECT_GT(buttons, 5) << "the home screen's buttons are drawn";
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelUpFeedPlaceTest,
                         ::testing::Values(glm::ivec2(720, 1280), glm::ivec2(1280, 720),
                                           glm::ivec2(1920, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             // Gives names such as 720x1280; GoogleTest accepts only letters,
                             // digits and underscores here, and each name must be unique.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
