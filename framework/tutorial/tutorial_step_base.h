#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_event.h"
#include "framework/tutorial/tutorial_module_arrow.h"
#include "framework/tutorial/tutorial_module_highlight.h"
#include "framework/tutorial/tutorial_module_message.h"
#include "framework/tutorial/tutorial_module_screen.h"
#include "framework/tutorial/tutorial_module_text_box.h"
#include "framework/tutorial/tutorial_types.h"

namespace Utilities::Tutorial {

class TutorialBase;

// One step of a tutorial object: what it shows (dim layer, arrow, highlight, message, text box, a screen of
// its own), which controls it switches off, what ends it (a press of its elements, a press anywhere or on
// the highlight, a timer, an event) and what follows (the next step, a stop, or a wait).
//
// A step whose data cannot work on the screen it meets (a target or element that is not there, an
// unknown trigger, a press step without elements) is logged with its tutorial's name and passed over as if
// its trigger had fired, so the player is never left under a dim layer that nothing ends.
class TutorialStepBase : public Engine::Component {
public:
    Engine::Ref<TutorialBase> tutorial;
    Engine::Ref<Engine::UI::Canvas> canvas;
    // modules used
    bool showScreen = false, showArrow = false, showHighlight = false, showMessage = false,
         showTextBox = false;
    TriggerType trigger = TriggerType::ClickAnyWhere;
    ActionType action = ActionType::PlayNext;
    TutorialModuleScreen screenModule;
    TutorialModuleArrow arrowModule;
    TutorialModuleHighlight highlightModule;
    TutorialModuleMessage messageModule;
    TutorialModuleTextBox textBoxModule;
    float delay = 0.0f;
    bool showBackground = false;
    float backgroundAlpha = 1.0f;
    // Paths (from a root object of the loaded scenes) of the elements whose press ends a ButonClick step,
    // and of those switched off meanwhile; resolved when the step appears.
    std::vector<std::string> uiElementPaths;
    std::vector<std::string> uiElementsDisablePaths;
    std::vector<Engine::Ref<Engine::Object>> uiElements;
    std::vector<Engine::Ref<Engine::Object>> uiElementsDisable;
    float waitTime = 0.0f;
    std::string conditionEvent;
    bool enableEvents = false;
    Engine::UI::UIEvent<> onStartEvent;
    Engine::UI::UIEvent<> onEndEvent;
    bool playSound = false;
    // A sound name of the sound registry.
    std::string sound;

    // Appears after `delay`.
    void Play();
    // Appears now.
    void PlayDelay();
    // Disappears; nothing happens for a step that is not showing.
    void Hide();
    // The trigger fired: the next step, a stop or a wait, as `action` says.
    void Action();
    // Adds an element whose press ends the step (once).
    void AddButtonClickTrigger(Engine::Object& element);
    void ShowBackground(bool status);
    bool IsShowing() const { return showing; }

    // fields: "showScreen", "showArrow", "showHighlight", "showMessage", "showTextBox", "trigger"
    // ("ButonClick"/"Timer"/"Condition"/"ClickAnyWhere"/"ClickHighlight"), "action"
    // ("PlayNext"/"Stop"/"Wait"), "screenModule", "arrowModule", "highlightModule", "messageModule",
    // "textBoxModule" (module objects), "delay", "showBackground", "backgroundAlpha", "uiElements" and
    // "uiElementsDisable" (paths), "waitTime", "conditionEvent", "enableEvents", "onStartEvent" and
    // "onEndEvent" (event channel names raised), "playSound", "sound"
    void Deserialize(const nlohmann::json& fields) override;
    void Start() override;
    void OnDestroy() override;

private:
    // Why the step cannot appear on this screen (empty when it can).
    std::string Problem();
    const std::string& TutorialName() const;
    void ListenToElements();
    void StopListeningToElements();
    void RaiseAll(const std::vector<std::string>& channels) const;

    // The step's trigger may end it.
    bool showing = false;
    // Its modules are up.
    bool onScreen = false;
    bool triggerKnown = true;
    std::string triggerText;
    std::vector<std::string> onStartRaise;
    std::vector<std::string> onEndRaise;
    struct Listening {
        Engine::Ref<Engine::Object> element;
        int id = 0;
        bool onBase = false;
    };
    std::vector<Listening> listening;
    struct Disabled {
        Engine::Ref<Engine::Component> control;
        bool wasInteractable = true;
    };
    std::vector<Disabled> disabled;
    int conditionListener = 0;
};

}  // namespace Utilities::Tutorial
