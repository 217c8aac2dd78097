/*
 * Mirrors the base class's loading progress onto a slider and a text. Deserialize stores the two
 * paths, Awake resolves them once into references, and ShowProgress writes through those
 * references at each update. Paths set after Awake therefore have no effect. Either control may be
 * absent without stopping the other or the load.
 */
#include "framework/scenes/loading_screen.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/object_path.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Utilities {

void LoadingScreen::Deserialize(const nlohmann::json& fields) {
    LoadingScreenBase::Deserialize(fields);
    if (const auto it = fields.find("progressBar"); it != fields.end() && it->is_string()) {
        progressBarPath = it->get<std::string>();
    }
    if (const auto it = fields.find("percentLoaded"); it != fields.end() && it->is_string()) {
        percentLoadedPath = it->get<std::string>();
    }
}

void LoadingScreen::Awake() {
    const auto find = [this](const std::string& path, const char* what) -> Engine::Object* {
        // An empty path means the control is not wanted, so it gives no warning.
        if (path.empty()) {
            return nullptr;
        }
        Engine::Object* found = Engine::UI::FindByPath(Owner(), path);
        if (!found) {
            Engine::Logger::Warning("LoadingScreen: no " + std::string(what) + " at '" + path + "' under '" +
                                    Owner().name + "'");
        }
        return found;
    };
    if (Engine::Object* o = find(progressBarPath, "progress bar")) {
        slider = o->GetComponent<Engine::UI::Slider>();
    }
    if (Engine::Object* o = find(percentLoadedPath, "percentage text")) {
        text = o->GetComponent<Engine::UI::Text>();
    }
}

void LoadingScreen::ShowProgress(float bar) {
    // The base call comes first because it refreshes percentLoaded, which the label shows below: a
    // bar of 0.5 gives 50%.
    LoadingScreenBase::ShowProgress(bar);
    if (Engine::UI::Slider* s = slider.Get()) {
        s->SetValueWithoutNotify(bar);
    }
    if (Engine::UI::Text* t = text.Get()) {
        t->SetText(percentLoaded);
    }
}

void LoadingScreen::ClearReferences() {
    slider.Reset();
    text.Reset();
    progressBarPath.clear();
    percentLoadedPath.clear();
}

}  // namespace Utilities
