/*
 * Fits a centred rectangle of limited aspect ratio into a window, and picks a size for the first
 * window. One process-wide switch, off at the start, decides whether Of fits or returns the whole
 * window; HasBands compares that result with the window, so it is false while the switch is off.
 */
#include "engine/render/play_area.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
bool enabledFlag = false;
}  // namespace

void PlayArea::SetEnabled(bool enabled) {
    enabledFlag = enabled;
}

bool PlayArea::IsEnabled() {
    return enabledFlag;
}

Rect PlayArea::Of(glm::vec2 window) {
    if (!enabledFlag || !(window.x > 0.0f) || !(window.y > 0.0f)) {
        return {0.0f, 0.0f, std::max(window.x, 0.0f), std::max(window.y, 0.0f)};
    }
    float width = window.x;
    float height = window.y;
    const float aspect = width / height;
    if (aspect > kWidestAspect) {
        // A 1920 x 1080 window is too wide: the width becomes 608 (607.5 rounded) and x 656. One
        // of 1080 x 2640 is too tall and gets height 2400 and y 120.
        width = std::max(1.0f, std::round(height * kWidestAspect));
    } else if (aspect < kNarrowestAspect) {
        height = std::max(1.0f, std::round(width / kNarrowestAspect));
    }
    // Whole pixels, so the 3D view and the canvases line up with the bands.
    const float x = std::floor((window.x - width) / 2.0f);
    const float y = std::floor((window.y - height) / 2.0f);
    return {x, y, width, height};
}

bool PlayArea::HasBands(glm::vec2 window) {
    const Rect area = Of(window);
    return area.width < window.x || area.height < window.y;
}

glm::ivec2 PlayArea::FirstWindowSize(glm::ivec2 usable, glm::ivec2 preferred) {
    if (preferred.x <= 0 || preferred.y <= 0) {
        return {0, 0};
    }
    if (usable.x <= 0 || usable.y <= 0) {
        return preferred;
    }
    // Room for the title bar and borders the window manager adds around the window we ask for.
    const int frameHeight = std::clamp(usable.y / 20, 24, 64);
    const int frameWidth = std::clamp(usable.x / 100, 4, 16);
    const int maxWidth = std::max(1, usable.x - frameWidth);
    const int maxHeight = std::max(1, usable.y - frameHeight);
    const double shape = static_cast<double>(preferred.x) / static_cast<double>(preferred.y);
    // Height is fitted first, and width only if the result is too wide. With 1920 x 1040 usable
    // and 540 x 1200 preferred, 52 rows are kept for the frame, leaving 988, and the width follows
    // as 445.
    int height = std::min(preferred.y, maxHeight);
    int width = static_cast<int>(std::lround(height * shape));
    if (width > maxWidth) {
        width = maxWidth;
        height = std::min(maxHeight, static_cast<int>(std::lround(width / shape)));
    }
    return {std::max(width, 1), std::max(height, 1)};
}

}  // namespace Engine
