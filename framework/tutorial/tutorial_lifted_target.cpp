/*
 * Lifts an element out of its screen's drawing order and undoes it later. Lift records what it
 * added in a mark component on the element, and Drop reads that mark to remove just those parts.
 */
#include "framework/tutorial/tutorial_lifted_target.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace Utilities::Tutorial {

void TutorialLiftedTarget::Lift(Engine::Object& element, int sortingOrder) {
    auto* mark = element.GetComponent<TutorialLiftedTarget>();
    if (mark == nullptr) {
        mark = &element.AddComponent<TutorialLiftedTarget>();
    }
    auto* canvas = element.GetComponent<Engine::UI::Canvas>();
    if (canvas == nullptr) {
        canvas = &element.AddComponent<Engine::UI::Canvas>();
        canvas->overrideSorting = true;
        mark->addedCanvas = canvas;
    }
    // An authored canvas keeps its own order. Lifting an element again reuses the mark and can
    // still change the order of the canvas added earlier.
    if (mark->addedCanvas && sortingOrder != -1) {
        canvas->sortingOrder = sortingOrder;
    }
    if (element.GetComponent<Engine::UI::GraphicRaycaster>() == nullptr) {
        mark->addedRaycaster = &element.AddComponent<Engine::UI::GraphicRaycaster>();
    }
}

void TutorialLiftedTarget::Drop(Engine::Object& element) {
    auto* mark = element.GetComponent<TutorialLiftedTarget>();
    // No mark means the element was not lifted, so Drop leaves it untouched.
    if (mark == nullptr) {
        return;
    }
    // Disabled at once, so the element is back in its screen this frame; destroyed at the frame's end.
    if (Engine::UI::Canvas* canvas = mark->addedCanvas.Get()) {
        canvas->SetEnabled(false);
        Engine::Destroy(canvas);
    }
    if (Engine::UI::GraphicRaycaster* raycaster = mark->addedRaycaster.Get()) {
        raycaster->SetEnabled(false);
        Engine::Destroy(raycaster);
    }
    Engine::Destroy(mark);
}

}  // namespace Utilities::Tutorial
