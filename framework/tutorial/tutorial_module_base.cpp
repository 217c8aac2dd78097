/*
 * Places, sizes and animates the instance of a tutorial module and finds the target it points at.
 * Deserialize fills the settings, ResolveTarget turns the path into an object, and a derived Show
 * then hands its instance to CalculateTransform and PlayAnimations. That order matters, because
 * the float effect starts from the placed position. Sizes are rounded to whole pixels of the
 * module's canvas, so SetCanvas comes before placing. PlacementOffset and FloatTarget hold the
 * plain geometry and use no state.
 */
#include "framework/tutorial/tutorial_module_base.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/object_tweens.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/object_path.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"
#include "engine/ui/ui_system.h"
#include "framework/tutorial/tutorial_lifted_target.h"
#include "framework/ui/animation_extensions.h"

namespace Utilities::Tutorial {

namespace Fields = Engine::UI::Fields;
using Engine::UI::RectTransform;

namespace {

// Canvas units per pixel for the module's canvas (its root canvas's scale).
float PixelsPerUnit(const Engine::UI::Canvas* canvas) {
    if (canvas == nullptr) {
        return 1.0f;
    }
    const float scale = canvas->RootCanvas().Owner().localScale.x;
    // A scale of zero would make WholePixels divide by zero, so 1 is used for anything not
    // positive.
    return scale > 0.0f ? scale : 1.0f;
}

// Rounds in pixels and returns to canvas units: 100.3 at a scale of 2 is 200.6 pixels, rounds to
// 201 and comes back as 100.5.
glm::vec2 WholePixels(glm::vec2 size, float pixelsPerUnit) {
    return glm::round(size * pixelsPerUnit) / pixelsPerUnit;
}

}  // namespace

void TutorialFx::Deserialize(const nlohmann::json& fields, std::string_view where) {
    Fields::Read(fields, where, "fadeInEffect", fadeInEffect);
    Fields::Read(fields, where, "fadeInTime", fadeInTime);
    Fields::Read(fields, where, "floatEffect", floatEffect);
    Fields::Read(fields, where, "floatTime", floatTime);
    Fields::Read(fields, where, "floatRange", floatRange);
    Fields::Read(fields, where, "scaleEffect", scaleEffect);
    Fields::Read(fields, where, "scaleTime", scaleTime);
    Fields::Read(fields, where, "scaleAmount", scaleAmount);
    Fields::Read(fields, where, "customEffect", customEffect);
    std::string animation;
    Fields::Read(fields, where, "customAnimation", animation);
    // An empty name keeps the animation already held. A name that is not found leaves
    // customAnimation null, and with customEffect on, PlayAnimations then plays nothing.
    if (!animation.empty()) {
        customAnimation = UI::AnimationBase::Find(animation);
        if (!customAnimation) {
            Engine::Logger::Warning(std::string(where) + ": animation \"" + animation + "\" not found");
        }
    }
}

void TutorialModuleBase::Deserialize(const nlohmann::json& fields, std::string_view where) {
    Fields::ReadEnum(fields, where, "positionMode", positionMode,
                     {{"TransformBased", PositionMode::TransformBased}, {"Manual", PositionMode::Manual}});
    Fields::Read(fields, where, "customPosition", customPosition);
    Fields::Read(fields, where, "target", targetPath);
    Fields::ReadEnum(fields, where, "placementType", placementType,
                     {{"Center", PlacementType::Center},
                      {"Top", PlacementType::Top},
                      {"Bottom", PlacementType::Bottom},
                      {"Left", PlacementType::Left},
                      {"Right", PlacementType::Right},
                      {"TopLeft", PlacementType::TopLeft},
                      {"TopRight", PlacementType::TopRight},
                      {"BottomLeft", PlacementType::BottomLeft},
                      {"BottomRight", PlacementType::BottomRight}});
    Fields::Read(fields, where, "positionOffset", positionOffset);
    Fields::Read(fields, where, "overrideSize", overrideSize);
    Fields::Read(fields, where, "customSize", customSize);
    if (auto it = fields.find("effect"); it != fields.end() && it->is_object()) {
        effect.Deserialize(*it, where);
    }
    Fields::Read(fields, where, "forceSizeCheck", forceSizeCheck);
}

Engine::Object* TutorialModuleBase::FindInScenes(std::string_view path) {
    // Without a slash, rootName is the whole path. "MenuCanvas/PlayButton" splits into the root
    // "MenuCanvas" and the rest "PlayButton".
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        for (Engine::Object* root : scene->RootObjects()) {
            if (root->name != rootName || root->IsDestroying()) {
                continue;
            }
            if (slash == std::string_view::npos) {
                return root;
            }
            // A root of the right name that lacks the descendant does not end the search, since
            // another root may carry the same name.
            if (Engine::Object* found = Engine::UI::FindByPath(*root, path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

bool TutorialModuleBase::ResolveTarget() {
    // Looked up again on each call, so an old target is replaced, or cleared when the path finds
    // nothing. An empty path counts as success and keeps the target already set.
    if (!targetPath.empty()) {
        target = FindInScenes(targetPath);
    }
    return !targetPath.empty() ? static_cast<bool>(target) : true;
}

void TutorialModuleBase::Show(bool status, bool targetHighlight, int sortingOrder) {
    // A hide must pass the same targetHighlight as its show, or the lifted target is not dropped.
    if (targetHighlight && target) {
        if (status) {
            TutorialLiftedTarget::Lift(*target, sortingOrder);
        } else {
            TutorialLiftedTarget::Drop(*target);
        }
    }
    if (!status) {
        KillAnimations();
    }
}

void TutorialModuleBase::KillAnimations() {
    timeline.Kill();
    timeline = {};
    fade.Kill();
    fade = {};
}

glm::vec2 TutorialModuleBase::CalculateModuleSize(const RectTransform& rect) const {
    const float ppu = PixelsPerUnit(canvas.Get());
    if (!forceSizeCheck) {
        return WholePixels(rect.Size(), ppu);
    }
    // The text may have been set just before this call, as the text box does, so the layout is
    // updated before sizes are read.
    Engine::UI::UISystem::UpdateLayout();
    const auto* text = rect.Owner().GetComponentInChildren<Engine::UI::Text>(true);
    if (text == nullptr) {
        return WholePixels(rect.Size(), ppu);
    }
    // The widest a text may run before it wraps: the module's authored preferred width, else its width.
    float wrapWidth = rect.Size().x - 50.0f;
    if (const auto* element = rect.Owner().GetComponent<Engine::UI::LayoutElement>();
        element && element->preferredWidth > 0.0f) {
        wrapWidth = element->preferredWidth - 50.0f;
    }
    // The 50 taken off the wrap width comes back as padding: a preferred width of 600 wraps at
    // 550, and text that then measures 480 by 90 gives 530 by 140. The clamp keeps a module
    // narrower than 50 from asking for a negative width.
    return WholePixels(text->PreferredSize(std::max(wrapWidth, 0.0f)) + glm::vec2(50.0f), ppu);
}

void TutorialModuleBase::SetSize(RectTransform& rect) const {
    const glm::vec2 size = overrideSize ? customSize : CalculateModuleSize(rect);
    // Both anchors go to one point so that sizeDelta is the whole size, not an addition to a
    // stretched span.
    rect.anchorMax = rect.anchorMin;
    rect.sizeDelta = size;
}

// For a module of 200 by 100 and a target of 80 by 60, Top gives y = 30 + 50 = 80, so the edges
// just touch. TopLeft gives (-40 - 80, 30 + 40) = (-120, 70), which leaves the module 20 over the
// target in x and 10 in y.
glm::vec2 TutorialModuleBase::PlacementOffset(PlacementType placement, glm::vec2 m, glm::vec2 t) {
    switch (placement) {
        case PlacementType::Center:
            return {0.0f, 0.0f};
        case PlacementType::Top:
            return {0.0f, t.y / 2 + m.y / 2};
        case PlacementType::Bottom:
            return {0.0f, -t.y / 2 - m.y / 2};
        case PlacementType::Left:
            return {-t.x / 2 - m.x / 2, 0.0f};
        case PlacementType::Right:
            return {t.x / 2 + m.x / 2, 0.0f};
        // The diagonals divide by 2.5 so the module overlaps the target's corner.
        case PlacementType::TopLeft:
            return {-t.x / 2 - m.x / 2.5f, t.y / 2 + m.y / 2.5f};
        case PlacementType::TopRight:
            return {t.x / 2 + m.x / 2.5f, t.y / 2 + m.y / 2.5f};
        case PlacementType::BottomLeft:
            return {-t.x / 2 - m.x / 2.5f, -t.y / 2 - m.y / 2.5f};
        case PlacementType::BottomRight:
            return {t.x / 2 + m.x / 2.5f, -t.y / 2 - m.y / 2.5f};
    }
    return {0.0f, 0.0f};
}

// A positive range moves the module away from its target, on both axes for a diagonal: TopLeft
// from (-120, 70) with a range of 50 ends at (-170, 120). Center has no side to leave by and goes
// down.
glm::vec2 TutorialModuleBase::FloatTarget(PlacementType placement, glm::vec2 p, float r) {
    switch (placement) {
        case PlacementType::Top:
            return {p.x, p.y + r};
        case PlacementType::Bottom:
        case PlacementType::Center:
            return {p.x, p.y - r};
        case PlacementType::Left:
            return {p.x - r, p.y};
        case PlacementType::Right:
            return {p.x + r, p.y};
        case PlacementType::TopLeft:
            return {p.x - r, p.y + r};
        case PlacementType::TopRight:
            return {p.x + r, p.y + r};
        case PlacementType::BottomLeft:
            return {p.x - r, p.y - r};
        case PlacementType::BottomRight:
            return {p.x + r, p.y - r};
    }
    return p;
}

glm::vec2 TutorialModuleBase::CalculatePositionFromCanvas(const RectTransform& rect) const {
    const glm::vec2 moduleSize = CalculateModuleSize(rect);
    glm::vec2 targetSize{0.0f};
    if (const RectTransform* targetRect = target ? Engine::UI::RectOf(*target) : nullptr) {
        // A target without a RectTransform keeps the zero size, so the module's own size alone
        // sets the distance.
        targetSize = WholePixels(targetRect->Size(), PixelsPerUnit(canvas.Get()));
    }
    return PlacementOffset(placementType, moduleSize, targetSize);
}

glm::vec2 TutorialModuleBase::CalculateAnimation(const Engine::Object& instance, const TutorialFx& fx) const {
    return FloatTarget(placementType, glm::vec2(instance.localPosition), fx.floatRange);
}

void TutorialModuleBase::CalculateTransform(Engine::Object& instance) {
    RectTransform* rect = Engine::UI::RectOf(instance);
    if (rect == nullptr) {
        return;
    }
    // Without a target the module goes to customPosition in Manual mode, else to anchored zero.
    // Its parent and rotation are left alone.
    if (positionMode == PositionMode::Manual || !target) {
        if (overrideSize || forceSizeCheck) {
            SetSize(*rect);
        }
        rect->SetAnchoredPosition(positionMode == PositionMode::Manual ? customPosition : glm::vec2(0.0f));
        rect->Apply();
        return;
    }
    // Beside the target's centre, in the module canvas's units, whatever the target's pivot and parents.
    const RectTransform* targetRect = Engine::UI::RectOf(*target);
    // The object's position serves when the target has no rect. With one, the middle of the local
    // rect is used: a rect starting at x = 0 and 100 wide gives local x = 50.
    glm::vec3 centre = target->Position();
    if (targetRect != nullptr) {
        const Engine::Rect local = targetRect->LocalRect();
        centre = target->TransformPoint(
            glm::vec3(local.x + local.width * 0.5f, local.y + local.height * 0.5f, 0.0f));
    }
    Engine::Object* home = canvas ? &canvas->Owner() : instance.Parent();
    if (home != nullptr && instance.Parent() != home) {
        instance.SetParent(home, true);
    }
    // The instance is shared between steps, so a turn left from an earlier placement is cleared.
    instance.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Sized before the offset is worked out, as the placement and the pivot shift both read the
    // rect's size.
    if (overrideSize || forceSizeCheck) {
        SetSize(*rect);
    }
    const glm::vec2 offset = CalculatePositionFromCanvas(*rect) + positionOffset;
    // The instance's origin is its pivot; the placement is of its centre.
    const glm::vec2 pivotFromCentre = (rect->pivot - glm::vec2(0.5f)) * rect->Size();
    const glm::vec3 unitsToWorld = home != nullptr ? home->LossyScale() : glm::vec3(1.0f);
    // Canvas units become world units here: 80 up under a canvas scaled by 2 is 160. A pivot on
    // the left edge of a module 200 wide adds -100 to x before scaling, which puts the centre
    // where the placement wants it.
    instance.SetPosition(centre + glm::vec3((offset + pivotFromCentre) * glm::vec2(unitsToWorld), 0.0f));
}

void TutorialModuleBase::PlayAnimations(Engine::Object& instance) {
    KillAnimations();
    // A pulse stopped midway leaves the instance scaled, so it starts again from 1. With
    // overrideSize the scale is kept.
    if (!overrideSize) {
        instance.localScale = glm::vec3(1.0f);
    }
    if (effect.customEffect) {
        if (effect.customAnimation) {
            timeline = UI::AnimationExtensions::AnimationPlay(instance, effect.customAnimation.get());
        }
        return;
    }
    if (!effect.fadeInEffect && !effect.floatEffect && !effect.scaleEffect) {
        return;
    }
    auto* group = instance.GetComponent<Engine::UI::CanvasGroup>();
    if (group == nullptr) {
        group = &instance.AddComponent<Engine::UI::CanvasGroup>();
    }
    if (effect.fadeInEffect) {
        group->alpha = 0.0f;
        // The tween callbacks test a Ref on each use, since the group can be destroyed while the
        // fade is running.
        Engine::Ref<Engine::UI::CanvasGroup> ref(group);
        fade = Engine::Tweens::Default()
                   .To<float>([ref] { return ref ? ref->alpha : 1.0f; },
                              [ref](float a) {
                                  if (ref) {
                                      ref->alpha = a;
                                  }
                              },
                              1.0f, effect.fadeInTime)
                   .SetDelay(0.1f);
        fade.SetTarget(instance.LifeToken(), &instance);
    } else {
        // An earlier fade on this shared instance may have been stopped partway, so full alpha is
        // put back.
        group->alpha = 1.0f;
    }
    if (!effect.floatEffect && !effect.scaleEffect) {
        return;
    }
    // The fade stays out of this sequence, because the endless yoyo below would otherwise fade the
    // module out again on each way back.
    timeline = Engine::Tweens::Default().NewSequence();
    if (effect.floatEffect) {
        const glm::vec2 to = CalculateAnimation(instance, effect);
        timeline.Join(Engine::ObjectTweens::LocalMove(instance, glm::vec3(to, instance.localPosition.z),
                                                      effect.floatTime)
                          .SetEase(Engine::Ease::Linear));
    }
    if (effect.scaleEffect) {
        timeline.Join(Engine::ObjectTweens::Scale(
                          instance, glm::vec3(effect.scaleAmount, effect.scaleAmount, 1.0f), effect.scaleTime)
                          .SetEase(Engine::Ease::Linear));
    }
    timeline.SetLoops(-1, Engine::LoopType::Yoyo);
    timeline.SetTarget(instance.LifeToken(), &instance);
}

}  // namespace Utilities::Tutorial
