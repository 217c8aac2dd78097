#pragma once

#include <glm/vec2.hpp>

// Rectangles of the app's screens in window coordinates (y down), from the window size; the screens hit
// test with them and the painter draws with them, so both agree.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    glm::vec2 Centre() const { return {x + width / 2, y + height / 2}; }
};

struct ScreenLayout {
    static ScreenRect PlayButton(glm::vec2 screen) {
        const float w = screen.x * 0.5f, h = screen.y * 0.08f;
        return {(screen.x - w) / 2, screen.y * 0.6f, w, h};
    }
    static ScreenRect BackButton(glm::vec2 screen) {
        const float w = screen.x * 0.4f, h = screen.y * 0.07f;
        return {(screen.x - w) / 2, screen.y * 0.75f, w, h};
    }
};
