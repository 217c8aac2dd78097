/*
 * Builds timelines for the tween engine out of animation assets, one tween per entry.
 * AnimationPlay and Hide both go through Build, which hands the entries to HandleTween; that picks
 * the helper for the entry's type, ties the tween to the object's life token and sets its ease.
 * The helpers write an enabled start value at once and return a tween over a getter and a setter,
 * or an empty handle when the entry does not apply to the object. Getters and setters hold a Ref
 * and test it on every call, since a tick may find the object gone.
 */
#include "framework/ui/animation_extensions.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/logger.h"
#include "engine/core/ref.h"
#include "engine/core/tweens.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/animation_start_position.h"

namespace Utilities::UI {

using Engine::Object;
using Engine::Ref;
using Engine::TweenHandle;

namespace {

TweenHandle Fade(Object& target, const AnimationBase::Animation& entry) {
    if (target.GetComponent<Engine::MeshRenderer>() != nullptr) {
        // Meshes are drawn opaque with materials shared by name, so there is no alpha of this object's
        // own to fade; say so rather than fade a group nothing draws through.
        Engine::Logger::Warning("Fade on \"" + target.name + "\": a mesh cannot fade; the entry is skipped");
        return {};
    }
    auto* group = target.GetComponent<Engine::UI::CanvasGroup>();
    // The group is added on first use and nothing here removes it again, so later fades find the
    // same one.
    if (group == nullptr) {
        group = &target.AddComponent<Engine::UI::CanvasGroup>();
    }
    if (entry.enableFrom) {
        group->alpha = entry.fadeFrom;
    }
    Ref<Engine::UI::CanvasGroup> ref(group);
    // No start value is passed: the tween can learn it only through the getter, which is why
    // fadeFrom is written to the group before the tween is made.
    return Engine::Tweens::Default().To<float>([ref] { return ref ? ref->alpha : 0.0f; },
                                               [ref](float a) {
                                                   if (ref) {
                                                       ref->alpha = a;
                                                   }
                                               },
                                               entry.fadeTo, entry.duration);
}

// Scale sits on the object itself, so there is no component to look for and no early exit with an
// empty handle, unlike Fade, Move and Colour.
TweenHandle Scale(Object& target, const AnimationBase::Animation& entry) {
    if (entry.enableFrom) {
        target.localScale = entry.scaleFrom;
    }
    Ref<Object> ref(target);
    TweenHandle tween =
        Engine::Tweens::Default().To<glm::vec3>([ref] { return ref ? ref->localScale : glm::vec3(1.0f); },
                                                [ref](glm::vec3 s) {
                                                    if (ref) {
                                                        ref->localScale = s;
                                                    }
                                                },
                                                entry.scaleTo, entry.duration);
    tween.SetRelative(entry.relative);
    return tween;
}

TweenHandle Move(Object& target, const AnimationBase::Animation& entry) {
    auto* rect = target.GetComponent<Engine::UI::RectTransform>();
    const AnimationStartPosition* panel = nullptr;
    // AnimationStartPosition is a plain interface and not a component type, so it is found by a
    // dynamic_cast over the component list. A component already being destroyed is passed over,
    // and the first match ends the search.
    for (const auto& component : target.Components()) {
        if (auto* p = dynamic_cast<const AnimationStartPosition*>(component.get());
            p && !component->IsDestroying()) {
            panel = p;
            break;
        }
    }
    if (rect == nullptr) {
        return {};  // nothing to move on a screen
    }
    if (entry.enableFrom) {
        // With a panel, a relative start counts from the recorded position and not from where an
        // earlier animation left the rectangle: StartPos (0, 100, 0) and moveFrom (0, -50, 0) give
        // (0, 50, 0) on every play.
        if (panel != nullptr) {
            rect->SetAnchoredPosition3D(entry.relative ? panel->StartPos() + entry.moveFrom : entry.moveFrom);
        } else {
            // Without a recorded position the base is wherever the rectangle is now, and the z of
            // moveFrom is dropped: at (10, 20), a relative moveFrom of (5, 0, 9) gives (15, 20).
            const glm::vec2 from(entry.moveFrom);
            rect->SetAnchoredPosition(entry.relative ? rect->AnchoredPosition() + from : from);
        }
    }
    Ref<Object> ref(target);
    TweenHandle tween;
    // moveTo is read in the space chosen here: relative to the parent when moveLocal is set, world
    // space otherwise. The start value above is in anchored coordinates in both cases.
    if (entry.moveLocal) {
        tween = Engine::Tweens::Default().To<glm::vec3>(
            [ref] { return ref ? ref->localPosition : glm::vec3(0.0f); },
            [ref](glm::vec3 p) {
                if (ref) {
                    ref->localPosition = p;
                }
            },
            entry.moveTo, entry.duration);
    } else {
        tween =
            Engine::Tweens::Default().To<glm::vec3>([ref] { return ref ? ref->Position() : glm::vec3(0.0f); },
                                                    [ref](glm::vec3 p) {
                                                        if (ref) {
                                                            ref->SetPosition(p);
                                                        }
                                                    },
                                                    entry.moveTo, entry.duration);
    }
    tween.SetRelative(entry.relative);
    return tween;
}

TweenHandle Rotate(Object& target, const AnimationBase::Animation& entry) {
    if (entry.enableFrom) {
        // The asset gives angles in degrees while glm builds a quaternion from radians, so 90 goes
        // in as about 1.571.
        target.SetRotation(glm::quat(glm::radians(entry.rotateFrom)));
    }
    Ref<Object> ref(target);
    TweenHandle tween;
    if (entry.rotateLocal) {
        tween = Engine::Tweens::Default().ToEuler(
            [ref] { return ref ? ref->LocalEulerAngles() : glm::vec3(0.0f); },
            [ref](glm::vec3 e) {
                if (ref) {
                    ref->SetLocalEulerAngles(e);
                }
            },
            entry.rotateTo, entry.duration, entry.rotateMode);
    } else {
        // The world rotation is a quaternion, so the getter turns it into Euler degrees and the
        // setter turns them back. The angles read need not be the ones last set: glm keeps the
        // middle angle within -90 to 90, so a turn of 120 about y alone can come back as 180, 60,
        // 180.
        tween = Engine::Tweens::Default().ToEuler(
            [ref] { return ref ? glm::degrees(glm::eulerAngles(ref->Rotation())) : glm::vec3(0.0f); },
            [ref](glm::vec3 e) {
                if (ref) {
                    ref->SetRotation(glm::quat(glm::radians(e)));
                }
            },
            entry.rotateTo, entry.duration, entry.rotateMode);
    }
    tween.SetRelative(entry.relative);
    return tween;
}

TweenHandle Colour(Object& target, const AnimationBase::Animation& entry) {
    auto* text = target.GetComponent<Engine::UI::Text>();
    if (text == nullptr) {
        return {};
    }
    if (entry.enableFrom) {
        text->color = entry.colorFrom;
    }
    Ref<Engine::UI::Text> ref(text);
    // All four channels run together, so the alpha in colorTo fades the text by itself, apart from
    // the group alpha that Fade drives.
    return Engine::Tweens::Default().To<glm::vec4>([ref] { return ref ? ref->color : glm::vec4(0.0f); },
                                                   [ref](glm::vec4 c) {
                                                       if (ref) {
                                                           ref->color = c;
                                                       }
                                                   },
                                                   entry.colorTo, entry.duration);
}

}  // namespace

TweenHandle AnimationExtensions::HandleTween(Object& target, const AnimationBase::Animation& entry) {
    TweenHandle tween;
    switch (entry.animationType) {
        case UIAnimationType::Fade:
            tween = Fade(target, entry);
            break;
        case UIAnimationType::Scale:
            tween = Scale(target, entry);
            break;
        case UIAnimationType::Move:
            tween = Move(target, entry);
            break;
        case UIAnimationType::Rotate:
            tween = Rotate(target, entry);
            break;
        case UIAnimationType::Color:
            tween = Colour(target, entry);
            break;
    }
    // An empty handle, from a helper or from a type the switch does not list, leaves before the
    // setters below; Build then skips the entry.
    if (!tween) {
        return tween;
    }
    // Set on the tween as well as on the sequence in Build, because a caller may run this tween on
    // its own.
    tween.SetTarget(target.LifeToken(), &target);
    if (entry.animationEaseType == UIAnimationEaseType::AnimationCurve) {
        tween.SetEase(entry.curve);
    } else {
        tween.SetEase(entry.ease);
    }
    return tween;
}

Engine::SequenceHandle AnimationExtensions::Build(Object& target, const AnimationBase& animation, bool hiding,
                                                  float delay) {
    Engine::SequenceHandle sequence = Engine::Tweens::Default().NewSequence();
    for (const AnimationBase::Animation& entry : animation.animations) {
        // The interval goes in before it is known whether the entry gives a tween, so a skipped
        // entry still holds the timeline for its delay.
        if (!hiding && entry.delay > 0.0f) {
            sequence.AppendInterval(entry.delay);
        }
        // This writes the entry's start value while the timeline is being built, so the object
        // already stands at its start values during every delay that follows.
        TweenHandle tween = HandleTween(target, entry);
        if (!tween) {
            continue;
        }
        if (entry.join) {
            sequence.Join(tween);
        } else {
            sequence.Append(tween);
        }
    }
    // The two delays add up: 0.5 in the asset and 0.25 from the caller make the whole timeline
    // wait 0.75.
    if (delay > 0.0f || animation.delay > 0.0f) {
        sequence.SetDelay(animation.delay + delay);
    }
    // Hiding never loops, because an endless timeline would not reach the callback that
    // deactivates the object. The duration is tested after the loop above, once all entries are
    // in.
    if (!hiding && animation.loop) {
        if (sequence.Duration() > 0.0f) {
            sequence.SetLoops(animation.loopCount, animation.loopType);
        } else {
            Engine::Logger::Warning("Animation on \"" + target.name +
                                    "\": a looping timeline of no length plays once");
        }
    }
    sequence.SetUpdate(animation.unscaledTime);
    sequence.SetTarget(target.LifeToken(), &target);
    return sequence;
}

Engine::SequenceHandle AnimationExtensions::AnimationPlay(Object& target, const AnimationBase* animation,
                                                          std::function<void()> onComplete, float delay) {
    // onComplete is not called in this case, so a caller that waits for it has to check the asset
    // first, as UIBase does.
    if (animation == nullptr) {
        Engine::Logger::Warning("AnimationPlay on \"" + target.name + "\": no animation given");
        return {};
    }
    Engine::SequenceHandle sequence = Build(target, *animation, false, delay);
    if (onComplete) {
        sequence.OnComplete(std::move(onComplete));
    }
    return sequence;
}

void AnimationExtensions::Hide(Object& target, const AnimationBase* animation,
                               std::function<void()> onComplete, float delay) {
    if (animation == nullptr) {
        Engine::Logger::Warning("Hide on \"" + target.name + "\": no animation given");
        return;
    }
    Engine::SequenceHandle sequence = Build(target, *animation, true, delay);
    Ref<Object> ref(target);
    // Deactivation comes before the caller's callback, so `done` finds the object already
    // inactive. The callback runs even if the object no longer exists.
    sequence.OnComplete([ref, done = std::move(onComplete)] {
        if (Object* o = ref.Get()) {
            o->SetActive(false);
        }
        if (done) {
            done();
        }
    });
}

}  // namespace Utilities::UI
