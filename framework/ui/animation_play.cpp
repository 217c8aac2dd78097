/*
 * Connects animation assets to the component system: a component that plays its asset on Start,
 * and a clip player that lets animators start assets by name, both through AnimationExtensions.
 */
#include "framework/ui/animation_play.h"

#include "engine/assets/component_registry.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/animator.h"
#include "engine/ui/ui_fields.h"
#include "framework/ui/animation_extensions.h"

namespace Utilities::UI {

void AnimationPlay::Deserialize(const nlohmann::json& fields) {
    std::string name;
    Engine::UI::Fields::Read(fields, "AnimationPlay", "anim", name);
    // An empty name leaves `anim` as it was; any other name replaces it with whatever Find
    // returns, which may be null.
    if (!name.empty()) {
        anim = AnimationBase::Find(name);
    }
}

void AnimationPlay::Start() {
    // Without an asset nothing plays and onComplete does not fire.
    if (!anim) {
        return;
    }
    // The callback goes through a Ref because the component may be gone when the timeline ends.
    // The asset itself is held by `anim`.
    Engine::Ref<AnimationPlay> self(this);
    timeline = AnimationExtensions::AnimationPlay(
        Owner(), anim.get(),
        [self] {
            if (AnimationPlay* p = self.Get()) {
                p->onComplete.Invoke();
            }
        },
        0.0f);
}

void RegisterAnimationComponents() {
    Engine::ComponentRegistry::Register<AnimationPlay>("AnimationPlay");
    Engine::UI::Animator::SetClipPlayer([](Engine::Object& target, const std::string& clip,
                                           std::function<void()> onComplete) -> Engine::TweenHandle {
        const auto animation = AnimationBase::Find(clip);
        // An unknown clip gives an empty handle, and the animator's onComplete is not called.
        if (!animation) {
            return {};
        }
        // The timeline holds no reference to the asset; keep it alive for as long as it runs.
        return AnimationExtensions::AnimationPlay(target, animation.get(),
                                                  [animation, done = std::move(onComplete)] {
                                                      if (done) {
                                                          done();
                                                      }
                                                  });
    });
}

}  // namespace Utilities::UI
