#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/assets/asset_root.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_taps.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_system.h"
#include "framework/ui/animation_base.h"
#include "framework/ui/panel_scene.h"
#include "framework/ui/ui_framework_components.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_panel_data_base.h"
#include "gameplay/screens/race_panels_adapter.h"
#include "gameplay/screens/screen_parts.h"
#include "gameplay/screens/screens_components.h"
#include "gameplay/session/race_fixture.h"
#include "progress/policy/first_run_components.h"
#include "progress/settings/settings_manager.h"

// The race's headless scene with the shipped panels on a screen canvas behind the shipped panel
// registry, an event system fed by the pointer, and the race panels opened through the UI manager.
class ScreensFixture : public RaceFixture {
protected:
    static constexpr glm::vec2 kScreen{720.0f, 1280.0f};

    void SetUp() override {
        RaceFixture::SetUp();
        // The race tables of the session tests and the shipped panels, animations and settings.
        assets = folder / "assets";
        const std::filesystem::path shipped = std::filesystem::path(WR_SOURCE_DIR) / "assets";
        const std::filesystem::path tables =
            std::filesystem::path(WR_SOURCE_DIR) / "tests/gameplay/session/fixtures";
        const auto copy = std::filesystem::copy_options::recursive;
        std::filesystem::create_directories(assets);
        std::filesystem::copy(tables, assets, copy);
        for (const char* part : {"Panels", "Animations", "Registries"}) {
            std::filesystem::copy(shipped / part, assets / part, copy);
        }
        std::filesystem::copy(shipped / "Resources/Settings", assets / "Resources/Settings", copy);
        Engine::AssetRoot::Set(assets);
        Utilities::UI::AnimationBase::ClearCache();
        Engine::UI::RegisterUIComponents();
        Utilities::UI::RegisterUIFrameworkComponents();
        RegisterScreenComponents();
        RegisterFirstRunComponents();  // the settings panel the race's settings button opens

        Engine::Input::Main().Reset();
        Engine::Input::Main().SetWindowSize(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
        Engine::UI::UISystem::Reset();
        Engine::UI::UISystem::SetScreenSize(kScreen);
        ui = PanelScene::Create();
        ASSERT_TRUE(ui->data) << "the shipped panel registry loads";
        // Each test opens the panel it looks at; the session flow's own first game stays out.
        game->Owner().SetActive(false);
        // The settings manager counts this run on the profile when it starts: let it, before a test looks.
        ASSERT_NE(SettingsManager::ins(), nullptr);
        Frame();
        RaceLinks::panels = &adapter;
    }
    void TearDown() override {
        Engine::Input::Main().Reset();
        Engine::UI::UISystem::Reset();
        Utilities::UI::AnimationBase::ClearCache();
        RaceFixture::TearDown();
    }

    // One fixed frame, with the pointer's frame edges as the window loop gives them.
    static void Frame() { PointerTaps::StepFrame(kFrame); }
    static void Wait(double seconds) { PointerTaps::WaitFor(seconds, Frame); }

    // The shown panel of this name under the UI manager, or nullptr.
    Engine::Object* Panel(const std::string& name) const {
        for (Engine::Object* child : ui->Owner().Children()) {
            if (child->name == name && !child->IsDestroying() && child->ActiveInHierarchy()) {
                return child;
            }
        }
        return nullptr;
    }
    template <class T>
    T* Screen(const std::string& name) const {
        Engine::Object* panel = Panel(name);
        return panel ? panel->GetComponent<T>() : nullptr;
    }
    static std::string TextOf(Engine::Object& root, const std::string& name) {
        Engine::Object* object = ScreenParts::FindNamed(root, name);
        auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->PlainText() : "<missing " + name + ">";
    }
    static bool Shown(Engine::Object& root, const std::string& name) {
        Engine::Object* object = ScreenParts::FindNamed(root, name);
        return object && object->ActiveInHierarchy();
    }

    // Where the named control is drawn now, if it is.
    static std::optional<glm::vec2> DrawnAt(const std::string& name) { return PointerTaps::DrawnAt(name); }
    // A finger tap on the named control, as a player makes it; false when it is not drawn.
    static bool Tap(const std::string& name) { return PointerTaps::Tap(name, Frame); }

    std::filesystem::path assets;
    Utilities::UI::UIManager* ui = nullptr;
    RacePanelsAdapter adapter;
};
