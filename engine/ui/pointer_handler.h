#pragma once

#include <glm/vec2.hpp>

namespace Engine {
class Object;
}

namespace Engine::UI {

// The pointer as the event system hands it to controls. Positions are window pixels (y down).
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Movement since the last event of the gesture.
    glm::vec2 delta{0.0f};
    glm::vec2 scrollDelta{0.0f};
    bool dragging = false;
    // The press is still a click (no drag took it over).
    bool eligibleForClick = false;
};

// What a control implements to receive pointer events. An event goes to the first object, from the one
// hit up through its parents, that has a component handling that kind of event.
class PointerHandler {
public:
    enum Kind : unsigned {
        kDown = 1u << 0,
        kUp = 1u << 1,
        kClick = 1u << 2,
        kDrag = 1u << 3,  // begin drag, drag and end drag
        kScroll = 1u << 4,
        kSelect = 1u << 5,  // selected by a press, deselected by a press elsewhere
    };
    virtual ~PointerHandler() = default;

    // Which events this handler takes (Kind bits).
    virtual unsigned HandledEvents() const = 0;
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace Engine::UI
