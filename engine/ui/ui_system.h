#pragma once

#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/canvas_2d.h"
#include "engine/ui/graphic.h"

namespace Engine {
class Renderer;
}

namespace Engine::UI {

class Canvas;

// The UI pass: lays out every enabled canvas, collects its graphics in hierarchy order (a child draws over
// its parent, a later sibling over an earlier one, a higher canvas over a lower one) and draws them into the
// 2D batch; the event system asks it what lies under the pointer. Main thread only.
class UISystem {
public:
    // The screen in window pixels. Unless set, the input's window size is used.
    static void SetScreenSize(glm::vec2 size);
    static glm::vec2 ScreenSize();

    // Fits the screen canvases, applies every rectangle parents first, sizes fitted content and runs the
    // layout groups.
    static void UpdateLayout();
    // UpdateLayout, then every screen canvas into `screen` (window coordinates).
    static void Draw(Canvas2D& screen);
    // One world-space canvas into its own 2D canvas (its transform is set to the canvas object's).
    static void DrawWorldCanvas(Canvas& canvas, Canvas2D& target);
    // Adds a Render-phase hook that draws the screen canvases into the renderer's screen canvas each
    // frame; returns the hook id (Runtime::RemoveHook).
    static int InstallRenderHook(Renderer& renderer);

    // What the screen canvases would draw, bottom first (layout as it stands).
    static const std::vector<DrawItem>& Collect();
    // Where an object's rectangle lies on the screen (window coordinates, y down), as laid out now; none
    // when it has no rectangle or is not under an active screen canvas.
    static std::optional<Rect> ScreenRect(const Object& object);
    // The top-most raycast target under the point (window coordinates), or nullptr.
    static Graphic* Raycast(glm::vec2 screenPoint);

    // Screen canvases in drawing order.
    static std::vector<Canvas*> SortedCanvases();

    // Canvas registration (Canvas::OnEnable / OnDisable).
    static unsigned long long Register(Canvas& canvas);
    static void Unregister(Canvas& canvas);
    // Forgets the screen size override (tests).
    static void Reset();
};

}  // namespace Engine::UI
