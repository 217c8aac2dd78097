/*
 * Paints the menu and game screens in immediate mode: each call looks up the screen components in
 * the scene and draws what it finds, keeping no state of its own. Positions and text sizes are
 * fractions of the screen size, and button rectangles come from ScreenLayout.
 */
#include "app/screen_painter.h"

#include <string>

#include "app/game_screen.h"
#include "app/menu_screen.h"
#include "app/screen_layout.h"
#include "engine/core/scene_manager.h"
#include "engine/render/canvas_2d.h"

namespace {
const glm::vec4 kInk{0.16f, 0.12f, 0.30f, 1.0f};
const glm::vec4 kButton{0.99f, 0.72f, 0.16f, 1.0f};
const glm::vec4 kButtonPressed{0.90f, 0.60f, 0.10f, 1.0f};

Engine::Rect ToRect(const ScreenRect& r) {
    return {r.x, r.y, r.width, r.height};
}

void CentredText(Engine::Canvas2D& canvas, float centreX, float centreY, const std::string& text, float size,
                 glm::vec4 colour) {
    Engine::TextStyle style;
    style.size = size;
    // Text is drawn from its top left corner, so half the measured size is taken off; measuring
    // and drawing must share one style.
    const glm::vec2 measured = canvas.MeasureText(text, style);
    canvas.DrawText({centreX - measured.x / 2, centreY - measured.y / 2}, text, colour, style);
}

void Button(Engine::Canvas2D& canvas, const ScreenRect& rect, const std::string& label, bool pressed) {
    // The shadow goes first so the button covers its middle. A radius of half the height rounds
    // the ends fully.
    canvas.DrawSoftShadow(ToRect(rect), {0, 0, 0, 0.25f}, rect.height / 2, 12.0f);
    canvas.DrawRect(ToRect(rect), pressed ? kButtonPressed : kButton, rect.height / 2);
    CentredText(canvas, rect.Centre().x, rect.Centre().y, label, rect.height * 0.45f, kInk);
}
}  // namespace

void PaintScreens(Engine::Canvas2D& canvas, glm::vec2 screen) {
    if (const auto* menu = Engine::SceneManager::FindObjectOfType<MenuScreen>()) {
        CentredText(canvas, screen.x / 2, screen.y * 0.3f, menu->title, screen.y * 0.07f, kInk);
        // On a 720 by 1280 screen this button is 360 by 102.4 at (180, 768), and its label has
        // size 46.08.
        Button(canvas, ScreenLayout::PlayButton(screen), "Play", menu->pressed);
    }
    if (const auto* game = Engine::SceneManager::FindObjectOfType<GameScreen>()) {
        CentredText(canvas, screen.x / 2, screen.y * 0.3f, "Level " + std::to_string(game->level),
                    screen.y * 0.06f, kInk);
        CentredText(canvas, screen.x / 2, screen.y * 0.4f, "The race is not built yet", screen.y * 0.025f,
                    kInk);
        Button(canvas, ScreenLayout::BackButton(screen), "Back", game->pressed);
    }
}
