/*
 * Turns action entries from a template into listeners on a UI event and carries them out when it
 * fires. Bind reads the list through ReadList, which checks each entry, and adds one listener per
 * accepted action. When the event fires, Run sends panel and sound actions to their managers by
 * name, and resolves a target object for the rest. Bad entries are dropped while reading, whereas
 * a missing target is only noticed when the action runs.
 */
#include "framework/ui/ui_event_actions.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/object_path.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_base.h"
#include "framework/ui/ui_manager.h"

namespace Utilities::UI {

namespace {

// Without a leading "^" the path starts at the element itself. Gives null when no ancestor has a
// UIBase.
Engine::Object* FindTarget(UIBase& element, const std::string& target) {
    if (target.empty() || target[0] != '^') {
        return Engine::UI::FindByPath(element.Owner(), target);
    }
    // "^" is the panel the element sits in: the nearest ancestor with a UIBase; "^/Path" goes on from there.
    for (Engine::Object* o = element.Owner().Parent(); o != nullptr; o = o->Parent()) {
        // The search began at the parent, so the element's own UIBase never counts as its panel.
        if (o->GetComponent<UIBase>() != nullptr) {
            // Both "^" and "^/" give the panel itself. For "^/Box/Hint", dropping two characters
            // leaves "Box/Hint" to look up below it.
            return target.size() <= 2 ? o : Engine::UI::FindByPath(*o, std::string_view(target).substr(2));
        }
    }
    return nullptr;
}

}  // namespace

void UIEventAction::Run(UIBase& element) const {
    // ShowPanel and PlaySound work by name and return before the target lookup, so a target
    // written for them has no effect. With no manager present they do nothing.
    if (call == Call::ShowPanel) {
        if (auto* manager = UIManager::ins()) {
            manager->ShowPanel(name);
        }
        return;
    }
    if (call == Call::PlaySound) {
        if (auto* sounds = Audio::SoundManager::ins()) {
            sounds->PlaySound(name, "");
        }
        return;
    }
    Engine::Object* object = FindTarget(element, target);
    if (object == nullptr) {
        Engine::Logger::Warning(element.Owner().name + ": no object \"" + target + "\" for an event action");
        return;
    }
    // SetActive comes before the UIBase check because it works on plain objects too.
    if (call == Call::SetActive) {
        object->SetActive(flag);
        return;
    }
    UIBase* panel = object->GetComponent<UIBase>();
    if (panel == nullptr) {
        Engine::Logger::Warning(element.Owner().name + ": \"" + target +
                                "\" has no UIBase for an event action");
        return;
    }
    switch (call) {
        case Call::Show:
            panel->Show();
            break;
        case Call::Hide:
            panel->Hide();
            break;
        // Only ShowToggle can arrive here, as the other calls have returned or have their own
        // case. A new Call value without a case would toggle the panel.
        default:
            panel->ShowToggle();
            break;
    }
}

std::vector<UIEventAction> UIEventAction::ReadList(const nlohmann::json& list, std::string_view field) {
    std::vector<UIEventAction> actions;
    const std::string where = "UIBase: field \"" + std::string(field) + "\"";
    if (!list.is_array()) {
        Engine::Logger::Warning(where + " must be a list of actions");
        return actions;
    }
    // The table is static, so the pointer kept in call stays valid after the search loop. A new
    // Call needs a row here to be usable from a template.
    static const std::pair<const char*, Call> kCalls[] = {
        {"Show", Call::Show},           {"Hide", Call::Hide},           {"ShowToggle", Call::ShowToggle},
        {"SetActive", Call::SetActive}, {"ShowPanel", Call::ShowPanel}, {"PlaySound", Call::PlaySound}};
    for (const auto& entry : list) {
        // An entry that is not an object gets the end iterator, so it falls through to the same
        // warning as one with a missing or unknown call.
        auto callIt = entry.is_object() ? entry.find("call") : entry.end();
        const Call* call = nullptr;
        if (callIt != entry.end() && callIt->is_string()) {
            for (const auto& [text, value] : kCalls) {
                if (*callIt == text) {
                    call = &value;
                }
            }
        }
        if (call == nullptr) {
            Engine::Logger::Warning(where +
                                    ": each action needs a \"call\" of Show, Hide, ShowToggle, SetActive, "
                                    "ShowPanel or PlaySound");
            continue;
        }
        UIEventAction action;
        action.call = *call;
        // A missing or non-text target leaves it empty, which means the element itself.
        if (auto t = entry.find("target"); t != entry.end() && t->is_string()) {
            action.target = t->get<std::string>();
        }
        auto value = entry.find("value");
        const bool named = action.call == Call::ShowPanel || action.call == Call::PlaySound;
        // The value is checked by kind of call: a name for ShowPanel and PlaySound, a boolean for
        // SetActive. {"call":"SetActive","value":"true"} is left out because its value is text.
        // Show, Hide and ShowToggle ignore any value.
        if (named && (value == entry.end() || !value->is_string())) {
            Engine::Logger::Warning(where + ": " + callIt->get<std::string>() + " needs a \"value\" name");
            continue;
        }
        if (named) {
            action.name = value->get<std::string>();
        } else if (action.call == Call::SetActive) {
            if (value == entry.end() || !value->is_boolean()) {
                Engine::Logger::Warning(where + ": SetActive needs a \"value\" of true or false");
                continue;
            }
            action.flag = value->get<bool>();
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

void UIEventAction::Bind(const nlohmann::json& fields, const char* key, UIBase& element,
                         Engine::UI::UIEvent<>& event) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    // The listener holds a Ref rather than a plain pointer, so an event that fires after the
    // element is gone does nothing. The action is captured by value because the list ends with
    // this loop.
    Engine::Ref<UIBase> self(&element);
    for (auto& action : ReadList(*it, key)) {
        event.AddListener([self, action] {
            if (UIBase* e = self.Get()) {
                action.Run(*e);
            }
        });
    }
}

}  // namespace Utilities::UI
