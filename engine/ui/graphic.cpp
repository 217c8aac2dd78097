/*
 * Gives drawable components their rectangle, their final colour and their JSON loading.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fields.h"

namespace Engine::UI {

RectTransform* Graphic::GetRectTransform() const {
    return RectOf(Owner());
}

glm::vec4 Graphic::DrawColour(float alpha) const {
    // Alphas multiply too: colour 0.8, tint 0.5 and group alpha 0.5 give 0.2.
    glm::vec4 c = color * tint;
    c.a *= alpha;
    return c;
}

void Graphic::Deserialize(const nlohmann::json& fields) {
    Fields::ReadColour(fields, "Graphic", "color", color);
    Fields::Read(fields, "Graphic", "raycastTarget", raycastTarget);
}

void Graphic::Awake() {
    // A rectangle already on the object is kept.
    if (RectOf(Owner()) == nullptr) {
        Owner().AddComponent<RectTransform>();
    }
}

}  // namespace Engine::UI
