/*
 * Sizes and places a canvas for the window and registers it with the UI system while it is
 * enabled. FitToScreen does the layout for root screen canvases: it takes the play area, gets a
 * scale from ScaleFor, and writes the rectangle and transform. It also records the screen size
 * that WorldToScreen later uses for its flip, so it must run first.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/play_area.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fields.h"
#include "engine/ui/ui_system.h"

namespace Engine::UI {

float Canvas::ScaleFor(glm::vec2 screenSize) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) {
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    }
    // Keeps the logarithms below finite, and the scale FitToScreen divides by above zero.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // Blends the ratios as powers of two: with a 1080x1920 reference, a 2160x1920 screen and match
    // 0.5, the logs are 1 and 0, giving 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::FitToScreen(glm::vec2 screenSize) {
    screen = screenSize;
    RectTransform* rect = RectOf(Owner());
    if (rect == nullptr) {
        rect = &Owner().AddComponent<RectTransform>();
    }
    // World and nested canvases keep their own placement; only their rectangle is applied.
    if (renderMode != RenderMode::ScreenSpaceOverlay || IsNested()) {
        rect->Apply();
        return;
    }
    // The layout is made for a phone's shape: it fills the play area, not a window of any shape.
    const Rect area = PlayArea::Of(screenSize);
    const glm::vec2 size{area.width, area.height};
    const float scale = ScaleFor(size);
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.5f);
    // Dividing here cancels localScale: a 1080 pixel wide area at scale 2 becomes 540 units and
    // still covers 1080 pixels.
    rect->sizeDelta = size / scale;
    Owner().localScale = glm::vec3(scale, scale, 1.0f);
    Owner().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // World space is y up from the window's bottom edge.
    const glm::vec2 centre{area.x + area.width * 0.5f, screenSize.y - (area.y + area.height * 0.5f)};
    rect->SetAnchoredPosition3D(glm::vec3(centre, 0.0f));
}

glm::mat4 Canvas::WorldToScreen() const {
    glm::mat4 flip(1.0f);
    // Together with the translation below this gives y' = screen.y - y; glm indexes the column
    // first.
    flip[1][1] = -1.0f;
    flip[3][1] = screen.y;
    return flip;
}

bool Canvas::IsNested() const {
    for (Object* o = Owner().Parent(); o != nullptr; o = o->Parent()) {
        if (o->GetComponent<Canvas>() != nullptr) {
            return true;
        }
    }
    return false;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (Object* o = Owner().Parent(); o != nullptr; o = o->Parent()) {
        if (const auto* canvas = o->GetComponent<Canvas>()) {
            // No early exit: each canvas found higher up replaces the last, so the outermost one
            // remains.
            root = canvas;
        }
    }
    return *root;
}

void Canvas::Deserialize(const nlohmann::json& fields) {
    Fields::ReadEnum(
        fields, "Canvas", "renderMode", renderMode,
        {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"WorldSpace", RenderMode::WorldSpace}});
    Fields::Read(fields, "Canvas", "sortingOrder", sortingOrder);
    Fields::Read(fields, "Canvas", "overrideSorting", overrideSorting);
    Fields::ReadEnum(fields, "Canvas", "scaleMode", scaleMode,
                     {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                      {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    Fields::Read(fields, "Canvas", "referenceResolution", referenceResolution);
    Fields::Read(fields, "Canvas", "matchWidthOrHeight", matchWidthOrHeight);
    Fields::Read(fields, "Canvas", "scaleFactor", scaleFactor);
}

void Canvas::Awake() {
    if (RectOf(Owner()) == nullptr) {
        Owner().AddComponent<RectTransform>();
    }
}

void Canvas::OnEnable() {
    enableOrder = UISystem::Register(*this);
}

void Canvas::OnDisable() {
    UISystem::Unregister(*this);
}

}  // namespace Engine::UI
