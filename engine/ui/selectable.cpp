/*
 * Keeps a pressed flag from pointer events and turns it, together with the interactable state,
 * into a tint on one graphic. The events only record state; LateUpdate writes the colour, so
 * changes to the switch or to a group need no notification. Awake picks the graphic, using what
 * Deserialize stored.
 */
#include "engine/ui/selectable.h"

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/object_path.h"
#include "engine/ui/ui_fields.h"

namespace Engine::UI {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::EffectOn(Owner()).interactable;
}

// A press that arrives while input is refused is not remembered, so enabling the control later
// does not show it as pressed.
void Selectable::OnPointerDown(PointerEventData&) {
    pressed = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed = false;
}

void Selectable::Deserialize(const nlohmann::json& fields) {
    Fields::Read(fields, "Selectable", "interactable", interactable);
    Fields::ReadEnum(fields, "Selectable", "transition", transition,
                     {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
    Fields::ReadColour(fields, "Selectable", "normalColor", normalColor);
    Fields::ReadColour(fields, "Selectable", "pressedColor", pressedColor);
    Fields::ReadColour(fields, "Selectable", "disabledColor", disabledColor);
    if (fields.contains("targetGraphic")) {
        Fields::Read(fields, "Selectable", "targetGraphic", targetGraphicPath);
        // Records that the key was given, so that Awake warns about a failed lookup instead of
        // quietly using the owner's graphic.
        hasTargetPath = true;
    }
}

void Selectable::Awake() {
    if (hasTargetPath) {
        Object* target = FindByPath(Owner(), targetGraphicPath);
        targetGraphic = target != nullptr ? target->GetComponent<Graphic>() : nullptr;
        if (!targetGraphic) {
            Logger::Warning("Selectable on \"" + Owner().name + "\": no graphic at targetGraphic \"" +
                            targetGraphicPath + "\"");
        }
    } else if (!targetGraphic) {
        // Reached only without a path; a graphic already set through SetTargetGraphic is kept.
        targetGraphic = Owner().GetComponent<Graphic>();
    }
}

void Selectable::OnDisable() {
    pressed = false;
    // Refreshes the tint at once, without waiting for another update.
    LateUpdate();
}

void Selectable::LateUpdate() {
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr || transition != Transition::ColorTint) {
        return;
    }
    // Tested before the pressed flag, so a control switched off in mid-press shows the disabled
    // colour.
    if (!IsInteractable()) {
        graphic->tint = disabledColor;
    } else if (pressed) {
        graphic->tint = pressedColor;
    } else {
        graphic->tint = normalColor;
    }
}

}  // namespace Engine::UI
