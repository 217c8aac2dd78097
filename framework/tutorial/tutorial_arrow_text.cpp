#include "framework/tutorial/tutorial_arrow_text.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"

namespace Utilities::Tutorial {

void TutorialArrowText::Draw(Engine::Canvas2D& canvas, const Engine::UI::DrawItem& item) {
    const float z = glm::eulerAngles(Owner().Rotation()).z;
    if (z == 0.0f) {
        Text::Draw(canvas, item);
        return;
    }
    // The screen's y runs down, so a turn counter-clockwise in the world is negative there.
    const glm::vec2 centre{item.rect.x + item.rect.width * 0.5f, item.rect.y + item.rect.height * 0.5f};
    canvas.PushTransform(Engine::Canvas2D::RotateScaleAbout(centre, -z));
    Text::Draw(canvas, item);
    canvas.PopTransform();
}

}  // namespace Utilities::Tutorial
