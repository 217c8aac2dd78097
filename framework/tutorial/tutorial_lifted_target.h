#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine::UI {
class Canvas;
class GraphicRaycaster;
}  // namespace Engine::UI

namespace Utilities::Tutorial {

// Marks an element a tutorial step lifted above its dim layer, with the canvas and raycaster the step
// added for it, so that ending the step takes away only what the step added (a canvas the element was
// authored with stays).
class TutorialLiftedTarget : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Canvas> addedCanvas;
    Engine::Ref<Engine::UI::GraphicRaycaster> addedRaycaster;

    // Draws the element on its own canvas at sortingOrder (-1 keeps the order) and lets it take the pointer.
    static void Lift(Engine::Object& element, int sortingOrder);
    // Puts the element back into its screen.
    static void Drop(Engine::Object& element);
};

}  // namespace Utilities::Tutorial
