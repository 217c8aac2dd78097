/*
 * Draws a UI image as an optional soft shadow followed by a textured or plain rectangle, either of
 * which may be partly filled. Draw works out colour and shadow, picks the texture, and passes
 * RenderFill's result to the canvas. RenderFill turns the authored fill settings into the
 * renderer's form on each draw, so changes to the public fields show without a separate update
 * step.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/sprites.h"
#include "engine/ui/ui_fields.h"

namespace Engine::UI {

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

// For any type but Filled this is a default Fill, and the fill fields are ignored.
Fill Image::RenderFill() const {
    Fill fill;
    if (type != ImageType::Filled) {
        return fill;
    }
    // Clamped again because fillAmount is public and can be written without SetFillAmount.
    fill.amount = std::clamp(fillAmount, 0.0f, 1.0f);
    fill.clockwise = fillClockwise;
    switch (fillMethod) {
        case ImageFillMethod::Horizontal:
            fill.method = FillMethod::Horizontal;
            fill.origin = std::clamp(fillOrigin, 0, 1);
            break;
        case ImageFillMethod::Vertical:
            fill.method = FillMethod::Vertical;
            fill.origin = std::clamp(fillOrigin, 0, 1);
            break;
        case ImageFillMethod::Radial360: {
            // Ours count from the bottom (0 bottom, 1 right, 2 top, 3 left); the renderer's from the top.
            static constexpr int kRendererOrigin[4] = {2, 1, 0, 3};
            fill.method = FillMethod::Radial;
            // The clamp keeps the table index in range: an authored 7 becomes 3 and maps to 3,
            // while 0 (bottom) maps to 2.
            fill.origin = kRendererOrigin[std::clamp(fillOrigin, 0, 3)];
            break;
        }
    }
    return fill;
}

void Image::Draw(Canvas2D& canvas, const DrawItem& item) {
    const glm::vec4 colour = DrawColour(item.alpha);
    // A fully transparent image also drops its shadow.
    if (colour.a <= 0.0f) {
        return;
    }
    const float radius = cornerRadius * item.pixelScale;
    // Drawn first so that the image covers it. It takes the whole rectangle even when the image is
    // only partly filled.
    if (shadowColor.a > 0.0f) {
        glm::vec4 shade = shadowColor;
        shade.a *= item.alpha;
        const Rect under{item.rect.x + shadowOffset.x * item.pixelScale,
                         item.rect.y + shadowOffset.y * item.pixelScale, item.rect.width, item.rect.height};
        canvas.DrawSoftShadow(under, shade, radius, shadowBlur * item.pixelScale);
    }
    // A run-time texture wins over the sprite name, which is then not looked up.
    std::optional<TextureId> texture = runtimeTexture;
    if (!texture && !sprite.empty()) {
        if (auto found = Sprites::Find(sprite)) {
            texture = found->texture;
        } else if (!warnedMissing) {
            // Drawing repeats, so the flag limits the warning to one per image; the lookup itself
            // is still retried on later draws.
            warnedMissing = true;
            Logger::Warning("Image on \"" + Owner().name + "\": sprite \"" + sprite +
                            "\" is not loaded; drawing its colour only");
        }
    }
    if (texture) {
        canvas.DrawImage(*texture, item.rect, {0.0f, 0.0f, 1.0f, 1.0f}, colour, radius, RenderFill());
    } else {
        canvas.DrawRect(item.rect, colour, radius, RenderFill());
    }
}

void Image::Deserialize(const nlohmann::json& fields) {
    Graphic::Deserialize(fields);
    Fields::Read(fields, "Image", "sprite", sprite);
    Fields::ReadEnum(fields, "Image", "type", type,
                     {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}});
    Fields::ReadEnum(fields, "Image", "fillMethod", fillMethod,
                     {{"Horizontal", ImageFillMethod::Horizontal},
                      {"Vertical", ImageFillMethod::Vertical},
                      {"Radial360", ImageFillMethod::Radial360}});
    Fields::Read(fields, "Image", "fillAmount", fillAmount);
    // The read writes the field directly, bypassing SetFillAmount, so the range is enforced here.
    // fillOrigin stays as read, since its range depends on the method and RenderFill clamps it.
    fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    Fields::Read(fields, "Image", "fillOrigin", fillOrigin);
    Fields::Read(fields, "Image", "fillClockwise", fillClockwise);
    Fields::Read(fields, "Image", "cornerRadius", cornerRadius);
    Fields::ReadColour(fields, "Image", "shadowColor", shadowColor);
    Fields::Read(fields, "Image", "shadowBlur", shadowBlur);
    Fields::Read(fields, "Image", "shadowOffset", shadowOffset);
}

}  // namespace Engine::UI
