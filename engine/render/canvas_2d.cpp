/*
 * Records shapes, pictures and text as vertices, indices and batches for a renderer to read.
 * Drawing calls end in AddQuad, which applies alpha and the current transform and gets its batch
 * from CurrentBatch. Text first passes through Layout, which MeasureText shares, so measured and
 * drawn sizes agree. Clips and transforms live on stacks that affect later calls until popped or
 * cleared.
 */
#include "engine/render/canvas_2d.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/utf8.h"

namespace Engine {

namespace {

glm::u8vec4 ToBytes(glm::vec4 colour) {
    // Adding 0.5 makes the truncating cast round to nearest: 0.5 becomes 128, and 1.0 becomes
    // 255.5, which still casts to 255.
    const glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b),
            static_cast<std::uint8_t>(c.a)};
}

// Each character carries its span's colour, so wrapping can move it to another line without
// tracking spans.
struct Char {
    char32_t code;
    glm::vec4 colour;
};

}  // namespace

// Compares with the last batch only, since joining an earlier one would break painter's order. The
// returned reference lasts until the next batch is added.
Canvas2D::Batch& Canvas2D::CurrentBatch(TextureId texture) {
    const bool clipped = !clips_.empty();
    const Rect clip = clipped ? clips_.back() : Rect{};
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clipped != clipped ||
        (clipped && !(batches_.back().clip == clip))) {
        Batch batch;
        batch.texture = texture;
        batch.clipped = clipped;
        batch.clip = clip;
        // The batch starts at the current end of the index list, so its indices must be appended
        // before another batch is opened.
        batch.firstIndex = static_cast<std::uint32_t>(indices_.size());
        batches_.push_back(batch);
    }
    return batches_.back();
}

void Canvas2D::AddQuad(TextureId texture, const Corner corners[4], glm::vec2 halfSize, float radius,
                       float softness, const Fill& fill) {
    // Leaving before CurrentBatch means hidden quads do not create empty batches.
    if (!visible || alpha <= 0.0f) {
        return;
    }
    if (fill.method != FillMethod::None && fill.amount <= 0.0f) {
        return;
    }
    Batch& batch = CurrentBatch(texture);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const glm::vec4 fillData{static_cast<float>(fill.method), std::clamp(fill.amount, 0.0f, 1.0f),
                             static_cast<float>(fill.origin), fill.clockwise ? 1.0f : 0.0f};
    // Corners must come in the order top-left, top-right, bottom-right, bottom-left: 0 and 2 are
    // taken as a diagonal here, and the triangles below rely on the same order.
    const glm::vec2 centre = (corners[0].position + corners[2].position) * 0.5f;
    for (int i = 0; i < 4; ++i) {
        glm::vec4 colour = corners[i].colour;
        colour.a *= alpha;
        glm::vec2 position = corners[i].position;
        if (!transforms_.empty()) {
            position = glm::vec2(transforms_.back() * glm::vec3(position, 1.0f));
        }
        // The local offset uses the untransformed corner, so it stays in the same units as
        // halfSize and radius when the shape is rotated or scaled.
        vertices_.push_back({glm::vec3(position, 0.0f), corners[i].uv, ToBytes(colour),
                             corners[i].position - centre, glm::vec4(halfSize, radius, softness), fillData});
    }
    // Two triangles share the diagonal: base 4 gives 4, 5, 6 and 4, 6, 7.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    batch.indexCount += 6;
}

void Canvas2D::DrawGradient(const Rect& rect, glm::vec4 top, glm::vec4 bottom, float cornerRadius,
                            const Fill& fill) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    // Solid shapes sample the atlas at WhiteUv, so they can share a batch with neighbouring text.
    const glm::vec2 uv = atlas_ != nullptr ? atlas_->WhiteUv() : glm::vec2(0.0f);
    const Corner corners[4] = {{{rect.x, rect.y}, uv, top},
                               {{rect.x + rect.width, rect.y}, uv, top},
                               {{rect.x + rect.width, rect.y + rect.height}, uv, bottom},
                               {{rect.x, rect.y + rect.height}, uv, bottom}};
    const glm::vec2 half{rect.width * 0.5f, rect.height * 0.5f};
    // The radius stops at half the shorter side: a 100 x 40 rectangle asked for 30 gets 20. The
    // size check above keeps the clamp's upper bound positive.
    AddQuad(kAtlasTexture, corners, half, std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y)), 0.0f,
            fill);
}

void Canvas2D::DrawRect(const Rect& rect, glm::vec4 colour, float cornerRadius, const Fill& fill) {
    DrawGradient(rect, colour, colour, cornerRadius, fill);
}

void Canvas2D::DrawSoftShadow(const Rect& rect, glm::vec4 colour, float cornerRadius, float blur) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    blur = std::max(blur, 0.0f);
    const glm::vec2 uv = atlas_ != nullptr ? atlas_->WhiteUv() : glm::vec2(0.0f);
    // The quad grows by blur on every side while half keeps the original size, leaving room for
    // the fade outside the edge. A width of 100 with blur 10 gives a quad 120 wide, half.x 50 and
    // softness 20.
    const Rect outer{rect.x - blur, rect.y - blur, rect.width + 2 * blur, rect.height + 2 * blur};
    const Corner corners[4] = {{{outer.x, outer.y}, uv, colour},
                               {{outer.x + outer.width, outer.y}, uv, colour},
                               {{outer.x + outer.width, outer.y + outer.height}, uv, colour},
                               {{outer.x, outer.y + outer.height}, uv, colour}};
    const glm::vec2 half{rect.width * 0.5f, rect.height * 0.5f};
    AddQuad(kAtlasTexture, corners, half, std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y)),
            blur * 2.0f, {});
}

void Canvas2D::DrawImage(TextureId texture, const Rect& rect, glm::vec4 uv, glm::vec4 tint,
                         float cornerRadius, const Fill& fill) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    // Corners take their coordinates straight from uv, so swapping u0 with u1 mirrors the picture.
    const Corner corners[4] = {{{rect.x, rect.y}, {uv.x, uv.y}, tint},
                               {{rect.x + rect.width, rect.y}, {uv.z, uv.y}, tint},
                               {{rect.x + rect.width, rect.y + rect.height}, {uv.z, uv.w}, tint},
                               {{rect.x, rect.y + rect.height}, {uv.x, uv.w}, tint}};
    const glm::vec2 half{rect.width * 0.5f, rect.height * 0.5f};
    AddQuad(texture, corners, half, std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y)), 0.0f, fill);
}

// Splits the spans into lines, measures them, then places each glyph. size must not be null; out
// may be, when only the size is wanted. Without a built atlas or a positive text size the result
// is zero and no glyphs.
void Canvas2D::Layout(glm::vec2 topLeft, std::span<const TextSpan> spans, const TextStyle& style,
                      std::vector<LaidGlyph>* out, glm::vec2* size) const {
    *size = {0.0f, 0.0f};
    if (atlas_ == nullptr || !atlas_->IsBuilt() || style.size <= 0.0f) {
        return;
    }
    const float pixelSize = style.size * std::max(pixelScale, 0.01f);
    // Converts atlas pixels to canvas units: style size 32 served by an atlas size of 64 gives
    // 0.5.
    const float unit = style.size / static_cast<float>(atlas_->AtlasSizeFor(pixelSize));
    auto advance = [&](char32_t previous, char32_t code) {
        float a = atlas_->Resolve(style.face, code, pixelSize).advance * unit;
        // A previous code of 0 marks the start of a line, where there is no pair to kern.
        if (previous != 0) {
            a += atlas_->Kerning(style.face, previous, code, pixelSize) * unit / (pixelSize / style.size);
        }
        return a;
    };
    auto widthOf = [&](const std::vector<Char>& line) {
        float w = 0.0f;
        char32_t previous = 0;
        for (const Char& ch : line) {
            w += advance(previous, ch.code);
            previous = ch.code;
        }
        return w;
    };

    // Starts with one line, so empty text still measures one line high; a trailing newline
    // likewise adds a line.
    std::vector<std::vector<Char>> lines(1);
    for (const TextSpan& span : spans) {
        for (char32_t code : DecodeUtf8(span.text)) {
            if (code == U'\n') {
                lines.emplace_back();
                continue;
            }
            if (code == U'\r') {
                continue;
            }
            std::vector<Char>& line = lines.back();
            // Spaces are exempt, so a trailing one may pass maxWidth and still count in the line's
            // width. The line is measured again for each character tested, so cost grows with the
            // square of its length.
            if (style.maxWidth > 0.0f && !line.empty() && code != U' ' &&
                widthOf(line) + advance(line.back().code, code) > style.maxWidth) {
                // Break at the last space of the line; a single long word breaks where it overflows.
                auto space =
                    std::find_if(line.rbegin(), line.rend(), [](const Char& c) { return c.code == U' '; });
                std::vector<Char> next;
                if (space != line.rend()) {
                    // When the x of "the quick fox" overflows, the line becomes "the quick", the
                    // space is dropped and "fo" moves down, with x joining it below.
                    auto at = space.base();  // first char after the space
                    next.assign(at, line.end());
                    line.erase(at - 1, line.end());
                }
                // Adding a line can reallocate the vector and leave the line reference dangling,
                // so the code below goes through lines.back().
                lines.push_back(std::move(next));
            }
            // Also drops spaces after an explicit newline when wrapping is on; the very first line
            // keeps its leading spaces.
            if (code == U' ' && style.maxWidth > 0.0f && lines.back().empty() && lines.size() > 1) {
                continue;  // no leading space on a wrapped line
            }
            lines.back().push_back({code, span.colour});
        }
    }

    // Turns pixels back into canvas units: at a pixelScale of 2, a height of 80 becomes 40.
    const float lineHeight = atlas_->LineHeight(style.face, pixelSize) / (pixelSize / style.size);
    float widest = 0.0f;
    std::vector<float> widths;
    for (const auto& line : lines) {
        widths.push_back(widthOf(line));
        widest = std::max(widest, widths.back());
    }
    // Without a wrap width, lines align within the widest one: centred lines of 100 and 60 start
    // at 0 and 20.
    const float alignWidth = style.maxWidth > 0.0f ? style.maxWidth : widest;
    for (size_t l = 0; l < lines.size(); ++l) {
        float x = topLeft.x;
        if (style.align == TextAlign::Center) {
            x += (alignWidth - widths[l]) * 0.5f;
        } else if (style.align == TextAlign::Right) {
            x += alignWidth - widths[l];
        }
        const float y = topLeft.y + lineHeight * static_cast<float>(l);
        char32_t previous = 0;
        for (const Char& ch : lines[l]) {
            if (previous != 0) {
                // The plain advance cancels out, leaving just the kerning; the glyph's own advance
                // is added after it is placed.
                x += advance(previous, ch.code) - advance(0, ch.code);
            }
            const Glyph& glyph = atlas_->Resolve(style.face, ch.code, pixelSize);
            // Glyphs without ink, such as a space, move the pen but make no quad.
            if (out != nullptr && glyph.inkSize.x > 0.0f) {
                out->push_back(
                    {&glyph, {x + glyph.inkOffset.x * unit, y + glyph.inkOffset.y * unit}, ch.colour});
            }
            x += glyph.advance * unit;
            previous = ch.code;
        }
    }
    *size = {widest, lineHeight * static_cast<float>(lines.size())};
}

glm::vec2 Canvas2D::DrawText(glm::vec2 topLeft, std::span<const TextSpan> spans, const TextStyle& style) {
    std::vector<LaidGlyph> glyphs;
    glm::vec2 size{0.0f};
    Layout(topLeft, spans, style, &glyphs, &size);
    // This also covers a missing atlas, for which Layout returns no glyphs, so atlas_ can be
    // dereferenced below.
    if (glyphs.empty()) {
        return size;
    }
    // Must match the same two values in Layout, or glyph quads would not fit the positions it
    // worked out.
    const float pixelSize = style.size * std::max(pixelScale, 0.01f);
    const float unit = style.size / static_cast<float>(atlas_->AtlasSizeFor(pixelSize));
    auto emit = [&](glm::vec2 offset, const glm::vec4* overrideColour) {
        for (const LaidGlyph& laid : glyphs) {
            const glm::vec2 p = laid.topLeft + offset;
            const glm::vec2 s = laid.glyph->inkSize * unit;
            glm::vec4 colour = laid.colour;
            if (overrideColour != nullptr) {
                // The shadow takes its own colour but is scaled by the glyph's alpha, so a faded
                // span casts a fainter shadow.
                colour = {glm::vec3(*overrideColour), overrideColour->a * laid.colour.a};
            }
            const glm::vec4& uv = laid.glyph->uv;
            const Corner corners[4] = {{p, {uv.x, uv.y}, colour},
                                       {{p.x + s.x, p.y}, {uv.z, uv.y}, colour},
                                       {p + s, {uv.z, uv.w}, colour},
                                       {{p.x, p.y + s.y}, {uv.x, uv.w}, colour}};
            AddQuad(kAtlasTexture, corners, s * 0.5f, 0.0f, 0.0f, {});
        }
    };
    // Shadows for the whole run go first, so none falls on top of a neighbouring letter.
    if (style.shadowColour.a > 0.0f) {
        emit(style.shadowOffset, &style.shadowColour);
    }
    emit({0.0f, 0.0f}, nullptr);
    return size;
}

glm::vec2 Canvas2D::DrawText(glm::vec2 topLeft, std::string_view text, glm::vec4 colour,
                             const TextStyle& style) {
    const TextSpan span{text, colour};
    return DrawText(topLeft, std::span<const TextSpan>(&span, 1), style);
}

glm::vec2 Canvas2D::MeasureText(std::string_view text, const TextStyle& style) const {
    const TextSpan span{text, glm::vec4(1.0f)};
    glm::vec2 size{0.0f};
    Layout({0.0f, 0.0f}, std::span<const TextSpan>(&span, 1), style, nullptr, &size);
    return size;
}

void Canvas2D::PushTransform(const glm::mat3& affine) {
    // Each entry holds the full product of those beneath it, so AddQuad needs only the top one.
    // Multiplying on the right sends points through the newest transform first.
    transforms_.push_back(transforms_.empty() ? affine : transforms_.back() * affine);
}

void Canvas2D::PopTransform() {
    // An unmatched pop is ignored.
    if (!transforms_.empty()) {
        transforms_.pop_back();
    }
}

glm::mat3 Canvas2D::RotateScaleAbout(glm::vec2 pivot, float radians, glm::vec2 scale) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // translate(pivot) * rotate * scale * translate(-pivot), columns first
    const glm::mat3 toOrigin{1, 0, 0, 0, 1, 0, -pivot.x, -pivot.y, 1};
    const glm::mat3 scaled{scale.x, 0, 0, 0, scale.y, 0, 0, 0, 1};
    const glm::mat3 rotated{c, s, 0, -s, c, 0, 0, 0, 1};
    const glm::mat3 back{1, 0, 0, 0, 1, 0, pivot.x, pivot.y, 1};
    // Read from right to left. With pivot (10, 0), a quarter turn and scale 1, (12, 0) moves to
    // (2, 0), turns to (0, 2) and ends at (10, 2), which is clockwise on screen as y runs down.
    return back * rotated * scaled * toOrigin;
}

void Canvas2D::PushClip(const Rect& rect) {
    Rect clip = rect;
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        const float x0 = std::max(clip.x, outer.x);
        const float y0 = std::max(clip.y, outer.y);
        const float x1 = std::min(clip.x + clip.width, outer.x + outer.width);
        const float y1 = std::min(clip.y + clip.height, outer.y + outer.height);
        // An outer span of 0 to 100 and an inner one of 80 to 130 leave x 80, width 20. Rectangles
        // that don't meet give a zero size, not a negative one.
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Stored already intersected, so popping is enough to bring the outer clip back.
    clips_.push_back(clip);
}

void Canvas2D::PopClip() {
    if (!clips_.empty()) {
        clips_.pop_back();
    }
}

// Also drops clips and transforms left pushed, so they cannot leak into the next frame. alpha,
// visible, pixelScale, transform and the atlas keep their values.
void Canvas2D::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
    transforms_.clear();
}

}  // namespace Engine
