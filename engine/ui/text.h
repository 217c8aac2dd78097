#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace Engine::UI {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Reads a TextAnchor by its name ("UpperLeft" ... "LowerRight") from `fields[key]`; a bad value is logged
// with the control's name and leaves `value` as it was.
void ReadTextAnchor(const nlohmann::json& fields, std::string_view control, std::string_view key,
                    TextAnchor& value);

// A text in its rectangle: size, colour, face, alignment, wrapping at the rectangle's width, and the colour
// tag of rich text. Text is not a raycast target unless asked, so labels never swallow their button's clicks.
class Text : public Graphic {
public:
    Text();

    std::string text;
    // Canvas units per line.
    float fontSize = 36.0f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    // Wrap at the rectangle's width; otherwise lines run past it.
    bool wrap = true;
    // A copy drawn under the text when its alpha is above 0 (offset in canvas units, y down the screen).
    glm::vec4 shadowColor{0.0f};
    glm::vec2 shadowOffset{0.0f, 3.0f};

    // A blinking caret before this character (code points of the plain text); -1 shows none. Input fields
    // set it while they have the keyboard.
    int caretPosition = -1;
    glm::vec4 caretColor{0.196f, 0.196f, 0.196f, 1.0f};

    void SetText(std::string value) { text = std::move(value); }
    // The colour runs drawn (one run when rich text is off).
    std::vector<RichTextRun> Runs() const;
    // What a player reads: the text without its tags.
    std::string PlainText() const;
    // The size the text takes in canvas units, wrapped at `maxWidth` when wrapping (0 = one run per line).
    // Measured with the atlas the renderer gave; without one (no renderer) estimated at half an em per
    // character and one line of fontSize per line.
    glm::vec2 PreferredSize(float maxWidth = 0.0f) const;
    // The atlas PreferredSize measures with: the last screen drawn's (UISystem::Draw); Reset forgets it.
    static void SetMeasuringAtlas(const GlyphAtlas* atlas);

    void Draw(Canvas2D& canvas, const DrawItem& item) override;
    // fields: Graphic's, "text", "fontSize", "fontStyle" ("Normal"/"Bold"), "alignment" (TextAnchor names),
    // "richText", "wrap", "shadowColor", "shadowOffset"
    void Deserialize(const nlohmann::json& fields) override;

private:
    void DrawCaret(Canvas2D& canvas, const DrawItem& item) const;
};

}  // namespace Engine::UI
