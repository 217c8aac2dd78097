#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine::UI {

// A pressable control: a click (press and release on it) calls the onClick listeners when interactable.
class Button : public Selectable {
public:
    UIEvent<> onClick;

    unsigned HandledEvents() const override { return Selectable::HandledEvents() | kClick; }
    void OnPointerClick(PointerEventData& data) override;
    // A click from code (keyboard, tutorials): same rules as a player's click.
    void Press();
};

}  // namespace Engine::UI
