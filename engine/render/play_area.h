#pragma once

#include <glm/vec2.hpp>

#include "engine/render/canvas_2d.h"

namespace Engine {

// The game is laid out for a portrait phone. In any window it is played in the largest rectangle of a
// phone's shape that fits, centred: a landscape or square window keeps a portrait play area with
// background beside it, a very tall one gets background above and below. The camera, the walls of the
// pile and the screen canvases all fit this rectangle, so every layout only ever meets the shapes of
// this range.
class PlayArea {
public:
    // width / height of the widest play area (a 16:9 phone held upright)
    static constexpr float kWidestAspect = 9.0f / 16.0f;
    // width / height of the narrowest (a 20:9 phone held upright)
    static constexpr float kNarrowestAspect = 9.0f / 20.0f;

    // The game switches the fitting on at start-up; off (the default, for tools and tests of the
    // engine) the play area is the whole window.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // The play area of a window of this size, in window coordinates (y down), on whole pixels.
    static Rect Of(glm::vec2 window);
    // Whether the play area leaves bands of background in a window of this size.
    static bool HasBands(glm::vec2 window);

    // The size of the first window on a display whose usable area (without panels and docks) is
    // `usable`: `preferred` when it fits with room for the window's frame, else the largest size
    // of the same shape that does. Never larger than the usable area.
    static glm::ivec2 FirstWindowSize(glm::ivec2 usable, glm::ivec2 preferred);
};

}  // namespace Engine
