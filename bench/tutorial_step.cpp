// Showing and ending one tutorial step with every module (dim layer, arrow, highlight, message, text box
// and the click-anywhere layer, the target lifted above the dim layer), headless: the step appears, the
// UI is laid out, the step ends and the frame runs (it takes away what the step added).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/prefabs.h"
#include "engine/core/runtime.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/event_system.h"
#include "engine/ui/object_path.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_system.h"
#include "framework/tutorial/tutorial_components.h"
#include "framework/tutorial/tutorial_step.h"
#include "framework/ui/ui_framework_components.h"

namespace {

using nlohmann::json;

// Takes base by value, so the module shared by three parts of the step stays unchanged. Keys in
// extra replace those of the same name and the rest are kept: module with a placementType still
// has its target and effect.
json With(json base, const json& extra) {
    base.update(extra);
    return base;
}

json Screen() {
    json target = {{"name", "Play"},
                   {"components",
                    {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {300, 110}}}}},
                     {{"type", "Image"}},
                     {{"type", "Button"}}}}};
    // The path is the root's name and the button's name as given in this function, so renaming
    // either means changing it here too.
    json module = {{"target", "Screen/Play"}, {"effect", {{"floatEffect", true}, {"fadeInEffect", true}}}};
    json step = {{"name", "Step"},
                 {"components",
                  {{{"type", "TutorialStep"},
                    {"fields",
                     {{"showBackground", true},
                      {"showArrow", true},
                      {"arrowModule", With(module, {{"placementType", "Bottom"}})},
                      {"showHighlight", true},
                      {"highlightModule", With(module, {{"overrideSize", true}, {"customSize", {340, 150}}})},
                      {"showMessage", true},
                      {"messageModule", {{"positionMode", "Manual"}, {"text", "Welcome"}}},
                      {"showTextBox", true},
                      {"textBoxModule", With(module, {{"placementType", "Top"}, {"text", "Tap to play"}})},
                      {"trigger", "ClickAnyWhere"}}}}}}};
    // The root is named Screen because the tutorial manager's canvas field below refers to it by
    // that name.
    return {{"name", "Screen"},
            {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}},
            {"children", {target, step}}};
}

void BM_TutorialStep(benchmark::State& state) {
    // The clock's tick count makes the folder name differ from run to run, so an earlier run's
    // settings are not picked up.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("wr_bench_tutorial_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    Engine::StoredSettings::Default().Open(folder / "settings.db");
    // Starts from an empty runtime, before the objects below are made.
    Engine::Runtime::Reset();
    Engine::UI::UISystem::SetScreenSize({720.0f, 1280.0f});
    // The three registrations come before any tree is built, since the trees name their components
    // by type string.
    Engine::UI::RegisterUIComponents();
    Utilities::UI::RegisterUIFrameworkComponents();
    Utilities::Tutorial::RegisterTutorialComponents();
    Engine::Object::Create("EventSystem").AddComponent<Engine::UI::EventSystem>();
    Engine::Prefabs::InstantiateTree({{"name", "TutorialManager"},
                                      {"components",
                                       {{{"type", "TutorialManager"},
                                         {"fields",
                                          {{"canvas", "Screen"},
                                           {"backgroundPrefab", "Tutorial/Background"},
                                           {"arrowPrefab", "Tutorial/Arrow"},
                                           {"highlightPrefab", "Tutorial/Highlight"},
                                           {"messagePrefab", "Tutorial/Message"},
                                           {"textBoxPrefab", "Tutorial/TextBox"},
                                           {"clickAnyWherePrefab", "Tutorial/ClickAnyWhere"}}}}}}},
                                     nullptr, "bench");
    // Built after the manager, so the manager is already there when the step is created.
    Engine::Object* screen = Engine::Prefabs::InstantiateTree(Screen(), nullptr, "bench");
    // Neither the path nor the component is checked for null, so the name has to match the one
    // Screen() gives the step.
    auto* step = Engine::UI::FindByPath(*screen, "Step")->GetComponent<Utilities::Tutorial::TutorialStep>();
    // One frame outside the timing lets the new objects get their first update, so that cost
    // doesn't fall on the first pass.
    Engine::Runtime::Step(1.0f / 60.0f);
    for (auto _ : state) {
        // Showing, layout, hiding and the frame must stay in this order. The layout runs while the
        // step's parts are up, and the closing frame clears them, so they don't pile up from pass
        // to pass.
        step->PlayDelay();
        Engine::UI::UISystem::UpdateLayout();
        step->Hide();
        Engine::Runtime::Step(1.0f / 60.0f);
    }
    // The objects go first, then the store closes, and only then is the folder with its database
    // deleted.
    Engine::Runtime::Reset();
    Engine::StoredSettings::Default().Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TutorialStep);

}  // namespace

BENCHMARK_MAIN();
