#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/glyph_atlas.h"

namespace Engine {

// A texture known to the renderer; 0 is the glyph atlas (which also serves solid shapes).
using TextureId = std::uint32_t;
inline constexpr TextureId kAtlasTexture = 0;

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;  // canvas units, y down

    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

enum class FillMethod : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, Radial = 3 };

// How much of a shape shows: a bar from one edge, or a clock hand sweeping from an edge's middle.
struct Fill {
    FillMethod method = FillMethod::None;
    float amount = 1.0f;  // 0..1
    // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    // Radial: 0 top, 1 right, 2 bottom, 3 left.
    int origin = 0;
    bool clockwise = true;
};

struct Vertex2D {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 colour;
    glm::vec2 local;  // from the shape's centre, canvas units
    glm::vec4 shape;  // half width, half height, corner radius, edge softness
    glm::vec4 fill;   // method, amount, origin, clockwise
};

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct TextStyle {
    FontFace face = FontFace::Bold;
    float size = 32.0f;  // line size in canvas units
    TextAlign align = TextAlign::Left;
    float maxWidth = 0.0f;         // wraps at spaces past this width; 0 for no wrapping
    glm::vec4 shadowColour{0.0f};  // drawn under the text when its alpha is above 0
    glm::vec2 shadowOffset{0.0f, 2.0f};
};

// A piece of a text run with its own colour (rich text's colour tag lands here).
struct TextSpan {
    std::string_view text;
    glm::vec4 colour{1.0f};
};

// A 2D batch: shapes, pictures and text in painter's order. Quads that share a texture and a clip
// rectangle join one draw; a new texture or clip starts the next. The screen canvas maps canvas units
// to window coordinates; a world canvas maps them into the scene through its transform.
class Canvas2D {
public:
    struct Batch {
        TextureId texture = kAtlasTexture;
        bool clipped = false;
        Rect clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    explicit Canvas2D(const GlyphAtlas* atlas = nullptr) : atlas_(atlas) {}
    void SetAtlas(const GlyphAtlas* atlas) { atlas_ = atlas; }
    const GlyphAtlas* Atlas() const { return atlas_; }

    // placement
    // World canvases: canvas (x, y) lands at transform * (x, y, 0, 1). Screen canvas: unused.
    glm::mat4 transform{1.0f};
    // Pixels per canvas unit; text picks its atlas size from it so glyphs stay sharp.
    float pixelScale = 1.0f;
    // Multiplies every colour drawn, for transparency groups and fades.
    float alpha = 1.0f;
    bool visible = true;

    // shapes
    void DrawRect(const Rect& rect, glm::vec4 colour, float cornerRadius = 0.0f, const Fill& fill = {});
    void DrawGradient(const Rect& rect, glm::vec4 top, glm::vec4 bottom, float cornerRadius = 0.0f,
                      const Fill& fill = {});
    // A blurred rounded shape (panel shadows, glows): fully opaque inside, fading over blur units.
    void DrawSoftShadow(const Rect& rect, glm::vec4 colour, float cornerRadius, float blur);
    // A picture (or part of one through uv = u0, v0, u1, v1, v down), tinted, optionally rounded.
    void DrawImage(TextureId texture, const Rect& rect, glm::vec4 uv = {0, 0, 1, 1},
                   glm::vec4 tint = glm::vec4(1.0f), float cornerRadius = 0.0f, const Fill& fill = {});

    // text
    // Draws the spans as one run from the top-left of its first line; returns the size it took.
    glm::vec2 DrawText(glm::vec2 topLeft, std::span<const TextSpan> spans, const TextStyle& style);
    glm::vec2 DrawText(glm::vec2 topLeft, std::string_view text, glm::vec4 colour, const TextStyle& style);
    glm::vec2 MeasureText(std::string_view text, const TextStyle& style) const;

    // transforms
    // Applies a 2D affine transform (canvas units, column vectors) to everything drawn until the
    // matching pop; nested transforms compose, the newest innermost. Rounded corners and fills follow
    // the shape, so rotated and scaled controls keep their look. Clips stay axis-aligned.
    void PushTransform(const glm::mat3& affine);
    void PopTransform();
    // A rotation by radians and a scale about a pivot point, ready to push.
    static glm::mat3 RotateScaleAbout(glm::vec2 pivot, float radians, glm::vec2 scale = {1.0f, 1.0f});

    // clipping (screen canvas); nested clips intersect
    void PushClip(const Rect& rect);
    void PopClip();
    // Drops every clip still pushed (the fader and end-of-frame overlays cover the whole screen).
    void ResetClip() { clips_.clear(); }

    // frame
    void Clear();
    const std::vector<Vertex2D>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }
    size_t QuadCount() const { return indices_.size() / 6; }

private:
    struct Corner {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 colour;
    };
    struct LaidGlyph {
        const Glyph* glyph;
        glm::vec2 topLeft;
        glm::vec4 colour;
    };
    void AddQuad(TextureId texture, const Corner corners[4], glm::vec2 halfSize, float radius, float softness,
                 const Fill& fill);
    void Layout(glm::vec2 topLeft, std::span<const TextSpan> spans, const TextStyle& style,
                std::vector<LaidGlyph>* out, glm::vec2* size) const;
    Batch& CurrentBatch(TextureId texture);

    const GlyphAtlas* atlas_ = nullptr;
    std::vector<Vertex2D> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_;
    std::vector<glm::mat3> transforms_;
};

}  // namespace Engine
