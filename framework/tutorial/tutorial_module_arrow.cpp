/*
 * Shows the manager's shared arrow beside a target and turns it towards that target. The manager
 * supplies the instance, and the base class handles positioning, animation and the rest of Show.
 */
#include "framework/tutorial/tutorial_module_arrow.h"

#include <glm/gtc/quaternion.hpp>

#include "framework/tutorial/tutorial_manager.h"

namespace Utilities::Tutorial {

// Degrees counter-clockwise for a glyph that points up at 0. The placement names the arrow's side
// of the target: at Left, -90 turns it to point right, and at BottomLeft, -45 points it up and
// right.
std::optional<float> TutorialModuleArrow::ArrowAngle(PlacementType placement) {
    switch (placement) {
        case PlacementType::Center:
            return std::nullopt;
        case PlacementType::Top:
            return 180.0f;
        case PlacementType::Bottom:
            return 0.0f;
        case PlacementType::Left:
            return -90.0f;
        case PlacementType::Right:
            return 90.0f;
        case PlacementType::TopLeft:
            return -135.0f;
        case PlacementType::TopRight:
            return 135.0f;
        case PlacementType::BottomLeft:
            return -45.0f;
        case PlacementType::BottomRight:
            return 45.0f;
    }
    return std::nullopt;
}

void TutorialModuleArrow::RotateArrow(Engine::Object& arrow) const {
    // Center has no angle, so the shared arrow keeps the rotation it already has.
    if (const std::optional<float> z = ArrowAngle(placementType)) {
        arrow.SetRotation(glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, *z))));
    }
}

void TutorialModuleArrow::Show(bool status, bool targetHighlight, int sortingOrder) {
    TutorialManager* manager = TutorialManager::ins();
    Engine::Object* arrow = manager ? manager->GetArrow(status) : nullptr;
    if (status && arrow != nullptr) {
        arrow->SetAsLastSibling();
        CalculateTransform(*arrow);
        RotateArrow(*arrow);
        PlayAnimations(*arrow);
    }
    // Runs for hiding too, and even when no arrow could be made.
    TutorialModuleBase::Show(status, targetHighlight, sortingOrder);
}

}  // namespace Utilities::Tutorial
