#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/tween_sequence_handle.h"
#include "engine/ui/ui_event.h"
#include "framework/ui/animation_base.h"

namespace Utilities::UI {

// Plays an animation asset on its own object when it starts, then fires onComplete.
class AnimationPlay : public Engine::Component {
public:
    std::shared_ptr<const AnimationBase> anim;
    Engine::UI::UIEvent<> onComplete;

    const Engine::SequenceHandle& Timeline() const { return timeline; }

    // fields: "anim" (the animation asset's name)
    void Deserialize(const nlohmann::json& fields) override;
    void Start() override;

private:
    Engine::SequenceHandle timeline;
};

// Registers "AnimationPlay" with the component registry and lets animators (engine/ui) play animation
// assets by name.
void RegisterAnimationComponents();

}  // namespace Utilities::UI
