#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/assets/asset_root.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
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
#include "framework/ui/ui_panel_data_base.h"
#include "progress/economy/economy_components.h"
#include "progress/profile/profile_fixture.h"

// The menu's panels as the game ships them: the shipped assets, a private profile, the UI manager on
// a 720 x 1280 screen canvas, an event system fed by the pointer and a seeded random source. Time
// advances in fixed 0.02-second frames.
class MenuPanelsTest : public ProfileTest {
protected:
    static constexpr float kFrame = 0.02f;
    static constexpr glm::vec2 kScreen{720.0f, 1280.0f};

    void SetUp() override {
        ProfileTest::SetUp();
        Engine::Runtime::Reset();
        Engine::Logger::SetEchoToStderr(false);
        Engine::AssetRoot::Set(std::filesystem::path(WR_SOURCE_DIR) / "assets");
        Engine::Localization::Main().LoadTermsFile(std::filesystem::path(WR_SOURCE_DIR) /
                                                   "assets/Localization/terms.json");
        Engine::Localization::Main().SetLanguage("en");
        random.Seed(20261230);
        randomOverride = std::make_unique<Engine::Random::ScopedOverride>(random);
        Utilities::UI::AnimationBase::ClearCache();
        Engine::UI::RegisterUIComponents();
        Utilities::UI::RegisterUIFrameworkComponents();
        RegisterEconomyComponents();

        Engine::Input::Main().Reset();
        Engine::Input::Main().SetWindowSize(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
        Engine::UI::UISystem::Reset();
        Engine::UI::UISystem::SetScreenSize(kScreen);
        ui = PanelScene::Create();
        events = Engine::SceneManager::FindObject("EventSystem")->GetComponent<Engine::UI::EventSystem>();
        ASSERT_TRUE(ui->data) << "the shipped panel registry loads";
        Frame();
    }
    void TearDown() override {
        Engine::Runtime::Reset();
        randomOverride.reset();
        Engine::Input::Main().Reset();
        Engine::UI::UISystem::Reset();
        Utilities::UI::AnimationBase::ClearCache();
        Engine::AssetRoot::Set({});
        Engine::Logger::SetEchoToStderr(true);
        ProfileTest::TearDown();
    }

    // One fixed frame, with the pointer's frame edges as the window loop gives them.
    static void Frame() { PointerTaps::StepFrame(kFrame); }
    static void Wait(double seconds) { PointerTaps::WaitFor(seconds, Frame); }

    // Shows a panel through the UI manager and answers its component once loaded.
    template <class T>
    T* Show(const std::string& name) {
        T* shown = nullptr;
        ui->ShowPanel(name, 0, nullptr, 0.0f, false, [&shown](Engine::Object* panel) {
            shown = panel ? panel->GetComponent<T>() : nullptr;
        });
        for (int i = 0; i < 10 && !shown; ++i) {
            Frame();
        }
        return shown;
    }
    // The shown panel of this name under the UI manager, or nullptr.
    Engine::Object* Panel(const std::string& name) const {
        for (Engine::Object* child : ui->Owner().Children()) {
            if (child->name == name && !child->IsDestroying() && child->ActiveInHierarchy()) {
                return child;
            }
        }
        return nullptr;
    }
    static Engine::Object* Part(Engine::Object& root, const std::string& name) {
        return Utilities::FindExtensions::FindChild(&root, name);
    }
    static bool Shown(Engine::Object& root, const std::string& name) {
        Engine::Object* object = Part(root, name);
        return object && object->ActiveInHierarchy();
    }
    static std::string TextOf(Engine::Object& root, const std::string& name) {
        Engine::Object* object = Part(root, name);
        auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->PlainText() : "<missing " + name + ">";
    }

    // Where the named control is drawn now, if it is.
    static std::optional<glm::vec2> DrawnAt(const std::string& name) { return PointerTaps::DrawnAt(name); }
    // A finger tap on the named control, as a player makes it; false when it is not drawn.
    static bool Tap(const std::string& name) { return PointerTaps::Tap(name, Frame); }

    Engine::Random random;
    std::unique_ptr<Engine::Random::ScopedOverride> randomOverride;
    Engine::UI::EventSystem* events = nullptr;
    Utilities::UI::UIManager* ui = nullptr;
};
