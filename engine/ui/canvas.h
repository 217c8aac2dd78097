#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace Engine::UI {

// How a screen canvas turns its reference size into pixels.
enum class ScaleMode {
    ConstantPixelSize,    // one canvas unit is scaleFactor pixels
    ScaleWithScreenSize,  // the reference size is scaled to the screen, matching width, height or between
};

enum class RenderMode {
    ScreenSpaceOverlay,  // drawn over everything, in window coordinates
    WorldSpace,          // a flat panel in the scene, placed by its object's transform
};

// The root of a UI tree. A screen canvas sizes its rectangle to the screen divided by its scale and places
// it so that canvas units map to window pixels; its children lay out inside that rectangle. Canvases draw
// in ascending sortingOrder (the order they were enabled breaks ties), so a higher one is on top and gets the
// pointer first. A canvas inside another canvas is only a grouping node of the outer one, unless it
// overrides the sorting: then it is drawn on its own at its sortingOrder (a control lifted above an overlay)
// and takes the pointer only with a GraphicRaycaster beside it.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // A nested canvas drawn on its own, at sortingOrder, instead of inside the outer one.
    bool overrideSorting = false;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    // ScaleWithScreenSize: the size the layout was authored for (portrait phone by default).
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    // 0 matches the width, 1 the height, between blends the two (logarithmically, so halfway between a
    // 2x wider and a 2x taller screen is 1).
    float matchWidthOrHeight = 0.5f;
    // ConstantPixelSize: pixels per canvas unit.
    float scaleFactor = 1.0f;

    // Pixels per canvas unit for this screen size (window pixels).
    float ScaleFor(glm::vec2 screenSize) const;
    // Sizes and places the canvas for the screen (screen canvases); world canvases keep their transform.
    void FitToScreen(glm::vec2 screenSize);
    // Maps the canvas's world space (y up) to window coordinates (y down) for the last fitted screen.
    glm::mat4 WorldToScreen() const;
    // Whether this canvas has a Canvas above it (and so is part of that one).
    bool IsNested() const;
    // Drawn as a canvas of its own: a root canvas, or a nested one that overrides the sorting.
    bool DrawsOnItsOwn() const { return !IsNested() || overrideSorting; }
    // The outermost canvas above (itself for a root canvas): it places the screen.
    const Canvas& RootCanvas() const;
    // Registration order, for ties of sortingOrder.
    unsigned long long EnableOrder() const { return enableOrder; }

    // fields: "renderMode" ("ScreenSpaceOverlay"/"WorldSpace"), "sortingOrder", "overrideSorting",
    // "scaleMode"
    // ("ConstantPixelSize"/"ScaleWithScreenSize"), "referenceResolution" [w,h], "matchWidthOrHeight",
    // "scaleFactor"
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 screen{0.0f};
    unsigned long long enableOrder = 0;
};

}  // namespace Engine::UI
