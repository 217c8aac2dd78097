#pragma once

#include <functional>
#include <memory>

#include "framework/tutorial/tutorial_module_base.h"

namespace Utilities::Tutorial {

// A whole screen of the step's own (a template), drawn above the dim layer; a press on it runs OnClick.
class TutorialModuleScreen : public TutorialModuleBase {
public:
    // Address of the screen's template (Prefabs).
    std::string screenPrefab;
    std::function<void()> OnClick;
    Engine::Ref<Engine::Object> screen;

    void Show(bool status, bool targetHighlight, int sortingOrder) override;
    void SetAction(std::function<void()> action) { OnClick = std::move(action); }
    // fields: the module's, "screenPrefab"
    void Deserialize(const nlohmann::json& fields, std::string_view where) override;

private:
    // Counts shows, so a template that finishes loading after its step ended is dropped.
    int showing = 0;
    // Held by the module only; a load finishing after the module is gone finds it expired.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace Utilities::Tutorial
