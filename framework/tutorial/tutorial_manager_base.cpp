/*
 * Decides which tutorial may run and supplies the shared visual instances that steps show. Awake
 * finds the canvas, sets whether the active tutorial may play and subscribes to condition events;
 * OnDestroy removes those subscriptions. StartTutorial opens the gate, formed by active and
 * activeTutorial, that TutorialBase::PlayNext checks, then plays one object; when that object runs
 * out of steps it calls ContinueTutorial to pass on to another. The module getters all go through
 * Instance, which makes a template's instance under the canvas once and keeps it in its slot.
 */
#include "framework/tutorial/tutorial_manager_base.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/prefabs.h"
#include "engine/core/logger.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_fields.h"
#include "framework/tutorial/tutorial.h"
#include "framework/tutorial/tutorial_event_channel.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_module_base.h"
#include "framework/ui/ui_manager.h"

namespace Utilities::Tutorial {

namespace Fields = Engine::UI::Fields;

namespace {
// Adds the group when a template has none, so callers can set alpha on any instance.
Engine::UI::CanvasGroup& GroupOf(Engine::Object& instance) {
    auto* group = instance.GetComponent<Engine::UI::CanvasGroup>();
    return group != nullptr ? *group : instance.AddComponent<Engine::UI::CanvasGroup>();
}
}  // namespace

void TutorialManagerBase::Deserialize(const nlohmann::json& fields) {
    const char* where = "TutorialManager";
    if (auto it = fields.find("tutorials"); it != fields.end() && it->is_array()) {
        // A list in the data replaces the present one; without an array the present list stays.
        tutorials.clear();
        for (const auto& entry : *it) {
            if (!entry.is_object()) {
                Fields::Warn(where, "tutorials", "an object per tutorial", entry);
                continue;
            }
            Tutorials t;
            Fields::Read(entry, where, "name", t.name);
            Fields::ReadEnum(entry, where, "showType", t.showType,
                             {{"ShowOneTime", TutorialShowType::ShowOneTime},
                              {"ShowAlways", TutorialShowType::ShowAlways}});
            Fields::Read(entry, where, "startByCondition", t.startByCondition);
            Fields::Read(entry, where, "conditionEvent", t.conditionEvent);
            tutorials.push_back(std::move(t));
        }
    }
    Fields::Read(fields, where, "playOnStart", playOnStart);
    Fields::Read(fields, where, "donDestroy", donDestroy);
    Fields::Read(fields, where, "activeTutorial", activeTutorial);
    Fields::Read(fields, where, "autoSelectCanvas", autoSelectCanvas);
    // Only the path is read here; StepCanvas looks the object up when it is first needed.
    Fields::Read(fields, where, "canvas", canvasPath);
    Fields::Read(fields, where, "backgroundPrefab", backgroundPrefab);
    Fields::Read(fields, where, "arrowPrefab", arrowPrefab);
    Fields::Read(fields, where, "highlightPrefab", highlightPrefab);
    Fields::Read(fields, where, "messagePrefab", messagePrefab);
    Fields::Read(fields, where, "textBoxPrefab", textBoxPrefab);
    Fields::Read(fields, where, "clickAnyWherePrefab", clickAnyWherePrefab);
    Fields::Read(fields, where, "arrowTargetOrder", arrowTargetOrder);
    Fields::Read(fields, where, "highlightTargetOrder", highlightTargetOrder);
    Fields::Read(fields, where, "textBoxTargetOrder", textBoxTargetOrder);
    Fields::Read(fields, where, "screenOrder", screenOrder);
}

void TutorialManagerBase::Awake() {
    if (autoSelectCanvas) {
        ChangedActiveScene();
        // The listener holds a Ref and tests it before use, so a call that comes after this
        // component is gone does nothing.
        Engine::Ref<TutorialManagerBase> self(this);
        sceneListener = Engine::SceneManager::AddActivatedListener([self](const std::string&) {
            if (self) {
                self->ChangedActiveScene();
            }
        });
    }
    if (donDestroy) {
        Engine::SceneManager::DontDestroyOnLoad(Owner());
    }
    if (playOnStart) {
        // This only opens or closes the gate. The playing is done by the tutorial objects, whose
        // delayed FirstPlay checks active and activeTutorial.
        active = IsTutorialPlayable(activeTutorial);
    }
    SetConditions();
}

void TutorialManagerBase::OnDestroy() {
    if (sceneListener != 0) {
        Engine::SceneManager::RemoveActivatedListener(sceneListener);
        sceneListener = 0;
    }
    // Channels outlive the manager, so listeners left on them would pile up with each new manager.
    for (const auto& [channel, listener] : conditionListeners) {
        TutorialEventChannel::Get(channel).RemoveListener(listener);
    }
    conditionListeners.clear();
}

void TutorialManagerBase::ChangedActiveScene() {
    // Without a UI manager the previous canvas is kept.
    if (UI::UIManager* ui = UI::UIManager::ins()) {
        canvas = &ui->Owner();
    }
}

// Every call adds a fresh set of listeners, so it should run once per manager; Awake already does
// that.
void TutorialManagerBase::SetConditions() {
    for (const Tutorials& entry : tutorials) {
        if (!entry.startByCondition || entry.conditionEvent.empty()) {
            continue;
        }
        Engine::Ref<TutorialManagerBase> self(this);
        // The name is copied into the listener, because entry refers into a vector that may change
        // before the event is raised.
        const int id = TutorialEventChannel::Get(entry.conditionEvent).AddListener([self, name = entry.name] {
            if (self) {
                self->StartTutorial(name);
            }
        });
        conditionListeners.emplace_back(entry.conditionEvent, id);
    }
}

// The first entry wins when names repeat. The pointer is valid only until the list changes.
const Tutorials* TutorialManagerBase::Find(const std::string& name) const {
    auto it =
        std::find_if(tutorials.begin(), tutorials.end(), [&](const Tutorials& t) { return t.name == name; });
    return it != tutorials.end() ? &*it : nullptr;
}

// An unlisted name is not playable. ShowAlways ignores the stored flag; a one-time tutorial is
// playable until its flag is 1.
bool TutorialManagerBase::IsTutorialPlayable(const std::string& name) const {
    const Tutorials* entry = Find(name);
    if (entry == nullptr) {
        return false;
    }
    return entry->showType == TutorialShowType::ShowAlways ||
           Engine::StoredSettings::Default().GetInt(TutorialKeys::Finished(name), 0) != 1;
}

std::optional<std::vector<std::string>> TutorialManagerBase::GetTutorialNames() const {
    if (tutorials.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const Tutorials& t : tutorials) {
        names.push_back(t.name);
    }
    return names;
}

void TutorialManagerBase::StartTutorial(const std::string& name) {
    if (!IsTutorialPlayable(name)) {
        return;
    }
    // Set before the search and kept even when no object matches: an object of this name that
    // appears later then passes the gate in its own FirstPlay.
    active = true;
    activeTutorial = name;
    for (TutorialBase* object : Engine::SceneManager::FindObjectsOfType<TutorialBase>()) {
        if (object->tutorialName == name) {
            object->PlayNext(false);
            return;
        }
    }
}

void TutorialManagerBase::ContinueTutorial(const std::string& name) {
    for (TutorialBase* object : Engine::SceneManager::FindObjectsOfType<TutorialBase>()) {
        if (object->tutorialName != name) {
            continue;
        }
        // Objects without a record have not begun, and inactive records are finished or stopped;
        // both are passed over. The caller must have set its own record inactive first.
        if (const ActiveTutorial* record = object->Record(); record && record->active) {
            object->PlayNext(false);
            return;
        }
    }
}

// Closes the gate and sets the flags but hides nothing already on screen. ShowAlways entries stay
// playable, since their flag is not consulted.
void TutorialManagerBase::DisableAllTutorials() {
    active = false;
    for (const Tutorials& t : tutorials) {
        Engine::StoredSettings::Default().SetInt(TutorialKeys::Finished(t.name), 1);
    }
}

Engine::UI::Canvas* TutorialManagerBase::StepCanvas() const {
    if (!canvas && !canvasPath.empty()) {
        // The lookup result is cached in canvas, hence the const_cast in a const method. An empty
        // result is looked up again on the next call.
        const_cast<TutorialManagerBase*>(this)->canvas = TutorialModuleBase::FindInScenes(canvasPath);
    }
    return canvas ? canvas->GetComponentInParent<Engine::UI::Canvas>() : nullptr;
}

Engine::Object* TutorialManagerBase::Instance(Engine::Ref<Engine::Object>& slot, const std::string& prefab,
                                              const char* what, bool inactive) {
    if (slot) {
        return slot.Get();
    }
    // Called for its side effect: it fills canvas from canvasPath when canvas is still empty.
    StepCanvas();
    if (!canvas || prefab.empty()) {
        Engine::Logger::Error(std::string("TutorialManager: no ") + (canvas ? "template" : "canvas") +
                              " for the " + what + "; it is not shown");
        return nullptr;
    }
    Engine::Object* instance = Engine::Prefabs::Instantiate(prefab, canvas.Get());
    if (instance == nullptr) {
        return nullptr;
    }
    GroupOf(*instance);
    if (inactive) {
        instance->SetActive(false);
    }
    // The slot is filled only on success, so a failed attempt is repeated at the next request.
    slot = instance;
    return instance;
}

void TutorialManagerBase::ShowBackground(bool status, float alpha) {
    Engine::Object* background = Instance(_background, backgroundPrefab, "dim background", false);
    if (background == nullptr) {
        return;
    }
    GroupOf(*background).alpha = alpha;
    background->SetActive(status);
    if (status) {
        // Moves the layer above its present siblings, so modules that belong over it must be
        // brought to the front afterwards, as the arrow does in its Show.
        background->SetAsLastSibling();
    }
}

// Made inactive, but an existing message keeps whatever state it has; showing it is up to the
// caller.
Engine::Object* TutorialManagerBase::GetMessage() {
    return Instance(_message, messagePrefab, "message", true);
}

// Asking with false still makes the instance on first use, then hides it. The text box and
// click-anywhere getters work the same way.
Engine::Object* TutorialManagerBase::GetArrow(bool status) {
    Engine::Object* arrow = Instance(_arrow, arrowPrefab, "arrow", false);
    if (arrow != nullptr) {
        arrow->SetActive(status);
    }
    return arrow;
}

Engine::Object* TutorialManagerBase::GetHighlight(bool status, float alpha) {
    Engine::Object* highlight = Instance(_highlight, highlightPrefab, "highlight", false);
    if (highlight != nullptr) {
        GroupOf(*highlight).alpha = alpha;
        highlight->SetActive(status);
    }
    return highlight;
}

// Unlike the overload with a status, this one makes nothing and leaves visibility alone; it
// returns null while no highlight exists.
Engine::Object* TutorialManagerBase::GetHighlight(float alpha) {
    if (_highlight) {
        if (auto* group = _highlight->GetComponent<Engine::UI::CanvasGroup>()) {
            group->alpha = alpha;
        }
    }
    return _highlight.Get();
}

Engine::Object* TutorialManagerBase::GetTextBox(bool status) {
    Engine::Object* box = Instance(_textBox, textBoxPrefab, "text box", false);
    if (box != nullptr) {
        box->SetActive(status);
    }
    return box;
}

Engine::Object* TutorialManagerBase::GetClickAnyWhere(bool status) {
    Engine::Object* anywhere = Instance(_clickAnyWhere, clickAnyWherePrefab, "click-anywhere layer", false);
    if (anywhere != nullptr) {
        anywhere->SetActive(status);
    }
    return anywhere;
}

}  // namespace Utilities::Tutorial
