/*
 * Connects a bar with done and reset buttons to the UIDraggableManager found among the parents.
 * Awake resolves the paths read by Deserialize and adds the click listeners. Begin turns edit mode
 * on and brings up the bar, Done undoes both, and ResetLayout passes the request on to the
 * manager.
 */
#include "framework/ui/ui_draggable_edit_bar.h"

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/object_path.h"
#include "engine/ui/ui_fields.h"
#include "framework/ui/ui_draggable_manager.h"

namespace Utilities::UI {

void UIDraggableEditBar::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "UIDraggableEditBar", "bar", barPath);
    Engine::UI::Fields::Read(fields, "UIDraggableEditBar", "doneButton", doneButtonPath);
    Engine::UI::Fields::Read(fields, "UIDraggableEditBar", "resetButton", resetButtonPath);
}

void UIDraggableEditBar::Awake() {
    bar = Engine::UI::FindByPath(Owner(), barPath);
    // A missing bar is logged but not fatal: Begin and Done check for it, and edit mode still
    // works without it.
    if (!bar) {
        Engine::Logger::Error("UIDraggableEditBar on \"" + Owner().name + "\": no bar at \"" + barPath +
                              "\"");
    }
    // Pairs each path with the method its button calls, so both buttons share one lookup and one
    // error message.
    const struct {
        const std::string& path;
        void (UIDraggableEditBar::*action)();
    } buttons[] = {{doneButtonPath, &UIDraggableEditBar::Done},
                   {resetButtonPath, &UIDraggableEditBar::ResetLayout}};
    Engine::Ref<UIDraggableEditBar> self(this);
    for (const auto& entry : buttons) {
        Engine::Object* object = Engine::UI::FindByPath(Owner(), entry.path);
        auto* button = object ? object->GetComponent<Engine::UI::Button>() : nullptr;
        if (button == nullptr) {
            Engine::Logger::Error("UIDraggableEditBar on \"" + Owner().name + "\": no button at \"" +
                                  entry.path + "\"");
            // One missing button does not keep the other from being bound.
            continue;
        }
        // The method pointer is copied into the listener, since the table ends with Awake.
        button->onClick.AddListener([self, action = entry.action] {
            if (self) {
                (self.Get()->*action)();
            }
        });
    }
}

UIDraggableManager* UIDraggableEditBar::Manager() const {
    // Looked up on each call instead of being stored, so it follows the element if it is moved
    // under another manager.
    return Owner().GetComponentInParent<UIDraggableManager>();
}

bool UIDraggableEditBar::IsArranging() const {
    const UIDraggableManager* manager = Manager();
    return manager != nullptr && manager->editing;
}

void UIDraggableEditBar::Begin() {
    // Without a manager the bar stays hidden, as there would be nothing to arrange.
    if (UIDraggableManager* manager = Manager()) {
        manager->EditMode(true);
        if (bar) {
            bar->SetActive(true);
            bar->SetAsLastSibling();
        }
    }
}

void UIDraggableEditBar::Done() {
    if (UIDraggableManager* manager = Manager()) {
        manager->EditMode(false);
    }
    // Hidden even when no manager is found, so the bar cannot be left on screen.
    if (bar) {
        bar->SetActive(false);
    }
}

void UIDraggableEditBar::ResetLayout() {
    if (UIDraggableManager* manager = Manager()) {
        manager->Reset();
    }
}

}  // namespace Utilities::UI
