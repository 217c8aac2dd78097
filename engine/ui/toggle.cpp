/*
 * Keeps an on/off value and the visibility of its check graphic in step. A click goes through
 * SetIsOn, which updates both before it calls the listeners, so they see the new state.
 * Deserialize only stores the value and the graphic's path; Awake, which must follow it, finds the
 * graphic and shows or hides it.
 */
#include "engine/ui/toggle.h"

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/object_path.h"
#include "engine/ui/ui_fields.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool value) {
    // Stopping on an equal value also keeps a listener that sets the same value again from
    // recursing.
    if (value == isOn) {
        return;
    }
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowCheck();
}

void Toggle::SetCheckGraphic(Graphic* value) {
    graphic = value;
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (Graphic* check = graphic.Get()) {
        check->SetEnabled(isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!isOn);
    }
}

void Toggle::Deserialize(const nlohmann::json& fields) {
    Selectable::Deserialize(fields);
    Fields::Read(fields, "Toggle", "isOn", isOn);
    Fields::Read(fields, "Toggle", "graphic", graphicPath);
}

void Toggle::Awake() {
    Selectable::Awake();
    // With no path, a graphic set earlier through SetCheckGraphic is kept.
    if (!graphicPath.empty()) {
        Object* check = FindByPath(Owner(), graphicPath);
        graphic = check != nullptr ? check->GetComponent<Graphic>() : nullptr;
        if (!graphic) {
            Logger::Warning("Toggle on \"" + Owner().name + "\": no graphic at \"" + graphicPath + "\"");
        }
    }
    ShowCheck();
}

}  // namespace Engine::UI
