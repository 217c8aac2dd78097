/*
 * Resizes the owner's rectangle, axis by axis, to the preferred size of the layout group beside
 * it, and loads the two fit modes from JSON.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fields.h"

namespace Engine::UI {

void ContentSizeFitter::Fit() {
    RectTransform* rect = RectOf(Owner());
    const LayoutGroup* group = Owner().GetComponent<LayoutGroup>();
    if (rect == nullptr || group == nullptr) {
        return;
    }
    // Read once, before either axis changes, so a new width does not alter the height applied in
    // this call.
    const glm::vec2 wanted = group->PreferredSize();
    if (horizontalFit == FitMode::PreferredSize) {
        rect->SetSizeWithCurrentAnchors(0, wanted.x);
    }
    if (verticalFit == FitMode::PreferredSize) {
        rect->SetSizeWithCurrentAnchors(1, wanted.y);
    }
}

void ContentSizeFitter::Deserialize(const nlohmann::json& fields) {
    Fields::ReadEnum(fields, "ContentSizeFitter", "horizontalFit", horizontalFit,
                     {{"Unconstrained", FitMode::Unconstrained}, {"PreferredSize", FitMode::PreferredSize}});
    Fields::ReadEnum(fields, "ContentSizeFitter", "verticalFit", verticalFit,
                     {{"Unconstrained", FitMode::Unconstrained}, {"PreferredSize", FitMode::PreferredSize}});
}

}  // namespace Engine::UI
