#pragma once

#include "framework/tutorial/tutorial_module_base.h"

namespace Utilities::Tutorial {

// The arrow that points at the step's target from the side the placement names.
class TutorialModuleArrow : public TutorialModuleBase {
public:
    void Show(bool status, bool targetHighlight, int sortingOrder) override;
    // Turns the arrow to point at the target from its placement (Center leaves it as it is).
    void RotateArrow(Engine::Object& arrow) const;
    // The arrow's world z rotation in degrees for a placement; none for Center.
    static std::optional<float> ArrowAngle(PlacementType placement);
};

}  // namespace Utilities::Tutorial
