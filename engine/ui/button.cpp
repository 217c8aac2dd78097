/*
 * Sends pointer clicks and presses from code through one interactable check.
 */
#include "engine/ui/button.h"

namespace Engine::UI {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

}  // namespace Engine::UI
