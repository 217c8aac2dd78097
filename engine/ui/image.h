#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"

namespace Engine::UI {

enum class ImageType { Simple, Filled };
enum class ImageFillMethod { Horizontal, Vertical, Radial360 };

// A coloured (optionally rounded) rectangle or a sprite, whole or partly filled: a bar from one edge
// (Horizontal: origin 0 left, 1 right; Vertical: 0 bottom, 1 top) or a clock hand sweeping round
// (Radial360: origin 0 bottom, 1 right, 2 top, 3 left), showing fillAmount of it.
class Image : public Graphic {
public:
    // A sprite name (see Sprites); empty draws the colour alone.
    std::string sprite;
    ImageType type = ImageType::Simple;
    ImageFillMethod fillMethod = ImageFillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Corner radius in canvas units (rounded panels and buttons).
    float cornerRadius = 0.0f;
    // A soft drop shadow under the shape when its alpha is above 0 (blur and offset in canvas units,
    // offset y pointing down the screen).
    glm::vec4 shadowColor{0.0f};
    float shadowBlur = 16.0f;
    glm::vec2 shadowOffset{0.0f, 6.0f};

    // A texture made at run time (an avatar) instead of a named sprite; none goes back to the sprite.
    void SetTexture(std::optional<TextureId> texture) { runtimeTexture = texture; }
    void SetFillAmount(float amount);

    // The fill the renderer is given (origins in its own numbering).
    Fill RenderFill() const;

    void Draw(Canvas2D& canvas, const DrawItem& item) override;
    // fields: Graphic's, "sprite", "type" ("Simple"/"Filled"), "fillMethod" ("Horizontal"/"Vertical"/
    // "Radial360"), "fillAmount", "fillOrigin", "fillClockwise", "cornerRadius", "shadowColor", "shadowBlur",
    // "shadowOffset"
    void Deserialize(const nlohmann::json& fields) override;

private:
    std::optional<TextureId> runtimeTexture;
    bool warnedMissing = false;
};

}  // namespace Engine::UI
