/*
 * Runs the life of a panel, button or toggle: it shows and hides with animation steps, answers
 * clicks and opens other panels. Awake relies on Deserialize having run, because it turns the
 * object paths read there into objects. Show activates the object or queues it, and OnEnable plays
 * the show steps; Hide plays its own steps and ends in FinishHide, which moves the popup queue on
 * and hands a popup back to the UIManager. A click switches interactable off until its animation
 * has ended and clickEvent has been raised. Delayed callbacks hold a Ref, since the element may be
 * destroyed before they run.
 */
#include "framework/ui/ui_base.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/invoker.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/object_path.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fields.h"
#include "framework/audio/sound_fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/animation_extensions.h"
#include "framework/ui/ui_event_actions.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_tasks.h"

namespace Utilities::UI {

namespace {

constexpr const char* kControl = "UIBase";
// Keys for the delayed calls given to the Invoker. Show and hide have one each, so a pending call
// of one kind is not taken for the other.
constexpr const char* kShowCompleteKey = "UIBase.animationOnComplete";
constexpr const char* kHideCompleteKey = "UIBase.animationHideOnComplete";

std::shared_ptr<const AnimationBase> ReadAnimation(const nlohmann::json& value, const std::string& key) {
    if (value.is_null()) {
        return nullptr;
    }
    if (!value.is_string()) {
        Engine::UI::Fields::Warn(kControl, key, "an animation name", value);
        return nullptr;
    }
    return AnimationBase::Find(value.get<std::string>());
}

// Without the key, or with a value that is not a list, the steps stay as they were; a list
// replaces them all, and an empty one clears them.
void ReadSequence(const nlohmann::json& fields, const char* key, std::vector<AnimationSequence>& steps) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    if (!it->is_array()) {
        Engine::UI::Fields::Warn(kControl, key, "a list of animation steps", *it);
        return;
    }
    steps.clear();
    for (const auto& item : *it) {
        if (!item.is_object()) {
            Engine::UI::Fields::Warn(kControl, key, "animation steps as objects", item);
            continue;
        }
        AnimationSequence step;
        // A step whose animation is missing or unknown is still kept. Showing and hiding pass over
        // it, but a click step like that completes at once (see PlayStep).
        if (auto a = item.find("animation"); a != item.end()) {
            step.animation = ReadAnimation(*a, std::string(key) + ".animation");
        }
        Engine::UI::Fields::Read(item, kControl, "delay", step.delay);
        Engine::UI::Fields::Read(item, kControl, "disableSelf", step.disableSelf);
        if (auto t = item.find("transforms"); t != item.end()) {
            if (t->is_array()) {
                for (const auto& path : *t) {
                    if (path.is_string()) {
                        step.transformPaths.push_back(path.get<std::string>());
                    } else {
                        Engine::UI::Fields::Warn(kControl, "transforms", "object paths", path);
                    }
                }
            } else {
                Engine::UI::Fields::Warn(kControl, "transforms", "a list of object paths", *t);
            }
        }
        steps.push_back(std::move(step));
    }
}

}  // namespace

// fields ------------------------------------------------------------------------------------------------

void UIBase::Deserialize(const nlohmann::json& fields) {
    using Engine::UI::Fields::Read;
    Read(fields, kControl, "onEnableAnimation", onEnableAnimation);
    ReadSequence(fields, "enableAnimationSequence", enableAnimationSequence);
    Read(fields, kControl, "eventDelay", eventDelay);
    Read(fields, kControl, "onDisableAnimation", onDisableAnimation);
    ReadSequence(fields, "disableAnimationSequence", disableAnimationSequence);
    Read(fields, kControl, "eventDelayDisable", eventDelayDisable);
    Read(fields, kControl, "onIdleAnimation", onIdleAnimation);
    Read(fields, kControl, "idleDelay", idleDelay);
    // An explicit null clears the idle animation, while a missing key leaves it alone.
    if (auto it = fields.find("idleAnimation"); it != fields.end()) {
        idleAnimation = ReadAnimation(*it, "idleAnimation");
    }
    Read(fields, kControl, "isPopup", isPopup);
    Read(fields, kControl, "addToQueue", addToQueue);
    Read(fields, kControl, "showLoading", showLoading);
    Read(fields, kControl, "onClickAnimation", onClickAnimation);
    Engine::UI::Fields::ReadEnum(fields, kControl, "elementType", elementType,
                                 {{"Button", ElementType::Button}, {"Toggle", ElementType::Toggle}});
    ReadSequence(fields, "clickAnimationSequence", clickAnimationSequence);
    Engine::UI::Fields::ReadEnum(fields, kControl, "navigationType", navigationType,
                                 {{"None", NavigationType::None},
                                  {"OnClick", NavigationType::OnClick},
                                  {"OnEnable", NavigationType::OnEnable},
                                  {"OnAwake", NavigationType::OnAwake}});
    Read(fields, kControl, "showForce", showForce);
    Read(fields, kControl, "parentIsThis", parentIsThis);
    Read(fields, kControl, "panelName", panelName);
    Read(fields, kControl, "childIndex", childIndex);
    Audio::ReadSoundField(fields, kControl, "clickSound", clickSound);
    Read(fields, kControl, "interactable", interactable);
    UIEventAction::Bind(fields, "animationOnBegin", *this, animationOnBegin);
    UIEventAction::Bind(fields, "animationOnComplete", *this, animationOnComplete);
    UIEventAction::Bind(fields, "animationHideOnComplete", *this, animationHideOnComplete);
    UIEventAction::Bind(fields, "clickEvent", *this, clickEvent);
    UIEventAction::Bind(fields, "onDestroy", *this, onDestroy);
}

void UIBase::ResolveTransforms(std::vector<AnimationSequence>& steps) {
    for (auto& step : steps) {
        // Cleared first so that resolving again does not list a target twice. A path that leads
        // nowhere is logged and dropped, and the step goes on with the targets that were found.
        step.transforms.clear();
        for (const auto& path : step.transformPaths) {
            if (Engine::Object* found = Engine::UI::FindByPath(Owner(), path)) {
                step.transforms.emplace_back(found);
            } else {
                Engine::Logger::Warning(Owner().name + ": UIBase: no object \"" + path + "\" to animate");
            }
        }
    }
}

// lifecycle -----------------------------------------------------------------------------------------------

void UIBase::Awake() {
    rectTransform = Engine::UI::RectOf(Owner());
    // Recorded before a show animation moves the element; read later, it could be a position
    // halfway through a move.
    startPos = rectTransform ? rectTransform->AnchoredPosition3D() : Owner().localPosition;
    ResolveTransforms(enableAnimationSequence);
    ResolveTransforms(disableAnimationSequence);
    ResolveTransforms(clickAnimationSequence);

    if (!onClickAnimation || clickAnimationSequence.empty()) {
        return;  // no click behaviour, and no OnClick or OnAwake navigation
    }
    Engine::Ref<UIBase> self(this);
    if (elementType == ElementType::Toggle) {
        auto* toggle = Owner().GetComponent<Engine::UI::Toggle>();
        if (toggle == nullptr) {
            toggle = &Owner().AddComponent<Engine::UI::Toggle>();
        }
        // toggleEvent goes out as soon as OnClick returns, whereas clickEvent waits for the click
        // animation to end. The toggle branch then returns, so the navigation set up below is for
        // buttons only.
        toggle->onValueChanged.AddListener([self](bool value) {
            if (UIBase* element = self.Get()) {
                element->OnClick();
                element->toggleEvent.Invoke(value);
            }
        });
        return;
    }
    auto* button = Owner().GetComponent<Engine::UI::Button>();
    // Only a button added here loses its transition; one already on the object keeps its own
    // settings.
    if (button == nullptr) {
        button = &Owner().AddComponent<Engine::UI::Button>();
        button->transition = Engine::UI::Selectable::Transition::None;
    }
    if (navigationType == NavigationType::OnClick) {
        // Navigation listens to clickEvent and not to the button itself, so the new panel opens
        // after the click animation, from inside ClickInvoke.
        clickEvent.AddListener([self] {
            if (UIBase* element = self.Get()) {
                element->Navigate();
            }
        });
    } else if (navigationType == NavigationType::OnAwake) {
        Navigate();
    }
    button->onClick.AddListener([self] {
        if (UIBase* element = self.Get()) {
            element->OnClick();
        }
    });
}

void UIBase::OnEnable() {
    if (navigationType == NavigationType::OnEnable) {
        Navigate();
    }
    animationOnBegin.Invoke();
    // Only forgets old handles and stops nothing; OnDisable has already killed the timelines of
    // the previous activation.
    runningSequences.clear();
    Engine::Ref<UIBase> self(this);
    if (onEnableAnimation) {
        // Added once: a listener per activation would start one more idle loop on every show.
        if (onIdleAnimation && idleListener == 0) {
            idleListener = animationOnComplete.AddListener([self] {
                if (UIBase* element = self.Get()) {
                    element->StartIdle();
                }
            });
        }
        for (const auto& step : enableAnimationSequence) {
            if (!step.animation) {
                continue;
            }
            // Only timelines on the element itself report the end of the show.
            // animationOnComplete, and the idle animation that hangs on it, therefore need at
            // least one step with an animation and without disableSelf.
            if (!step.disableSelf) {
                runningSequences.push_back(AnimationExtensions::AnimationPlay(
                    Owner(), step.animation.get(),
                    [self] {
                        UIBase* element = self.Get();
                        if (element == nullptr) {
                            return;
                        }
                        // eventDelay is counted from the end of the timeline. The inner callback
                        // checks the Ref again, because the element may go away during that wait
                        // as well.
                        Engine::Invoker::Invoke(*element, kShowCompleteKey, element->eventDelay, [self] {
                            if (UIBase* e = self.Get()) {
                                e->animationOnComplete.Invoke();
                            }
                        });
                    },
                    step.delay));
            }
            // Targets get no completion callback, but their handles are kept so that OnDisable can
            // stop them with the rest.
            for (const auto& target : step.transforms) {
                if (Engine::Object* object = target.Get()) {
                    runningSequences.push_back(
                        AnimationExtensions::AnimationPlay(*object, step.animation.get(), {}, step.delay));
                }
            }
        }
    } else if (onIdleAnimation) {
        // With no show animation there is no end to wait for, so the idle animation starts at
        // once.
        StartIdle();
    }
}

void UIBase::StartIdle() {
    // The call may come eventDelay after the show ended, when the element can already be hidden
    // again; an idle loop started then would miss the Kill in OnDisable.
    if (idleAnimation && Owner().ActiveInHierarchy()) {
        runningSequences.push_back(
            AnimationExtensions::AnimationPlay(Owner(), idleAnimation.get(), {}, idleDelay));
    }
}

void UIBase::OnDisable() {
    if (applicationQuitting) {
        return;
    }
    // Covers show and idle timelines only. Hide timelines are not in this list: their completion
    // is what deactivates the object and so leads here, and it still has its own callback to run
    // afterwards.
    for (const auto& sequence : runningSequences) {
        sequence.Kill(false);
    }
    runningSequences.clear();
    if (navigationType == NavigationType::OnEnable && Owner().ChildCount() > 0) {
        // Undoes the panel that Navigate opened as a child on activation.
        Engine::Object* child = Owner().GetChild(0);
        if (auto* panel = child->GetComponent<UIBase>()) {
            // Taken out of the queue before it is released, so the queue is not left with a panel
            // that has been handed back.
            if (auto* tasks = UITasks::ins()) {
                tasks->Remove(panel);
            }
            if (auto* manager = UIManager::ins()) {
                manager->ReleasePanel(child);
            }
        }
    }
}

void UIBase::OnDestroy() {
    onDestroy.Invoke();
}

// show and hide ---------------------------------------------------------------------------------------------

void UIBase::Show(bool force) {
    interactable = true;
    UITasks* tasks = UITasks::ins();
    // Without a UITasks nothing counts as waiting, and a popup is shown directly.
    const bool waiting = tasks != nullptr && tasks->IsWaiting();
    // A popup with addToQueue set is only queued while others wait; with force it is activated and
    // queued. A panel that is not a popup is activated in any case and never queued.
    if (!isPopup || !waiting || force) {
        Owner().SetActive(true);
        if (isPopup && addToQueue && tasks != nullptr) {
            tasks->Add(this);
        }
    } else if (addToQueue) {
        // No null test is needed: this branch is reached only when `waiting` is true, which
        // requires `tasks`.
        tasks->Add(this);  // stays inactive until its turn
    } else {
        Owner().SetActive(true);
    }
}

void UIBase::Hide() {
    // Switched off before the animation starts, so clicks during the hide are ignored; Show
    // switches it on again.
    interactable = false;
    bool animated = false;
    if (onDisableAnimation) {
        Engine::Ref<UIBase> self(this);
        for (const auto& step : disableAnimationSequence) {
            if (!step.animation) {
                continue;
            }
            animated = true;
            if (!step.disableSelf) {
                AnimationExtensions::Hide(
                    Owner(), step.animation.get(),
                    [self] {
                        UIBase* element = self.Get();
                        if (element == nullptr) {
                            return;
                        }
                        // The object has been deactivated by the time this runs, so
                        // eventDelayDisable passes while the panel is already off the screen.
                        Engine::Invoker::Invoke(*element, kHideCompleteKey, element->eventDelayDisable,
                                                [self] {
                                                    if (UIBase* e = self.Get()) {
                                                        // The event goes first because FinishHide may give
                                                        // the panel back, and listeners should still find it
                                                        // in place.
                                                        e->animationHideOnComplete.Invoke();
                                                        e->FinishHide();
                                                    }
                                                });
                    },
                    step.delay);
            }
            for (const auto& target : step.transforms) {
                if (Engine::Object* object = target.Get()) {
                    // Each target is deactivated at the end of its own timeline; only the timeline
                    // on the element leads to FinishHide.
                    AnimationExtensions::Hide(*object, step.animation.get(), {}, step.delay);
                }
            }
        }
    }
    // A hide animation switched on but with nothing to play would leave the panel up for good.
    if (!animated) {
        Owner().SetActive(false);
        FinishHide();
    }
}

void UIBase::ShowToggle() {
    // Tests the object's own flag, so a panel switched on under an inactive parent counts as shown
    // and gets hidden.
    if (Owner().ActiveSelf()) {
        Hide();
    } else {
        Show();
    }
}

void UIBase::FinishHide() {
    if (!isPopup) {
        return;  // a full-screen panel stays loaded until the next full-screen panel replaces it
    }
    if (addToQueue) {
        if (UITasks* tasks = UITasks::ins()) {
            // This popup leaves the queue before the next one is asked for, so Request cannot hand
            // back the panel that is closing.
            tasks->Remove(this);
            if (tasks->IsWaiting()) {
                if (UIBase* next = tasks->Request()) {
                    // Forced, because the queue may still report waiting panels, and without force
                    // the next popup would only be queued again.
                    next->Show(true);
                }
            }
        }
    }
    // Kept as the last step, so nothing here touches the element after its panel has been handed
    // back.
    if (auto* manager = UIManager::ins()) {
        manager->ReleasePanel(&Owner());
    }
}

// clicks ----------------------------------------------------------------------------------------------------

Engine::SequenceHandle UIBase::PlayStep(Engine::Object& target, const AnimationSequence& step,
                                        std::function<void()> completion) {
    // A step without an animation counts as finished at once, so its completion runs before
    // PlayStep returns and the click still has its effect.
    if (!step.animation) {
        if (completion) {
            completion();
        }
        return {};
    }
    return AnimationExtensions::AnimationPlay(target, step.animation.get(), std::move(completion),
                                              step.delay);
}

void UIBase::OnClick() {
    if (!interactable) {
        return;
    }
    if (clickSound) {
        if (auto* sounds = Audio::SoundManager::ins()) {
            sounds->PlaySound(*clickSound, "");
        }
    }
    // Without click steps the sound is all that happens: clickEvent is raised only from a step's
    // completion.
    if (!onClickAnimation || clickAnimationSequence.empty()) {
        return;
    }
    // Blocks further clicks while the steps play; `finish` lifts the block.
    interactable = false;
    Engine::Ref<UIBase> self(this);
    auto finish = [self] {
        if (UIBase* element = self.Get()) {
            element->ClickInvoke();
            // Asked again because a click listener may have destroyed the element, for instance by
            // closing its panel.
            if (UIBase* still = self.Get()) {
                still->interactable = true;
            }
        }
    };
    // Copied first: a click action may change the sequence it was started from.
    const auto steps = clickAnimationSequence;
    for (const auto& step : steps) {
        if (!step.disableSelf) {
            PlayStep(Owner(), step, finish);
        }
        for (const auto& target : step.transforms) {
            if (Engine::Object* object = target.Get()) {
                // With disableSelf nothing plays on the element, so its targets carry `finish`
                // instead. It runs once for each timeline that carries it: two targets of such a
                // step raise clickEvent twice.
                PlayStep(*object, step,
                         step.disableSelf ? std::function<void()>(finish) : std::function<void()>());
            }
        }
    }
}

void UIBase::ClickInvoke() {
    try {
        // An exception from a listener stops here and does not travel up into the tween engine
        // that called the completion. Only types derived from std::exception are caught.
        clickEvent.Invoke();
    } catch (const std::exception& error) {
        interactable = true;
        Engine::Logger::Error("Source: " + Owner().name + " - " + error.what());
        std::string path = Owner().name;
        // Parents are put in front one by one: a button "Ok" inside "Window" inside "Dialog" is
        // logged as "Dialog/Window/Ok".
        for (const Engine::Object* o = Owner().Parent(); o != nullptr; o = o->Parent()) {
            path = o->name + "/" + path;
        }
        Engine::Logger::Error("  at " + path + " (click listener of UIBase)");
    }
}

void UIBase::Navigate() {
    // Does nothing without a UIManager. With parentIsThis the panel is opened under this element,
    // where OnDisable looks for it as the first child.
    if (auto* manager = UIManager::ins()) {
        manager->ShowPanel(panelName, childIndex, parentIsThis ? &Owner() : nullptr, 0.0f, showForce, {}, {},
                           false);
    }
}

}  // namespace Utilities::UI
