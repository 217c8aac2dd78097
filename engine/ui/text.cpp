#include "engine/ui/text.h"

#include "engine/ui/ui_fields.h"

namespace Engine::UI {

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

void Text::Draw(Canvas2D& canvas, const DrawItem& item) {
    if (text.empty() || fontSize <= 0.0f) {
        return;
    }
    const std::vector<RichTextRun> runs = Runs();
    std::vector<TextSpan> spans;
    spans.reserve(runs.size());
    for (const RichTextRun& run : runs) {
        glm::vec4 c = run.colour * tint;
        c.a *= item.alpha;
        spans.push_back({run.text, c});
    }
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    TextStyle style;
    style.face = bold ? FontFace::Bold : FontFace::Regular;
    style.size = fontSize * item.pixelScale;
    style.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    style.maxWidth = wrap ? item.rect.width : 0.0f;
    const glm::vec2 size = canvas.MeasureText(PlainText(), style);
    glm::vec2 topLeft{item.rect.x, item.rect.y};
    if (!wrap) {
        topLeft.x += (item.rect.width - size.x) * 0.5f * static_cast<float>(column);
    }
    topLeft.y += (item.rect.height - size.y) * 0.5f * static_cast<float>(row);
    canvas.DrawText(topLeft, spans, style);
}

void Text::Deserialize(const nlohmann::json& fields) {
    Graphic::Deserialize(fields);
    Fields::Read(fields, "Text", "text", text);
    Fields::Read(fields, "Text", "fontSize", fontSize);
    Fields::ReadEnum(fields, "Text", "fontStyle", bold, {{"Normal", false}, {"Bold", true}});
    Fields::ReadEnum(fields, "Text", "alignment", alignment,
                     {{"UpperLeft", TextAnchor::UpperLeft},
                      {"UpperCenter", TextAnchor::UpperCenter},
                      {"UpperRight", TextAnchor::UpperRight},
                      {"MiddleLeft", TextAnchor::MiddleLeft},
                      {"MiddleCenter", TextAnchor::MiddleCenter},
                      {"MiddleRight", TextAnchor::MiddleRight},
                      {"LowerLeft", TextAnchor::LowerLeft},
                      {"LowerCenter", TextAnchor::LowerCenter},
                      {"LowerRight", TextAnchor::LowerRight}});
    Fields::Read(fields, "Text", "richText", richText);
    Fields::Read(fields, "Text", "wrap", wrap);
}

}  // namespace Engine::UI
