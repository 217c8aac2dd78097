#pragma once

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/render/canvas_2d.h"

namespace Engine::UI {

class RectTransform;

// Where and how one graphic is drawn this frame, worked out by the UI pass.
struct DrawItem {
    class Graphic* graphic = nullptr;
    Rect rect;                // target canvas units (window pixels for a screen canvas), y down
    float alpha = 1.0f;       // transparency groups multiplied
    float pixelScale = 1.0f;  // target units per local unit (canvas scale times the object's scale)
    bool clipped = false;
    Rect clip;                 // the masks above, intersected
    bool raycastable = false;  // can be hit by the pointer
    bool interactable = true;  // the groups above let controls take input
};

// Base of everything the UI draws in its rectangle: a colour, a tint controls set (pressed, disabled)
// and whether the pointer can hit it.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    // The pointer can hit this graphic (the event system routes to the top-most one hit).
    bool raycastTarget = true;
    // Multiplies the colour; set by the control that uses this graphic (press and disabled tints).
    glm::vec4 tint{1.0f};

    RectTransform* GetRectTransform() const;
    // The colour drawn, with tint and alpha applied.
    glm::vec4 DrawColour(float alpha) const;

    // Adds the graphic to the 2D batch.
    virtual void Draw(Canvas2D& canvas, const DrawItem& item) = 0;

    // fields: "color" (see Fields::ReadColour), "raycastTarget"
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
};

}  // namespace Engine::UI
