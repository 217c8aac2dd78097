// One frame of the menu scene as the headless app runs it: the home screen's entry sequence and its
// three bars animating, the tab bar, the UI's layout and logic, without drawing. The game boots as the
// app does in a fresh temp data folder (stored settings and profile there, the policy accepted, a
// seeded random source) and loads the menu scene.
//
// The entry sequence takes two seconds and the bars 1.8 s; rather than time an idle screen, the bars
// are emptied and the sequence started again outside the timed region every 1.5 s of frames, so every
// timed frame has them running.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/assets/scene_data.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/user_data_paths.h"
#include "engine/render/scene/render_context.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "gameplay/scene/game_scene_components.h"
#include "progress/economy/economy_components.h"
#include "progress/menu/menu_manager.h"
#include "progress/menu/ui_main_menu.h"
#include "progress/menu/ui_menu.h"
#include "progress/profile/player.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
// Frames of one entry sequence that the bench times before starting it again.
constexpr int kFramesPerEntry = 90;
constexpr int kPatienceFrames = 600;

void Frame() {
    Engine::Input::Main().BeginFrame();
    Engine::Runtime::Step(kStep);
    // Nothing is drawn, but the UI lays out as the draw pass would (what the headless app does).
    Engine::UI::UISystem::UpdateLayout();
}

// The menu as the headless app boots it, once for the whole program.
class MenuBoot {
public:
    MenuBoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wordrace-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a temp data folder";
            return;
        }
        folder = pattern;
        if (!Engine::UserDataPaths::Initialise(folder).ok) {
            error = "cannot use the temp data folder";
            return;
        }
        Engine::Application::SetPersistentDataPath(Engine::UserDataPaths::Root());
        (void)Engine::CredentialStore::Default().Open(Engine::UserDataPaths::Root());
        if (!Engine::StoredSettings::Default().Open(Engine::UserDataPaths::SettingsDatabase()).ok) {
            error = "cannot open the stored settings";
            return;
        }
        Engine::Localization::Main().Start();
        Player::ins().Policy = true;  // the home screen, not the first start's policy screen
        Engine::Random::Default().Seed(1);
        RegisterGameSceneComponents();
        RegisterEconomyComponents();
        Engine::SceneData::Register("Menu");
        Engine::Input::Main().SetWindowSize(720, 1280);
        Engine::RenderContext::Attach(nullptr);
        Engine::SceneManager::LoadScene("Menu");
        for (int i = 0; i < kPatienceFrames && !Home(); ++i) {
            Frame();
        }
        if (!Home()) {
            error = "the menu's home screen did not come up";
        }
    }
    ~MenuBoot() {
        Engine::Application::Quit();
        Engine::Runtime::Reset();
        Engine::CredentialStore::Default().Close();
        Engine::StoredSettings::Default().Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static UIMainMenu* Home() {
        const MenuManager* manager = MenuManager::ins();
        const UIMenu* menu = manager ? manager->uiMenu.Get() : nullptr;
        return menu ? menu->uiMainMenu.Get() : nullptr;
    }
    // Empties the bars and starts the entry sequence again, as entering the menu does.
    static void Restart() {
        UIMainMenu* home = Home();
        if (home->levelRadialSlider) {
            home->levelRadialSlider->SetFillAmount(0.0f);
        }
        for (Engine::UI::Slider* bar : {home->levelChestSlider.Get(), home->starChestSlider.Get()}) {
            if (bar) {
                bar->SetValueWithoutNotify(0.0f);
            }
        }
        home->CheckSliders();
    }

    std::filesystem::path folder;
    std::string error;
};

std::unique_ptr<MenuBoot> bootedMenu;

void BM_MenuFrame(benchmark::State& state) {
    if (!bootedMenu) {
        bootedMenu = std::make_unique<MenuBoot>();
    }
    if (!bootedMenu->error.empty()) {
        std::fprintf(stderr, "bench_menu_frame: %s\n", bootedMenu->error.c_str());
        state.SkipWithError(bootedMenu->error.c_str());
        return;
    }
    MenuBoot::Restart();
    int frames = 0;
    int entries = 1;
    for (auto _ : state) {
        Frame();
        if (++frames == kFramesPerEntry) {
            state.PauseTiming();
            frames = 0;
            ++entries;
            MenuBoot::Restart();
            state.ResumeTiming();
        }
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    // The game ends before main returns, so nothing of it runs in static destruction.
    bootedMenu.reset();
    benchmark::Shutdown();
    return 0;
}
