#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_root.h"
#include "engine/assets/prefabs.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_system.h"
#include "framework/core/framework_fixture.h"
#include "framework/tutorial/tutorial_components.h"
#include "framework/tutorial/tutorial_event_channel.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/ui/ui_framework_components.h"

// A headless 720 x 1280 screen with the shipped tutorial templates, stored settings in a temp folder that
// survive a "restart" (a fresh runtime), and the pointer driven through engine/input with a fixed step.
class TutorialFixture : public FrameworkFixture {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        FrameworkFixture::SetUp();
        folder =
            std::filesystem::temp_directory_path() /
            ("wr_tutorial_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(folder);
        Engine::AssetRoot::Set(std::filesystem::path(WR_SOURCE_DIR) / "assets");
        ASSERT_TRUE(Engine::StoredSettings::Default().Open(folder / "settings.db").ok);
        Engine::UI::RegisterUIComponents();
        Utilities::UI::RegisterUIFrameworkComponents();
        Utilities::Tutorial::RegisterTutorialComponents();
        StartScreen();
    }
    void TearDown() override {
        FrameworkFixture::TearDown();
        Utilities::Tutorial::TutorialEventChannel::Clear();
        Engine::Input::Main().Reset();
        Engine::UI::UISystem::Reset();
        Engine::StoredSettings::Default().Close();
        Engine::AssetRoot::Set({});
        std::filesystem::remove_all(folder);
    }

    // A fresh runtime with the window and the event system (what a restart of the game gives).
    void StartScreen() {
        Engine::Runtime::Reset();
        Engine::Input::Main().Reset();
        Engine::Input::Main().SetWindowSize(720, 1280);
        Engine::UI::UISystem::Reset();
        Engine::UI::UISystem::SetScreenSize({720.0f, 1280.0f});
        Engine::Object::Create("EventSystem").AddComponent<Engine::UI::EventSystem>();
    }

    // One frame as the game loop runs it headless: step, then the layout pass.
    static void Frame() {
        Engine::Runtime::Step(kDt);
        Engine::UI::UISystem::UpdateLayout();
        Engine::Input::Main().BeginFrame();
    }
    static void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
            Frame();
        }
    }
    // A press and release at a window point.
    static void Tap(glm::vec2 at) {
        Engine::Input::Main().InjectPointerDown(at);
        Frame();
        Engine::Input::Main().InjectPointerUp(at);
        Frame();
    }
    // Taps the middle of an object's rectangle as laid out now.
    static void TapOn(const Engine::Object& object) {
        const auto rect = Engine::UI::UISystem::ScreenRect(object);
        ASSERT_TRUE(rect.has_value()) << object.name;
        Tap({rect->x + rect->width / 2, rect->y + rect->height / 2});
    }

    static Engine::Object* Build(const nlohmann::json& tree) {
        return Engine::Prefabs::InstantiateTree(tree, nullptr, "test screen");
    }

    // A control at a top-left position of the screen.
    static nlohmann::json Control(const std::string& name, float x, float y, float w, float h) {
        return {{"name", name},
                {"components",
                 {{{"type", "RectTransform"},
                   {"fields",
                    {{"anchorMin", {0, 1}},
                     {"anchorMax", {0, 1}},
                     {"pivot", {0, 1}},
                     {"anchoredPosition", {x, -y}},
                     {"sizeDelta", {w, h}}}}},
                  {{"type", "Image"}, {"fields", {{"color", "#4060C0FF"}}}},
                  {{"type", "Button"}}}}};
    }

    // The manager of the shipped templates, listing these tutorials, placing modules on "Screen".
    static nlohmann::json Manager(const nlohmann::json& tutorials) {
        return {{"name", "TutorialManager"},
                {"components",
                 {{{"type", "TutorialManager"},
                   {"fields",
                    {{"tutorials", tutorials},
                     {"canvas", "Screen"},
                     {"backgroundPrefab", "Tutorial/Background"},
                     {"arrowPrefab", "Tutorial/Arrow"},
                     {"highlightPrefab", "Tutorial/Highlight"},
                     {"messagePrefab", "Tutorial/Message"},
                     {"textBoxPrefab", "Tutorial/TextBox"},
                     {"clickAnyWherePrefab", "Tutorial/ClickAnyWhere"}}}}}}};
    }

    std::filesystem::path folder;
};
