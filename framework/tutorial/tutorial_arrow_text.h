#pragma once

#include "engine/ui/text.h"

namespace Utilities::Tutorial {

// The arrow's glyph, drawn turned by its object's rotation (plain UI graphics are drawn upright), so one
// upward arrow serves every placement.
class TutorialArrowText : public Engine::UI::Text {
public:
    void Draw(Engine::Canvas2D& canvas, const Engine::UI::DrawItem& item) override;
};

}  // namespace Utilities::Tutorial
