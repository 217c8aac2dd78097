#pragma once

#include "engine/core/component.h"

namespace Engine::UI {

// Clips what lies below it to its rectangle, for drawing and for the pointer (scroll view viewports).
class RectMask2D : public Component {};

}  // namespace Engine::UI
