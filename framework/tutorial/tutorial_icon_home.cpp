/*
 * Places a picture relative to a remembered home, which is recorded on the picture itself at the
 * first move.
 */
#include "framework/tutorial/tutorial_icon_home.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace Utilities::Tutorial {

void TutorialIconHome::MoveFromHome(Engine::Object& picture, glm::vec2 offset, bool resize,
                                    glm::vec2 newSize) {
    Engine::UI::RectTransform* rect = Engine::UI::RectOf(picture);
    if (rect == nullptr) {
        return;
    }
    // Recorded before the first change, so offsets don't add up: from home 10, offsets 5 and then
    // 3 give 15 and then 13, not 18.
    auto* home = picture.GetComponent<TutorialIconHome>();
    if (home == nullptr) {
        home = &picture.AddComponent<TutorialIconHome>();
        home->position = rect->AnchoredPosition();
        home->size = rect->sizeDelta;
    }
    rect->SetAnchoredPosition(home->position + offset);
    rect->sizeDelta = resize ? newSize : home->size;
}

}  // namespace Utilities::Tutorial
