/*
 * Fills the parts of the window outside the play area with one continuous animated picture. Draw
 * splits that space into four bands and DrawBand paints each through a clip, with gradient, grid
 * and shadow all placed in window coordinates so that neighbouring bands line up. Nothing is
 * stored between frames: every cube's place and look follow from its cell and the seconds passed
 * in.
 */
#include "app/play_area_backdrop.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/canvas_2d.h"
#include "engine/render/play_area.h"

namespace {

constexpr glm::vec4 kTop{0.17f, 0.13f, 0.31f, 1.0f};
constexpr glm::vec4 kBottom{0.29f, 0.22f, 0.50f, 1.0f};
// the cubes' yellow, blue, green and red, faded into the board
constexpr std::array<glm::vec4, 4> kCubes{{{1.0f, 0.78f, 0.25f, 1.0f},
                                           {0.33f, 0.6f, 0.98f, 1.0f},
                                           {0.38f, 0.82f, 0.45f, 1.0f},
                                           {0.98f, 0.4f, 0.42f, 1.0f}}};
constexpr const char* kLetters = "WORDRACEPILESPELLFAST";

// A repeatable scatter: the same cell always gets the same cube.
std::uint32_t Hash(int x, int y) {
    // The casts to unsigned give negative cells, such as column -1, a defined value and let the
    // products wrap. The shifts fold high bits into the low ones, which pick gaps and colours.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

void DrawBand(Engine::Canvas2D& canvas, const Engine::Rect& band, const Engine::Rect& area, glm::vec2 window,
              double seconds) {
    // Draw passes all four sides, so a side without room ends here, before a clip is pushed that
    // would need popping.
    if (band.width < 1.0f || band.height < 1.0f) {
        return;
    }
    canvas.PushClip(band);
    canvas.DrawGradient({0.0f, 0.0f, window.x, window.y}, kTop, kBottom);
    // Cubes in a loose grid that drifts slowly upwards, sized to the window's height.
    const float cell = std::max(48.0f, window.y / 9.0f);
    const float size = cell * 0.52f;
    // The pattern rises 10 units a second. In a 900 high window a cell is 100, so at 12 s the
    // travel is 120: drift is 20 and patternRow is row + 1. When drift wraps to 0, each row takes
    // over the cube that had just reached its place, so no jump shows.
    const float drift = static_cast<float>(std::fmod(seconds * 10.0, static_cast<double>(cell)));
    // One spare column on each side catches cubes that jitter or rotation pushes across the band's
    // edge.
    const int firstColumn = static_cast<int>(std::floor(band.x / cell)) - 1;
    const int lastColumn = static_cast<int>(std::ceil((band.x + band.width) / cell)) + 1;
    const int rows = static_cast<int>(std::ceil(window.y / cell)) + 2;
    Engine::TextStyle letter;
    letter.size = size * 0.62f;
    letter.align = Engine::TextAlign::Center;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        for (int row = -1; row < rows; ++row) {
            // The row index counts cells of the pattern, not of the screen, so a cube keeps its look as
            // it drifts.
            const int patternRow = row + static_cast<int>(std::floor(seconds * 10.0 / cell));
            const std::uint32_t h = Hash(column, patternRow);
            if (h % 5u == 0u) {
                continue;  // gaps keep it a scatter, not a wall
            }
            // Each property reads its own shift of the hash. Jitter runs from -0.5 to 0.49 times
            // 0.35 of a cell, about 17 units either way for a cell of 100.
            const float jitterX = (static_cast<float>((h >> 8) % 100u) / 100.0f - 0.5f) * cell * 0.35f;
            const float jitterY = (static_cast<float>((h >> 16) % 100u) / 100.0f - 0.5f) * cell * 0.35f;
            const glm::vec2 centre{(static_cast<float>(column) + 0.5f) * cell + jitterX,
                                   (static_cast<float>(row) + 0.5f) * cell + jitterY - drift};
            // From -30 to 29 degrees, turned into radians.
            const float angle = (static_cast<float>((h >> 4) % 60u) - 30.0f) * 0.0174533f;
            glm::vec4 colour = kCubes[h % kCubes.size()];
            colour.a = 0.28f;
            const Engine::Rect cube{centre.x - size / 2.0f, centre.y - size / 2.0f, size, size};
            canvas.PushTransform(Engine::Canvas2D::RotateScaleAbout(centre, angle));
            canvas.DrawRect(cube, colour, size * 0.22f);
            // The 21 is the length of kLetters; change both together.
            const char glyph[2] = {kLetters[(h >> 20) % 21u], '\0'};
            const glm::vec2 measured = canvas.MeasureText(glyph, letter);
            canvas.DrawText({centre.x - measured.x / 2.0f, centre.y - measured.y / 2.0f}, glyph,
                            {1.0f, 1.0f, 1.0f, 0.32f}, letter);
            canvas.PopTransform();
        }
    }
    // The play area stands on the board: a soft shadow around it.
    canvas.DrawSoftShadow(area, {0.05f, 0.03f, 0.12f, 0.55f}, 0.0f, std::max(12.0f, window.y / 40.0f));
    canvas.PopClip();
}

}  // namespace

void PlayAreaBackdrop::Draw(Engine::Canvas2D& canvas, glm::vec2 window, double seconds) {
    if (!Engine::PlayArea::HasBands(window)) {
        return;
    }
    const Engine::Rect area = Engine::PlayArea::Of(window);
    const float right = area.x + area.width;
    const float bottom = area.y + area.height;
    // The side bands take the full height and the other two only the area's width, so the corners
    // are painted once; overlapping bands would double the translucent cubes and shadow there.
    DrawBand(canvas, {0.0f, 0.0f, area.x, window.y}, area, window, seconds);
    DrawBand(canvas, {right, 0.0f, window.x - right, window.y}, area, window, seconds);
    DrawBand(canvas, {area.x, 0.0f, area.width, area.y}, area, window, seconds);
    DrawBand(canvas, {area.x, bottom, area.width, window.y - bottom}, area, window, seconds);
}
