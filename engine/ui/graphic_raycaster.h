#pragma once

#include "engine/core/component.h"

namespace Engine::UI {

// Lets the pointer hit the graphics of a nested canvas that is drawn on its own (Canvas::overrideSorting).
// Root canvases always take the pointer; a lifted canvas without one is seen but cannot be pressed.
class GraphicRaycaster : public Component {};

}  // namespace Engine::UI
