/*
 * Runs one step of a tutorial, from its delay to its end. Play waits and calls PlayDelay, which
 * checks the step with Problem, shows the chosen modules, switches off the listed controls and
 * hooks up the trigger. The trigger calls Action, which tells the tutorial to go on, wait or stop,
 * and Hide takes away what PlayDelay put up. Two flags steer this: showing marks the step as
 * running, and onScreen says there is something to take away. A skipped step has the first without
 * the second.
 */
#include "framework/tutorial/tutorial_step_base.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/log.h"
#include "framework/core/mono_extensions.h"
#include "framework/tutorial/tutorial.h"
#include "framework/tutorial/tutorial_event_channel.h"
#include "framework/tutorial/tutorial_lifted_target.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/ui/ui_base.h"

namespace Utilities::Tutorial {

namespace Fields = Engine::UI::Fields;

namespace {

// Appends to out and keeps the good entries of a mixed list: ["A/B", 3] adds "A/B" and warns about
// the 3. A missing key is no error.
void ReadPaths(const nlohmann::json& fields, const char* key, std::vector<std::string>& out,
               std::string_view where) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    if (!it->is_array()) {
        Fields::Warn(where, key, "a list of paths", *it);
        return;
    }
    for (const auto& entry : *it) {
        if (entry.is_string()) {
            out.push_back(entry.get<std::string>());
        } else {
            Fields::Warn(where, key, "a path", entry);
        }
    }
}

// A module that is absent or not an object keeps its settings. The key is added to where, so
// messages name the place, such as "TutorialStep.arrowModule".
template <class Module>
void ReadModule(const nlohmann::json& fields, const char* key, Module& module, std::string_view where) {
    if (auto it = fields.find(key); it != fields.end() && it->is_object()) {
        module.Deserialize(*it, std::string(where) + "." + key);
    }
}

}  // namespace

void TutorialStepBase::Deserialize(const nlohmann::json& fields) {
    const std::string where = "TutorialStep";
    Fields::Read(fields, where, "showScreen", showScreen);
    Fields::Read(fields, where, "showArrow", showArrow);
    Fields::Read(fields, where, "showHighlight", showHighlight);
    Fields::Read(fields, where, "showMessage", showMessage);
    Fields::Read(fields, where, "showTextBox", showTextBox);
    if (auto it = fields.find("trigger"); it != fields.end()) {
        // An unknown trigger is kept so the step can say so when it is met (and be passed over).
        const TriggerType before = trigger;
        triggerText = it->is_string() ? it->get<std::string>() : it->dump();
        TriggerType read = trigger;
        // The order counts as well as the names, because a whole number in the data is an index
        // into this list: 1 gives Timer, while 5 or -1 leaves triggerKnown false. Insert new
        // triggers at the end, or numbers in existing data change their meaning.
        const std::initializer_list<std::pair<std::string_view, TriggerType>> names = {
            {"ButonClick", TriggerType::ButonClick},
            {"Timer", TriggerType::Timer},
            {"Condition", TriggerType::Condition},
            {"ClickAnyWhere", TriggerType::ClickAnyWhere},
            {"ClickHighlight", TriggerType::ClickHighlight}};
        triggerKnown = false;
        for (const auto& [name, value] : names) {
            if (it->is_string() && triggerText == name) {
                read = value;
                triggerKnown = true;
            }
        }
        if (it->is_number_integer() && it->get<long long>() >= 0 &&
            it->get<long long>() < static_cast<long long>(names.size())) {
            read = (names.begin() + it->get<long long>())->second;
            triggerKnown = true;
        }
        trigger = triggerKnown ? read : before;
    }
    Fields::ReadEnum(
        fields, where, "action", action,
        {{"PlayNext", ActionType::PlayNext}, {"Stop", ActionType::Stop}, {"Wait", ActionType::Wait}});
    ReadModule(fields, "screenModule", screenModule, where);
    ReadModule(fields, "arrowModule", arrowModule, where);
    ReadModule(fields, "highlightModule", highlightModule, where);
    ReadModule(fields, "messageModule", messageModule, where);
    ReadModule(fields, "textBoxModule", textBoxModule, where);
    Fields::Read(fields, where, "delay", delay);
    Fields::Read(fields, where, "showBackground", showBackground);
    Fields::Read(fields, where, "backgroundAlpha", backgroundAlpha);
    ReadPaths(fields, "uiElements", uiElementPaths, where);
    ReadPaths(fields, "uiElementsDisable", uiElementsDisablePaths, where);
    Fields::Read(fields, where, "waitTime", waitTime);
    Fields::Read(fields, where, "conditionEvent", conditionEvent);
    Fields::Read(fields, where, "enableEvents", enableEvents);
    ReadPaths(fields, "onStartEvent", onStartRaise, where);
    ReadPaths(fields, "onEndEvent", onEndRaise, where);
    Fields::Read(fields, where, "playSound", playSound);
    Fields::Read(fields, where, "sound", sound);
}

void TutorialStepBase::Start() {
    if (TutorialManager* manager = TutorialManager::ins()) {
        canvas = manager->StepCanvas();
    }
}

void TutorialStepBase::OnDestroy() {
    // Listeners hooked up by PlayDelay capture this, so a step destroyed while running must unhook
    // them and release its lifted targets.
    Hide();
}

const std::string& TutorialStepBase::TutorialName() const {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string none = "(no tutorial)";
    return tutorial ? tutorial->tutorialName : none;
}

void TutorialStepBase::Play() {
    // Hide cancels this pending call, so a step hidden during its delay does not appear.
    MonoExtensions::_Invoke(*this, &TutorialStepBase::PlayDelay, delay);
}

// Returns the first reason the step can't be played, or an empty string. It is more than a check:
// it resolves the module targets and fills uiElements and uiElementsDisable, which PlayDelay uses
// right after. The screen module is not in the table because its Show does not place it beside a
// target.
std::string TutorialStepBase::Problem() {
    if (!triggerKnown) {
        return "has an unknown trigger \"" + triggerText + "\"";
    }
    const struct {
        bool used;
        TutorialModuleBase* module;
        const char* name;
    } modules[] = {{showArrow, &arrowModule, "arrow"},
                   {showHighlight, &highlightModule, "highlight"},
                   {showMessage, &messageModule, "message"},
                   {showTextBox, &textBoxModule, "text box"}};
    for (const auto& entry : modules) {
        // A module in Manual mode passes without a lookup, since customPosition is enough to place
        // it.
        if (entry.used && entry.module->NeedsTarget() && !entry.module->ResolveTarget()) {
            return "names the " + std::string(entry.name) + " target \"" + entry.module->targetPath +
                   "\", which is not on the screen";
        }
    }
    uiElements.clear();
    for (const std::string& path : uiElementPaths) {
        Engine::Object* element = TutorialModuleBase::FindInScenes(path);
        if (element == nullptr) {
            return "names the element \"" + path + "\", which is not on the screen";
        }
        AddButtonClickTrigger(*element);
    }
    uiElementsDisable.clear();
    for (const std::string& path : uiElementsDisablePaths) {
        if (Engine::Object* element = TutorialModuleBase::FindInScenes(path)) {
            uiElementsDisable.emplace_back(element);
        } else {
            return "names the element to switch off \"" + path + "\", which is not on the screen";
        }
    }
    // With showScreen the press is awaited on the screen itself, so an empty element list is fine
    // then.
    if (trigger == TriggerType::ButonClick && !showScreen && uiElements.empty()) {
        // The message the tutorial data's authors know, then the step is passed over like the others.
        Log::Error("Tutorial Step: " + Owner().name + " -> UI Element and UIElements is Null!");
        return "waits for a press but names no element";
    }
    return {};
}

void TutorialStepBase::PlayDelay() {
    // A second Play while the step is running would add every listener again.
    if (showing) {
        return;
    }
    TutorialManager* manager = TutorialManager::ins();
    if (manager == nullptr) {
        return;
    }
    canvas = manager->StepCanvas();
    // Set before any Show, because the modules take their pixel scale and their parent from the
    // canvas.
    for (TutorialModuleBase* module : std::initializer_list<TutorialModuleBase*>{
             &screenModule, &arrowModule, &highlightModule, &messageModule, &textBoxModule}) {
        module->SetCanvas(canvas.Get());
    }
    // A broken step must not block the tutorial, so it is logged and ended at once. Action does
    // nothing unless showing is set, and onScreen stays false so that Hide has nothing to undo.
    if (const std::string problem = Problem(); !problem.empty()) {
        Engine::Logger::Error("Tutorial \"" + TutorialName() + "\": step \"" + Owner().name + "\" " +
                              problem + "; the step is skipped");
        // Taken as this step ending at once, with nothing on screen to take away.
        showing = true;
        onScreen = false;
        Action();
        return;
    }
    showing = true;
    onScreen = true;
    onStartEvent.Invoke();
    RaiseAll(onStartRaise);
    if (showBackground) {
        manager->ShowBackground(true, backgroundAlpha);
    }
    if (showArrow) {
        arrowModule.Show(true, true, manager->arrowTargetOrder);
    }
    if (showHighlight) {
        highlightModule.Show(true, true, manager->highlightTargetOrder);
    }
    if (showMessage) {
        messageModule.Show(true, false, -1);
    }
    if (showScreen) {
        screenModule.Show(true, false, -1);
    }
    if (showTextBox) {
        textBoxModule.Show(true, true, manager->textBoxTargetOrder);
    }
    disabled.clear();
    for (const auto& element : uiElementsDisable) {
        if (!element) {
            continue;
        }
        // Selectables are collected from the element and its children, but UIBase components from
        // the element alone. The old value is stored before each is switched off.
        for (auto* control : element->GetComponentsInChildren<Engine::UI::Selectable>(true)) {
            disabled.push_back({Engine::Ref<Engine::Component>(control), control->interactable});
            control->interactable = false;
        }
        for (auto* base : element->GetComponents<UI::UIBase>()) {
            disabled.push_back({Engine::Ref<Engine::Component>(base), base->interactable});
            base->interactable = false;
        }
    }
    switch (trigger) {
        case TriggerType::ButonClick:
            if (showScreen) {
                screenModule.SetAction([this] { Action(); });
            } else {
                ListenToElements();
            }
            break;
        case TriggerType::Condition:
            // Without an event name no listener is added, and conditionListener stays as it is.
            if (!conditionEvent.empty()) {
                conditionListener =
                    TutorialEventChannel::Get(conditionEvent).AddListener([this] { Action(); });
            }
            break;
        case TriggerType::Timer:
            MonoExtensions::_Invoke(*this, &TutorialStepBase::Action, waitTime);
            break;
        case TriggerType::ClickAnyWhere:
            if (Engine::Object* anywhere = manager->GetClickAnyWhere(true)) {
                anywhere->SetAsLastSibling();
                // Above the lifted targets too: a press on the element the step points at is a press
                // anywhere, not a press of that element behind the tutorial's back.
                const int aboveTargets = std::max({manager->arrowTargetOrder, manager->highlightTargetOrder,
                                                   manager->textBoxTargetOrder}) +
                                         1;
                // One above the highest target order: orders of 10, 12 and 11 give 13.
                TutorialLiftedTarget::Lift(*anywhere, aboveTargets);
                if (auto* button = anywhere->GetComponentInChildren<Engine::UI::Button>(true)) {
                    button->onClick.AddListener([this] { Action(); });
                }
            }
            break;
        case TriggerType::ClickHighlight:
            break;
    }
    if (showHighlight && trigger == TriggerType::ClickHighlight) {
        // The highlight takes presses only for this trigger, so the raycaster and button are added
        // here and taken off again in Hide. This follows highlightModule.Show, which has already
        // placed the frame.
        if (Engine::Object* highlight = manager->GetHighlight(highlightModule.alpha)) {
            if (highlight->GetComponent<Engine::UI::GraphicRaycaster>() == nullptr) {
                highlight->AddComponent<Engine::UI::GraphicRaycaster>();
            }
            auto* button = highlight->GetComponent<Engine::UI::Button>();
            if (button == nullptr) {
                button = &highlight->AddComponent<Engine::UI::Button>();
            }
            button->onClick.AddListener([this] { Action(); });
        }
    }
    if (playSound && !sound.empty()) {
        if (auto* sounds = Audio::SoundManager::ins()) {
            sounds->PlaySound(sound, "");
        }
    }
}

void TutorialStepBase::Hide() {
    // Cancelled before the showing test, because a step still in its delay is not showing yet but
    // has PlayDelay pending. The second cancel stops the Timer trigger.
    MonoExtensions::_CancelInvoke(*this, &TutorialStepBase::PlayDelay);
    MonoExtensions::_CancelInvoke(*this, &TutorialStepBase::Action);
    if (!showing) {
        return;
    }
    // Cleared before anything else, so that an Action or Hide called from the end events below
    // returns at once instead of running twice.
    showing = false;
    // A skipped step showed nothing and sent no start events, so it sends no end events either.
    if (!onScreen) {
        return;
    }
    onScreen = false;
    TutorialManager* manager = TutorialManager::ins();
    if (showBackground && manager) {
        manager->ShowBackground(false, backgroundAlpha);
    }
    if (showArrow) {
        // The second argument matches the one given in PlayDelay, so the target lifted then is
        // dropped now. The order of -1 plays no part in a drop.
        arrowModule.Show(false, true, -1);
    }
    if (showHighlight) {
        highlightModule.Show(false, true, -1);
    }
    if (showMessage) {
        messageModule.Show(false, false, -1);
    }
    if (showScreen) {
        screenModule.Show(false, false, -1);
    }
    if (showTextBox) {
        textBoxModule.Show(false, true, -1);
    }
    // Back as they were before the step (a control that was off stays off).
    for (const Disabled& entry : disabled) {
        // Entries hold either kind of control behind one component reference, so the cast picks
        // the kind. A control destroyed meanwhile gives null, fails both casts and is passed over.
        if (auto* control = dynamic_cast<Engine::UI::Selectable*>(entry.control.Get())) {
            control->interactable = entry.wasInteractable;
        } else if (auto* base = dynamic_cast<UI::UIBase*>(entry.control.Get())) {
            base->interactable = entry.wasInteractable;
        }
    }
    disabled.clear();
    StopListeningToElements();
    // An id of 0 means that no listener was added.
    if (conditionListener != 0) {
        TutorialEventChannel::Get(conditionEvent).RemoveListener(conditionListener);
        conditionListener = 0;
    }
    if (trigger == TriggerType::ClickAnyWhere && manager) {
        // Unhooked and dropped before it is switched off, since the same object serves later steps
        // and must not keep this step's listener or sorting.
        if (Engine::Object* anywhere = manager->_clickAnyWhere.Get()) {
            if (auto* button = anywhere->GetComponentInChildren<Engine::UI::Button>(true)) {
                button->onClick.RemoveAllListeners();
            }
            TutorialLiftedTarget::Drop(*anywhere);
            manager->GetClickAnyWhere(false);
        }
    }
    if (showHighlight && trigger == TriggerType::ClickHighlight && manager) {
        if (Engine::Object* highlight = manager->GetHighlight(0.0f)) {
            // The highlight is shared as well; a button left on it would still take presses in a
            // later step.
            if (auto* button = highlight->GetComponent<Engine::UI::Button>()) {
                button->onClick.RemoveAllListeners();
                Engine::Destroy(button);
            }
            if (auto* raycaster = highlight->GetComponent<Engine::UI::GraphicRaycaster>()) {
                Engine::Destroy(raycaster);
            }
        }
    }
    // Sent last, so listeners find the modules hidden and the controls restored.
    onEndEvent.Invoke();
    RaiseAll(onEndRaise);
}

void TutorialStepBase::Action() {
    // Ignores a trigger that arrives after the step was hidden, and a step that belongs to no
    // tutorial.
    if (!showing || !tutorial) {
        return;
    }
    switch (action) {
        case ActionType::PlayNext:
            tutorial->PlayNext(false);
            break;
        case ActionType::Wait:
            // Wait uses the same call as PlayNext and differs only in the flag.
            tutorial->PlayNext(true);
            break;
        case ActionType::Stop:
            // The finished mark is stored before Stop, so it is already set for whatever Stop sets
            // off. The other two actions store nothing here.
            Engine::StoredSettings::Default().SetInt(TutorialKeys::Finished(tutorial->tutorialName), 1);
            tutorial->Stop();
            break;
    }
    // A step passed over and not hidden by what followed (a Stop of another object) ends here.
    if (showing && !onScreen) {
        // PlayDelay returns while showing is set, so leaving it on would keep this step from being
        // played again.
        showing = false;
    }
}

void TutorialStepBase::AddButtonClickTrigger(Engine::Object& element) {
    // A path listed twice gives one entry, and so one listener for each element.
    for (const auto& existing : uiElements) {
        if (existing.Get() == &element) {
            return;
        }
    }
    uiElements.emplace_back(&element);
}

void TutorialStepBase::ShowBackground(bool status) {
    if (TutorialManager* manager = TutorialManager::ins()) {
        manager->ShowBackground(status, backgroundAlpha);
    }
}

void TutorialStepBase::ListenToElements() {
    for (const auto& element : uiElements) {
        if (!element) {
            continue;
        }
        // UIBase comes before Button, so an element that has both gets one listener and a press
        // counts once. The flag at the end of each entry records which kind the id belongs to.
        if (auto* base = element->GetComponent<UI::UIBase>()) {
            listening.push_back({element, base->clickEvent.AddListener([this] { Action(); }), true});
        } else if (auto* button = element->GetComponent<Engine::UI::Button>()) {
            listening.push_back({element, button->onClick.AddListener([this] { Action(); }), false});
        }
    }
}

void TutorialStepBase::StopListeningToElements() {
    for (const Listening& entry : listening) {
        // An element destroyed while the step ran took its listeners with it, so its entry is just
        // passed over.
        if (!entry.element) {
            continue;
        }
        if (entry.onBase) {
            if (auto* base = entry.element->GetComponent<UI::UIBase>()) {
                base->clickEvent.RemoveListener(entry.id);
            }
        } else if (auto* button = entry.element->GetComponent<Engine::UI::Button>()) {
            button->onClick.RemoveListener(entry.id);
        }
    }
    listening.clear();
}

void TutorialStepBase::RaiseAll(const std::vector<std::string>& channels) const {
    // Raised in list order, through the same named channels that a Condition trigger listens to.
    for (const std::string& channel : channels) {
        TutorialEventChannel::Raise(channel);
    }
}

}  // namespace Utilities::Tutorial
