/*
 * Works out the combined transparency and input state for an object by walking from it towards the
 * root, and loads a group's own settings from JSON.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/ui_fields.h"

namespace Engine::UI {

CanvasGroup::Effect CanvasGroup::EffectOn(const Object& object) {
    Effect effect;
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        bool stop = false;
        for (const auto& component : o->Components()) {  // no list built: this runs per control per frame
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group == nullptr || group->IsDestroying() || !group->Enabled()) {
                continue;
            }
            // Each factor is held to 0..1, so a group at 2.0 cannot undo a parent's fade; 0.5
            // inside 0.5 gives 0.25.
            effect.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // Tested after the component loop, so other groups on the same object still count.
        if (stop) {
            break;
        }
    }
    return effect;
}

void CanvasGroup::Deserialize(const nlohmann::json& fields) {
    Fields::Read(fields, "CanvasGroup", "alpha", alpha);
    Fields::Read(fields, "CanvasGroup", "interactable", interactable);
    Fields::Read(fields, "CanvasGroup", "blocksRaycasts", blocksRaycasts);
    Fields::Read(fields, "CanvasGroup", "ignoreParentGroups", ignoreParentGroups);
}

}  // namespace Engine::UI
