#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/tween_sequence_handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"
#include "framework/audio/sound.h"
#include "framework/ui/animation_base.h"
#include "framework/ui/animation_start_position.h"

namespace Utilities::UI {

enum class ElementType { Button = 0, Toggle = 1 };
enum class NavigationType { None = 0, OnClick = 1, OnEnable = 2, OnAwake = 3 };

// One step of a show, hide or click animation: played on the element itself (unless disableSelf) and on
// each listed object.
struct AnimationSequence {
    std::shared_ptr<const AnimationBase> animation;
    float delay = 0.0f;
    bool disableSelf = true;
    // Paths of the listed objects from the element ("Content/Title"); resolved when the element is created.
    std::vector<std::string> transformPaths;
    std::vector<Engine::Ref<Engine::Object>> transforms;
};

// The behaviour of every panel and animated clickable element: show, hide, idle and click animations
// through the animation player, event lists, navigation to another panel, and the popup queue.
//
// Template fields (all optional): "onEnableAnimation", "enableAnimationSequence", "eventDelay",
// "onDisableAnimation", "disableAnimationSequence", "eventDelayDisable", "onIdleAnimation", "idleDelay",
// "idleAnimation" (animation name), "isPopup", "addToQueue", "showLoading", "onClickAnimation",
// "elementType" ("Button"/"Toggle"), "clickAnimationSequence", "navigationType"
// ("None"/"OnClick"/"OnEnable"/"OnAwake"), "showForce", "parentIsThis", "panelName", "childIndex",
// "clickSound" (a sound name of "SoundData"), "interactable", and the event lists "animationOnBegin",
// "animationOnComplete", "animationHideOnComplete", "clickEvent", "onDestroy" as actions (UIEventAction).
// A sequence is a list of
// { "animation": name, "delay": s, "disableSelf": bool, "transforms": [paths] }.
class UIBase : public Engine::Component, public AnimationStartPosition {
public:
    // show
    bool onEnableAnimation = false;
    std::vector<AnimationSequence> enableAnimationSequence;
    float eventDelay = 0.0f;
    Engine::UI::UIEvent<> animationOnBegin;
    Engine::UI::UIEvent<> animationOnComplete;
    // hide
    bool onDisableAnimation = false;
    std::vector<AnimationSequence> disableAnimationSequence;
    float eventDelayDisable = 0.0f;
    Engine::UI::UIEvent<> animationHideOnComplete;
    // idle
    bool onIdleAnimation = false;
    float idleDelay = 0.0f;
    std::shared_ptr<const AnimationBase> idleAnimation;
    // panel
    bool isPopup = false;
    bool addToQueue = true;
    bool showLoading = false;
    // click
    bool onClickAnimation = false;
    ElementType elementType = ElementType::Button;
    std::vector<AnimationSequence> clickAnimationSequence;
    Engine::UI::UIEvent<> onDestroy;
    Engine::UI::UIEvent<> clickEvent;
    Engine::UI::UIEvent<bool> toggleEvent;
    // navigation
    NavigationType navigationType = NavigationType::None;
    bool showForce = false;
    bool parentIsThis = false;
    std::string panelName;
    int childIndex = 0;
    std::shared_ptr<const Audio::Sound> clickSound;
    // state
    glm::vec3 startPos{0.0f};
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    std::vector<Engine::SequenceHandle> runningSequences;
    bool interactable = true;
    bool applicationQuitting = false;

    // Activates the panel, or queues a popup behind the one showing (unless forced).
    virtual void Show(bool force);
    virtual void Show() { Show(false); }
    // Plays the hide animation (or deactivates at once); a popup then leaves the queue and is released.
    virtual void Hide();
    // Hides when active, else shows.
    virtual void ShowToggle();
    void OnClick();
    // Fires clickEvent; a failing listener is logged and the element becomes clickable again.
    void ClickInvoke();
    // Opens panelName (as a child of this element when parentIsThis).
    void Navigate();
    bool HasNavigation() const { return navigationType != NavigationType::None; }

    bool IsPopup() const { return isPopup; }
    void SetIsPopup(bool value) { isPopup = value; }
    bool ShowLoading() const { return showLoading; }
    void SetShowLoading(bool value) { showLoading = value; }

    glm::vec3 StartPos() const override { return startPos; }

    void Deserialize(const nlohmann::json& fields) override;
    // creation handler
    void Awake() override;
    // activation handler
    void OnEnable() override;
    // deactivation handler
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { applicationQuitting = true; }

private:
    void StartIdle();
    // After a popup's hide: leave the queue, show the next queued popup, release this one.
    void FinishHide();
    void ResolveTransforms(std::vector<AnimationSequence>& steps);
    // Plays a step's animation; without an animation the completion runs at once.
    Engine::SequenceHandle PlayStep(Engine::Object& target, const AnimationSequence& step,
                                    std::function<void()> completion);

    int idleListener = 0;
};

// The panel behaviour the game's templates use.
class UIElement : public UIBase {};

}  // namespace Utilities::UI
