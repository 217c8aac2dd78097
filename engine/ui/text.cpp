/*
 * Draws, measures and loads a UI text. Draw splits the string into coloured runs, measures the
 * tag-free version to place the block in its rectangle, then hands the runs to the canvas; a
 * caret, when set, goes first through DrawCaret. PreferredSize works without a canvas to draw on:
 * it measures with the shared atlas pointer left by SetMeasuringAtlas, or estimates when there is
 * no built atlas.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/utf8.h"

#include "engine/ui/ui_fields.h"

namespace Engine::UI {

void ReadTextAnchor(const nlohmann::json& fields, std::string_view control, std::string_view key,
                    TextAnchor& value) {
    // Keep this order the same as the enum's, because ReadEnum also accepts an index into the
    // table: 4 gives MiddleCenter.
    Fields::ReadEnum(fields, control, key, value,
                     {{"UpperLeft", TextAnchor::UpperLeft},
                      {"UpperCenter", TextAnchor::UpperCenter},
                      {"UpperRight", TextAnchor::UpperRight},
                      {"MiddleLeft", TextAnchor::MiddleLeft},
                      {"MiddleCenter", TextAnchor::MiddleCenter},
                      {"MiddleRight", TextAnchor::MiddleRight},
                      {"LowerLeft", TextAnchor::LowerLeft},
                      {"LowerCenter", TextAnchor::LowerCenter},
                      {"LowerRight", TextAnchor::LowerRight}});
}

Text::Text() {
    color = {0.196f, 0.196f, 0.196f, 1.0f};
    raycastTarget = false;
}

std::vector<RichTextRun> Text::Runs() const {
    if (!richText) {
        return {{text, color}};
    }
    return ParseRichText(text, color);
}

std::string Text::PlainText() const {
    return richText ? StripRichText(text) : text;
}

namespace {

// UTF-8 bytes of the first `count` code points.
std::size_t PrefixBytes(std::string_view text, int count) {
    std::size_t i = 0;
    // Each pass steps over one lead byte and its continuation bytes (10xxxxxx). In "éa" a count of
    // 1 gives 2 bytes, as é takes two. A count past the end stops at text.size(), and zero or less
    // gives 0.
    for (int seen = 0; i < text.size() && seen < count; ++seen) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
            ++i;
        }
    }
    return i;
}

}  // namespace

void Text::Draw(Canvas2D& canvas, const DrawItem& item) {
    if (fontSize <= 0.0f) {
        return;
    }
    // This comes before the empty check so that an empty field still shows its caret.
    if (caretPosition >= 0) {
        DrawCaret(canvas, item);
    }
    if (text.empty()) {
        return;
    }
    const std::vector<RichTextRun> runs = Runs();
    std::vector<TextSpan> spans;
    spans.reserve(runs.size());
    for (const RichTextRun& run : runs) {
        // The tint scales tag colours as well as the base colour; item.alpha then fades only the
        // alpha channel.
        glm::vec4 c = run.colour * tint;
        c.a *= item.alpha;
        spans.push_back({run.text, c});
    }
    // The enum runs row by row, three anchors to a row: MiddleRight is 5, so column 2 and row 1.
    // Reordering the enum would break this here and in DrawCaret.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    TextStyle style;
    style.face = bold ? FontFace::Bold : FontFace::Regular;
    style.size = fontSize * item.pixelScale;
    style.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    style.maxWidth = wrap ? item.rect.width : 0.0f;
    style.shadowColour = shadowColor * glm::vec4(1.0f, 1.0f, 1.0f, item.alpha);
    style.shadowOffset = shadowOffset * item.pixelScale;
    // Measured without tags, since they are not drawn and must take no width.
    const glm::vec2 size = canvas.MeasureText(PlainText(), style);
    glm::vec2 topLeft{item.rect.x, item.rect.y};
    if (!wrap) {
        // Column 0, 1 or 2 shifts by none, half or all of the spare width: a text 80 wide in a
        // rectangle of 200 moves by 0, 60 or 120. A text wider than the rectangle gets a negative
        // shift, so a centred one overhangs both sides equally.
        topLeft.x += (item.rect.width - size.x) * 0.5f * static_cast<float>(column);
    }
    topLeft.y += (item.rect.height - size.y) * 0.5f * static_cast<float>(row);
    canvas.DrawText(topLeft, spans, style);
}

namespace {
// Borrowed, not owned: the atlas must stay alive until another pointer or null replaces it.
const GlyphAtlas* measuringAtlas = nullptr;
}

void Text::SetMeasuringAtlas(const GlyphAtlas* atlas) {
    measuringAtlas = atlas;
}

glm::vec2 Text::PreferredSize(float maxWidth) const {
    const std::string plain = PlainText();
    if (measuringAtlas != nullptr && measuringAtlas->IsBuilt()) {
        TextStyle style;
        style.face = bold ? FontFace::Bold : FontFace::Regular;
        // No pixelScale here, unlike in Draw, so the result stays in canvas units.
        style.size = fontSize;
        style.maxWidth = wrap ? maxWidth : 0.0f;
        return Canvas2D(measuringAtlas).MeasureText(plain, style);
    }
    // Estimate: count code points per line (UTF-8 continuation bytes do not start one).
    float widest = 0.0f;
    int lines = 0;
    float run = 0.0f;
    const float advance = fontSize * 0.5f;
    auto endLine = [&] {
        float width = run * advance;
        // With fontSize 20 the advance is 10, so 30 characters are 300 wide; a maxWidth of 120
        // makes that ceil(2.5) = 3 lines, each counted as 120 wide.
        if (wrap && maxWidth > 0.0f && width > maxWidth) {
            lines += static_cast<int>(std::ceil(width / maxWidth));
            width = maxWidth;
        } else {
            ++lines;
        }
        widest = std::max(widest, width);
        run = 0.0f;
    };
    for (const char c : plain) {
        if (c == '\n') {
            endLine();
        } else if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) {
            run += 1.0f;
        }
    }
    // The last line has no newline to close it. An empty text therefore still takes one line of
    // height.
    endLine();
    return {widest, static_cast<float>(lines) * fontSize};
}

void Text::DrawCaret(Canvas2D& canvas, const DrawItem& item) const {
    // On for about half a second, off for as long, from the real clock.
    if (std::fmod(Time::UnscaledTime(), 1.06) >= 0.53) {
        return;
    }
    const std::string plain = PlainText();
    TextStyle style;
    style.face = bold ? FontFace::Bold : FontFace::Regular;
    style.size = fontSize * item.pixelScale;
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    const float lineWidth = canvas.MeasureText(plain, style).x;
    const float before =
        canvas.MeasureText(std::string_view(plain).substr(0, PrefixBytes(plain, caretPosition)), style).x;
    const float height = style.size * 1.15f;
    // The aligned start of the text plus the width of what stands before the caret.
    const float x = item.rect.x + (item.rect.width - lineWidth) * 0.5f * static_cast<float>(column) + before;
    const float y = item.rect.y + (item.rect.height - height) * 0.5f * static_cast<float>(row);
    glm::vec4 c = caretColor * tint;
    c.a *= item.alpha;
    // The width grows with the font but stays at least 2: at size 20 the 6% would be only 1.2.
    canvas.DrawRect({x, y, std::max(2.0f, 0.06f * style.size), height}, c);
}

void Text::Deserialize(const nlohmann::json& fields) {
    Graphic::Deserialize(fields);
    Fields::Read(fields, "Text", "text", text);
    Fields::Read(fields, "Text", "fontSize", fontSize);
    // A number works too, by table position: 0 is Normal and 1 is Bold.
    Fields::ReadEnum(fields, "Text", "fontStyle", bold, {{"Normal", false}, {"Bold", true}});
    ReadTextAnchor(fields, "Text", "alignment", alignment);
    Fields::Read(fields, "Text", "richText", richText);
    Fields::Read(fields, "Text", "wrap", wrap);
    Fields::ReadColour(fields, "Text", "shadowColor", shadowColor);
    Fields::Read(fields, "Text", "shadowOffset", shadowOffset);
}

}  // namespace Engine::UI
