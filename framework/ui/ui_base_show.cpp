/*
 * Opens a panel through the UIManager, either when code calls Show or, if the template's "button"
 * field is true, when the Button on the same object is clicked. Awake adds that click listener, so
 * the fields must have been read before it runs. Without a manager, Show does nothing.
 */
#include "framework/ui/ui_base_show.h"

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_fields.h"
#include "framework/ui/ui_manager.h"

namespace Utilities::UI {

void UIBaseShow::Show() {
    if (auto* manager = UIManager::ins()) {
        manager->ShowPanel(panelName, childIndex, nullptr, 0.0f, false, {}, {}, false);
    }
}

void UIBaseShow::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "UIElementShow", "panelName", panelName);
    Engine::UI::Fields::Read(fields, "UIElementShow", "childIndex", childIndex);
    Engine::UI::Fields::Read(fields, "UIElementShow", "button", bindButton);
}

void UIBaseShow::Awake() {
    if (!bindButton) {
        return;
    }
    if (auto* button = Owner().GetComponent<Engine::UI::Button>()) {
        // The listener belongs to the button, so it holds a Ref and does nothing once this
        // component is gone.
        Engine::Ref<UIBaseShow> self(this);
        button->onClick.AddListener([self] {
            if (auto* show = self.Get()) {
                show->Show();
            }
        });
    } else {
        Engine::Logger::Warning(Owner().name + ": UIElementShow is bound to a button, but there is none");
    }
}

}  // namespace Utilities::UI
