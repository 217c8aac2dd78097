/*
 * Gives UI tests a private asset folder on disk and a manager to drive. SetUp fills the folder
 * with the shipped assets, makes it the asset root and registers the component types; a test then
 * writes its panels as JSON and calls Manager, whose registry refers to them by path. A panel file
 * must therefore exist before that panel is requested. Time moves only when a test runs frames, in
 * steps of kDt. The asset root and the animation cache outlive a single test, so TearDown resets
 * both.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_root.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_components.h"
#include "framework/core/framework_fixture.h"
#include "framework/ui/animation_base.h"
#include "framework/ui/ui_framework_components.h"
#include "framework/ui/ui_manager.h"

// A runtime whose asset root is a temp folder holding the shipped dialogs, animations and registries, plus
// the panels a test writes; a UI manager with the registry the test gives.
class UIFixture : public FrameworkFixture {
protected:
    // Delays in the tests are judged against this step: 0.1 s is 5 frames, 0.25 s is 12.5, so
    // expected times need a tolerance of a few frames.
    static constexpr float kDt = 0.02f;

    void SetUp() override {
        FrameworkFixture::SetUp();
        // The clock count gives each run its own folder, so files from an earlier test cannot mix
        // with this one's.
        root = std::filesystem::temp_directory_path() /
               ("wr_ui_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(root);
        const std::filesystem::path shipped = std::filesystem::path(WR_SOURCE_DIR) / "assets";
        // No overwrite option is given, so the copy throws if a file already exists; it relies on
        // the fresh root. Tests write to the copies and leave the source tree unchanged.
        for (const char* folder : {"Panels", "Animations", "Registries"}) {
            std::filesystem::copy(shipped / folder, root / folder, std::filesystem::copy_options::recursive);
        }
        Engine::AssetRoot::Set(root);
        // Emptied here and again in TearDown, so an animation read under one root is not reused
        // under another.
        Utilities::UI::AnimationBase::ClearCache();
        Engine::UI::RegisterUIComponents();
        Utilities::UI::RegisterUIFrameworkComponents();
        // Short animations, so tests can tell when they end.
        WriteAsset("Animations/TestShow.json", {{"animations",
                                                 {{{"animationType", "Scale"},
                                                   {"duration", 0.2},
                                                   {"enableFrom", true},
                                                   {"scaleFrom", {0.5, 0.5, 1}},
                                                   {"scaleTo", {1, 1, 1}}}}}});
        WriteAsset(
            "Animations/TestClick.json",
            {{"animations", {{{"animationType", "Scale"}, {"duration", 0.1}, {"scaleTo", {0.9, 0.9, 1}}}}}});
    }
    // The base teardown runs first, while the asset root and its files still exist; the folder is
    // deleted last.
    void TearDown() override {
        FrameworkFixture::TearDown();
        Utilities::UI::AnimationBase::ClearCache();
        Engine::AssetRoot::Set({});
        std::filesystem::remove_all(root);
    }

    void WriteAsset(const std::string& relative, const nlohmann::json& json) const {
        // Creates missing folders, then replaces any file of that name. The stream is a temporary
        // that closes at the end of its statement, so the file is complete on return.
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << json.dump(2);
    }

    // A panel template with a UIElement of these fields and the given children.
    void WritePanel(const std::string& name, const nlohmann::json& fields,
                    const nlohmann::json& children = nlohmann::json::array()) const {
        WriteAsset(
            "Panels/" + name + ".json",
            {{"name", name},
             {"components", {{{"type", "RectTransform"}}, {{"type", "UIElement"}, {"fields", fields}}}},
             {"children", children}});
    }

    // A manager (not showing a home panel) with a registry naming each panel "Panels/<name>".
    Utilities::UI::UIManager& Manager(const std::vector<std::string>& panels, nlohmann::json extra = {}) {
        // The default extra is a null JSON value, not an object, so it becomes an empty registry.
        // Keys in extra are kept, except "panels", which is replaced below.
        nlohmann::json registry = extra.is_object() ? extra : nlohmann::json::object();
        registry["panels"] = nlohmann::json::array();
        for (const auto& name : panels) {
            registry["panels"].push_back({{"name", name}, {"reference", "Panels/" + name}});
        }
        if (!registry.contains("dialogBoxes")) {
            // The shipped dialog rows: both share one template and differ by data.
            std::ifstream shipped(root / "Registries" / "UIPanelData.json");
            registry["dialogBoxes"] = nlohmann::json::parse(shipped).at("dialogBoxes");
        }
        Engine::Object& object = Engine::Object::Create("UI");
        // The component is added while the object is inactive, so showOnStart is already false
        // when activation can start it. The registry may then follow after activation.
        object.SetActive(false);
        auto& manager = object.AddComponent<Utilities::UI::UIManager>();
        manager.showOnStart = false;
        object.SetActive(true);
        manager.data = Utilities::UI::UIPanelDataBase::FromJson(registry, "test registry");
        return manager;
    }

    // Direct children of `parent` with this name.
    static int CountNamed(const Engine::Object& parent, const std::string& name) {
        int count = 0;
        for (const Engine::Object* child : parent.Children()) {
            // A destroyed child stays in the list until its destruction is carried out, so
            // children on their way out are not counted.
            count += child->name == name && !child->IsDestroying() ? 1 : 0;
        }
        return count;
    }
    // Returns the first match in child order, or null when there is none.
    static Engine::Object* Named(const Engine::Object& parent, const std::string& name) {
        for (Engine::Object* child : parent.Children()) {
            if (child->name == name && !child->IsDestroying()) {
                return child;
            }
        }
        return nullptr;
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.3 / 0.02 may come out just under
    // 15 and would otherwise be cut to 14.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

    std::filesystem::path root;
};
