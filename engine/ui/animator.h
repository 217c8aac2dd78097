#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tween_handle.h"

namespace Engine::UI {

// A small state machine of named triggers: SetTrigger(name) plays the state bound to that trigger, either
// an animation clip (an animation asset by name, played through the installed clip player) or a callback.
// A state may name the trigger to fire when its clip ends (a "Show" going on to a looping "Idle").
// Playing a state stops the clip of the previous one where it stands. Triggers on an inactive animator
// are dropped, as nothing runs there.
class Animator : public Component {
public:
    // Plays a clip on an object and calls onComplete when it ends; returns the running timeline.
    using ClipPlayer =
        std::function<TweenHandle(Object& target, const std::string& clip, std::function<void()> onComplete)>;
    // The animation player installs itself here (the engine does not know the animation asset format).
    static void SetClipPlayer(ClipPlayer player);
    static bool HasClipPlayer();

    struct State {
        std::string trigger;
        std::string clip;
        std::function<void()> callback;
        std::string next;
    };

    // Adds or replaces the state of a trigger.
    void AddState(std::string trigger, std::string clip, std::string next = {});
    void AddState(std::string trigger, std::function<void()> callback);
    bool HasState(std::string_view trigger) const;
    // True when a state was played; an unknown trigger is logged and ignored.
    bool SetTrigger(std::string_view trigger);
    // Stops the running clip where it stands.
    void Stop();
    // The trigger of the state played last ("" before any).
    const std::string& CurrentState() const { return current; }
    const TweenHandle& Playing() const { return playing; }

    // fields: "states": [{"trigger": "...", "clip": "<animation name>", "next": "<trigger>"}],
    // "entry": a trigger played each time the animator becomes active
    void Deserialize(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    State* Find(std::string_view trigger);

    std::vector<State> states;
    std::string entry;
    std::string current;
    TweenHandle playing;
};

}  // namespace Engine::UI
