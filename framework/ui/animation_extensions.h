#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/tween_handle.h"
#include "engine/core/tween_sequence_handle.h"
#include "framework/ui/animation_base.h"

namespace Utilities::UI {

// Turns an animation asset into one timeline of the tween engine on an object and plays it.
class AnimationExtensions {
public:
    // Builds, starts and returns the timeline: each entry after an interval of its own delay, joined to the
    // element before it or appended after everything so far; the whole timeline waits the asset's delay
    // plus `delay`, loops as the asset says, runs on unscaled time when the asset says, and calls
    // onComplete at its end. The timeline ends quietly with the object. A null asset plays nothing and
    // returns an empty handle.
    static Engine::SequenceHandle AnimationPlay(Engine::Object& target, const AnimationBase* animation,
                                                std::function<void()> onComplete = {}, float delay = 0.0f);
    // The same without entry delays and never looping; at its end it deactivates the object, then calls
    // onComplete.
    static void Hide(Engine::Object& target, const AnimationBase* animation,
                     std::function<void()> onComplete = {}, float delay = 0.0f);
    // One entry as a tween on the object (started on its own unless placed in a sequence), or an empty
    // handle when the object lacks what the entry changes (a colour without a text, a move without a
    // rectangle).
    static Engine::TweenHandle HandleTween(Engine::Object& target, const AnimationBase::Animation& entry);

private:
    static Engine::SequenceHandle Build(Engine::Object& target, const AnimationBase& animation, bool hiding,
                                        float delay);
};

}  // namespace Utilities::UI
