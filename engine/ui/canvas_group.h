#pragma once

#include "engine/core/component.h"

namespace Engine::UI {

// Transparency and input switches for a whole subtree. Nested groups multiply their alphas and combine
// their switches, unless a group ignores the ones above it.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    // Controls below accept input.
    bool interactable = true;
    // Graphics below can be hit by the pointer (false lets clicks through to what lies under).
    bool blocksRaycasts = true;
    // Start afresh here: groups above do not apply to this subtree.
    bool ignoreParentGroups = false;

    // What the groups on the object and its ancestors give together.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const Object& object);

    // fields: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"
    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace Engine::UI
