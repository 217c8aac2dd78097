/*
 * Builds a complete running scene for each test and gives the test a finger, a clock and recorders
 * to drive and watch it. SetUp goes through StartScene, which resets the engine's shared state,
 * points storage at a temporary folder, registers the components and loads a scene whose callback
 * fills ui. Tests then open panels with Open, move time forward with Frame, Wait and Tap, and read
 * results through Shown, TextOf, opened and errors. Much of the state is global to the process, so
 * TearDown has to undo it before the next test.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/asset_root.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/test_temp_folder.h"
#include "engine/platform/url_opener.h"
#include "engine/platform/user_data_paths.h"
#include "engine/ui/pointer_taps.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_system.h"
#include "framework/core/find_extensions.h"
#include "framework/ui/animation_base.h"
#include "framework/ui/panel_scene.h"
#include "framework/ui/ui_framework_components.h"
#include "framework/ui/ui_manager.h"
#include "progress/policy/first_run_components.h"
#include "progress/profile/data.h"
#include "progress/profile/player.h"

// A headless scene (named like the menu or the race) with the shipped panels behind the shipped panel
// registry on a 720 x 1280 screen, an event system fed by the pointer, its own data folder and stored
// settings, English terms, and the system's link opener replaced by a recorder.
class FirstRunFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kWidth = 720.0f;
    static constexpr float kHeight = 1280.0f;

    void SetUp() override { StartScene("Menu"); }
    // The link handler and the log sink both capture this, so they are cleared first, before the
    // fixture's members are destroyed. The two stores are closed while their folder still exists,
    // since members outlive TearDown.
    void TearDown() override {
        Engine::UrlOpener::SetHandler({});
        Engine::Logger::SetSink({});
        Engine::Runtime::Reset();
        Engine::Input::Main().Reset();
        Engine::UI::UISystem::Reset();
        Utilities::UI::AnimationBase::ClearCache();
        Player::Unload();
        Player::SetLevelCount(0);
        Engine::StoredSettings::Default().Close();
        Engine::CredentialStore::Default().Close();
    }

    // Starts afresh in a scene of this name (the settings panel tells the race from the menu by it).
    void StartScene(const std::string& sceneName) {
        // The reset comes first so that a test can call StartScene again with another name after
        // SetUp has run. A failed ASSERT returns from this function only; when SetUp made the
        // call, GoogleTest then skips the test body.
        Engine::Runtime::Reset();
        ASSERT_TRUE(Engine::UserDataPaths::SetRoot(folder.Path()));
        ASSERT_TRUE(Engine::StoredSettings::Default().Open(folder / "settings.db"));
        ASSERT_TRUE(Engine::CredentialStore::Default().Open(folder.Path(),
                                                            Engine::CredentialStore::Backend::EncryptedFile));
        Data::Mode = DataMode::StoredSettings;
        // Drops the profile held in memory, so the next Player::ins() reads from the store opened
        // above and not from an earlier test.
        Player::Unload();
        Engine::AssetRoot::Set(std::filesystem::path(WR_SOURCE_DIR) / "assets");
        Engine::Localization::Main().LoadTermsFile(std::filesystem::path(WR_SOURCE_DIR) /
                                                   "assets/Localization/terms.json");
        Engine::Localization::Main().SetLanguage("en");
        Utilities::UI::AnimationBase::ClearCache();
        Engine::UI::RegisterUIComponents();
        Utilities::UI::RegisterUIFrameworkComponents();
        RegisterFirstRunComponents();
        // Reports success without opening anything, so the calling code carries on as if the
        // system had taken the link.
        Engine::UrlOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return Engine::PlatformStatus::Ok();
        });
        Engine::Logger::SetSink([this](Engine::LogLevel level, std::string_view line) {
            // Lines below Error are dropped, so a test can demand that errors is empty while
            // warnings are still allowed.
            if (level >= Engine::LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
        Engine::Input::Main().Reset();
        Engine::Input::Main().SetWindowSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
        Engine::UI::UISystem::Reset();
        Engine::UI::UISystem::SetScreenSize({kWidth, kHeight});
        // ui is set when the scene is created, not here; the check after the two frames below
        // proves that the callback ran.
        Engine::SceneManager::RegisterScene(sceneName, [this](Engine::Scene&) { ui = PanelScene::Create(); });
        ASSERT_TRUE(Engine::SceneManager::LoadScene(sceneName));
        Frame();
        Frame();
        ASSERT_NE(ui, nullptr);
    }

    // Static, so that Wait and Tap can hand it on as the step function: simulated time then moves
    // in the same 1/60 second steps everywhere.
    static void Frame() { PointerTaps::StepFrame(kFrame); }
    static void Wait(double seconds) { PointerTaps::WaitFor(seconds, Frame); }
    static bool Tap(const std::string& name) { return PointerTaps::Tap(name, Frame); }

    // Opens a panel through the UI manager and returns its component once it is up.
    template <class T>
    T* Open(const std::string& name, Utilities::UI::UIManagerBase::OnLoaded onLoaded = {}) {
        ui->ShowPanel(name, 0, nullptr, 0.0f, false, std::move(onLoaded));
        // Gives the panel up to 120 frames, 2 seconds of simulated time, to appear. Callers must
        // check for nullptr, which means it never became visible.
        for (int frame = 0; frame < 120; ++frame) {
            Frame();
            if (T* shown = Shown<T>()) {
                return shown;
            }
        }
        return nullptr;
    }
    // The shown component T under the UI manager, or nullptr.
    template <class T>
    T* Shown() const {
        // Looks at the manager's direct children only and returns the first match. A panel that is
        // hidden or already being destroyed counts as not shown.
        for (Engine::Object* child : ui->Owner().Children()) {
            if (child->ActiveInHierarchy() && !child->IsDestroying()) {
                if (T* found = child->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    static std::string TextOf(Engine::Object& root, const std::string& name) {
        Engine::Object* object = Utilities::FindExtensions::FindChild(&root, name);
        auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
        // A missing object or text gives a marker such as "<missing Title>", so a comparison fails
        // with the name in its message and no null pointer is followed.
        return text ? text->PlainText() : "<missing " + name + ">";
    }

    TestTempFolder folder;
    Utilities::UI::UIManager* ui = nullptr;
    std::vector<std::string> opened;
    std::vector<std::string> errors;
};
