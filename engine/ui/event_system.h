#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handler.h"

namespace Engine::UI {

// Routes the pointer of engine/input to the UI: each frame it asks the UI pass for the top-most raycast
// target under the pointer and sends down, up, click, drag and scroll events to the handlers above it
// (see PointerHandler). A press selects the control pressed (an input field keeps focus that way) and
// deselects the previous one. A click needs the press and the release on the same handler, with no drag
// handled by another object in between.
//
// Switching the component off (SetEnabled(false), or deactivating its object) stops all UI input: a
// press in progress is released without a click. The most recently enabled event system is the current
// one; without one the UI takes no input.
class EventSystem : public Component {
public:
    static EventSystem* Current();

    // Pixels the pointer must travel before a press becomes a drag.
    float dragThreshold = 10.0f;

    // The object holding the current press (it gets the release and the click), or nullptr.
    Object* PressedObject() const { return press.Get(); }
    Object* CurrentSelected() const { return selected.Get(); }
    // Selects an object (nullptr clears), sending deselect and select.
    void SetSelected(Object* object);
    // Whether the last press, release or wheel happened over a raycast target (so the game can leave that
    // press to the UI).
    bool IsPointerOverUI() const { return overUI; }

    // fields: "dragThreshold"
    void Deserialize(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The handler of an event kind for an object hit: the object or its nearest ancestor with one.
    static Object* HandlerObject(Object* hit, unsigned kind);

private:
    void Release(bool sendClick, Object* hitObject);

    PointerEventData data;
    Ref<Object> press;  // receives up (and click)
    Ref<Object> dragTarget;
    Ref<Object> selected;
    bool held = false;
    bool overUI = false;
    glm::vec2 lastPosition{0.0f};
};

}  // namespace Engine::UI
