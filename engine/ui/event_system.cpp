/*
 * Turns each frame's pointer input into calls on PointerHandler components. Update acts only for
 * the current system; it picks the receivers of press, drag and selection when the press starts,
 * and feeds them until Release ends it. HandlerObject finds the object that should get an event
 * kind, and Send delivers it to that object's handlers. One PointerEventData is shared by all
 * pointer events, so its fields must be set before the Send that reports them.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_fields.h"
#include "engine/ui/ui_system.h"

namespace Engine::UI {

namespace {

// Enabled systems, the most recently enabled last. The vector is never freed, so a component
// disabled during program exit can still remove itself.
std::vector<EventSystem*>& Systems() {
    static auto* list = new std::vector<EventSystem*>();
    return *list;
}

template <class F>
void Send(Object* object, unsigned kind, F&& call) {
    if (object == nullptr) {
        return;
    }
    // Handlers may add components or destroy things; call from a list taken first, through Refs.
    std::vector<Ref<Component>> targets;
    for (const auto& component : object->Components()) {
        if (component->IsDestroying() || !component->Enabled()) {
            continue;
        }
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get());
            handler && (handler->HandledEvents() & kind) != 0) {
            targets.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& target : targets) {
        // An earlier handler in this loop may have destroyed this one, so it is looked up again
        // just before the call.
        if (Component* component = target.Get(); component && !component->IsDestroying()) {
            call(*dynamic_cast<PointerHandler*>(component));
        }
    }
}

}  // namespace

EventSystem* EventSystem::Current() {
    return Systems().empty() ? nullptr : Systems().back();
}

Object* EventSystem::HandlerObject(Object* hit, unsigned kind) {
    for (Object* o = hit; o != nullptr; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            // The same filter as in Send, so the object returned has at least one component that
            // will receive the event.
            if (component->IsDestroying() || !component->Enabled()) {
                continue;
            }
            if (auto* handler = dynamic_cast<PointerHandler*>(component.get());
                handler && (handler->HandledEvents() & kind) != 0) {
                return o;
            }
        }
    }
    return nullptr;
}

void EventSystem::SetSelected(Object* object) {
    Object* previous = selected.Get();
    if (previous == object) {
        return;
    }
    // Stored before the events go out, so a handler asking CurrentSelected already sees the new
    // object.
    selected = object;
    Send(previous, PointerHandler::kSelect, [](PointerHandler& h) { h.OnDeselect(); });
    Send(object, PointerHandler::kSelect, [](PointerHandler& h) { h.OnSelect(); });
}

void EventSystem::Deserialize(const nlohmann::json& fields) {
    Fields::Read(fields, "EventSystem", "dragThreshold", dragThreshold);
}

void EventSystem::OnEnable() {
    // Erasing first avoids a duplicate entry and moves the system to the back, where Current
    // looks.
    std::erase(Systems(), this);
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Systems(), this);
    if (held) {
        Release(false, nullptr);
    }
    SetSelected(nullptr);
    overUI = false;
}

void EventSystem::Release(bool sendClick, Object* hitObject) {
    Object* pressed = press.Get();
    Send(pressed, PointerHandler::kUp, [&](PointerHandler& h) { h.OnPointerUp(data); });
    // Pressing a button's icon and releasing on its label still clicks, because both resolve to
    // the same button. Releasing elsewhere resolves to another object or to none, and only the up
    // is sent.
    if (sendClick && pressed != nullptr && data.eligibleForClick &&
        HandlerObject(hitObject, PointerHandler::kClick) == pressed) {
        Send(pressed, PointerHandler::kClick, [&](PointerHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        Send(dragTarget.Get(), PointerHandler::kDrag, [&](PointerHandler& h) { h.OnEndDrag(data); });
    }
    // Cleared after the events, so handlers can still read PressedObject and the drag state while
    // they run.
    press.Reset();
    dragTarget.Reset();
    data.dragging = false;
    data.eligibleForClick = false;
    held = false;
}

void EventSystem::Update() {
    if (Current() != this) {
        return;
    }
    const Input& input = Input::Main();
    const bool scrolled = input.ScrollDelta() != glm::vec2(0.0f);
    if (!input.GetPointerDown() && !input.GetPointerUp() && !scrolled && !held) {
        return;  // nothing to route: no layout pass and no hit test this frame
    }
    const glm::vec2 position = input.PointerPosition();
    Object* hitObject = nullptr;
    // Plain movement during a hold skips the hit test. hitObject is then null and overUI keeps its
    // last answer, which is enough since a drag goes to the target chosen at the press.
    if (input.GetPointerDown() || input.GetPointerUp() || scrolled) {
        UISystem::UpdateLayout();
        Graphic* hit = UISystem::Raycast(position);
        hitObject = hit != nullptr ? &hit->Owner() : nullptr;
        overUI = hitObject != nullptr;
    }
    data.position = position;

    // A press and release in the same frame pass through this block and the release below, so a
    // quick tap still clicks.
    if (input.GetPointerDown() && !held) {
        held = true;
        data.pressPosition = position;
        data.delta = glm::vec2(0.0f);
        data.dragging = false;
        data.eligibleForClick = true;
        lastPosition = position;
        Object* downTarget = HandlerObject(hitObject, PointerHandler::kDown);
        Object* clickTarget = HandlerObject(hitObject, PointerHandler::kClick);
        // The press belongs to what takes the down, else to what would take the click.
        press = downTarget != nullptr ? downTarget : clickTarget;
        dragTarget = HandlerObject(hitObject, PointerHandler::kDrag);
        // A press on nothing selectable gives nullptr here, which clears the selection.
        SetSelected(HandlerObject(hitObject, PointerHandler::kSelect));
        Send(downTarget, PointerHandler::kDown, [&](PointerHandler& h) { h.OnPointerDown(data); });
    }

    if (held && (input.GetPointer() || input.GetPointerUp())) {
        data.delta = position - lastPosition;
        // Distance is taken from the press point, not the last frame: with a threshold of 10,
        // moving from (100, 100) to (106, 108) is exactly 10 and starts the drag.
        if (!data.dragging && dragTarget && glm::length(position - data.pressPosition) >= dragThreshold) {
            data.dragging = true;
            // If one object holds both press and drag, the press stays and a release over it still
            // clicks.
            if (press.Get() != dragTarget.Get()) {
                // A drag taken by another object (a scroll view under a button) cancels the press.
                Send(press.Get(), PointerHandler::kUp, [&](PointerHandler& h) { h.OnPointerUp(data); });
                press.Reset();
                data.eligibleForClick = false;
            }
            Send(dragTarget.Get(), PointerHandler::kDrag, [&](PointerHandler& h) { h.OnBeginDrag(data); });
        }
        if (data.dragging && data.delta != glm::vec2(0.0f)) {
            Send(dragTarget.Get(), PointerHandler::kDrag, [&](PointerHandler& h) { h.OnDrag(data); });
        }
        lastPosition = position;
    }

    if (held && input.GetPointerUp()) {
        Release(true, hitObject);
    }

    if (scrolled) {
        data.scrollDelta = input.ScrollDelta();
        Send(HandlerObject(hitObject, PointerHandler::kScroll), PointerHandler::kScroll,
             [&](PointerHandler& h) { h.OnScroll(data); });
        // Reset so that later events sharing this data do not report an old wheel movement.
        data.scrollDelta = glm::vec2(0.0f);
    }
}

}  // namespace Engine::UI
