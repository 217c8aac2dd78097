/*
 * Keeps where a screen's draggable elements sit and puts them back when the screen starts. Init
 * gathers the elements, switches edit mode off, records first places and applies the stored ones,
 * in that order. The record has two lists matched to elements by id: originals grows only when a
 * new id turns up, while save is rewritten whole on leaving edit mode. Each change reads the
 * stored record, alters one list and writes both back, so no copy of the record is held between
 * calls. The elements are held as Refs and checked before use, since one may be gone by then.
 */
#include "framework/ui/ui_draggable_manager.h"

#include <algorithm>
#include <map>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_fields.h"
#include "engine/ui/ui_system.h"
#include "framework/core/log.h"

namespace Utilities::UI {

void UIDraggableManager::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "UIDraggableManager", "saveBinary", saveBinary);
    Engine::UI::Fields::Read(fields, "UIDraggableManager", "autoInit", autoInit);
    Engine::UI::Fields::Read(fields, "UIDraggableManager", "configKey", configKey);
}

void UIDraggableManager::Start() {
    if (autoInit) {
        Init();
    }
}

void UIDraggableManager::Init() {
    // The places noted must be the laid-out ones, not the template's before the first layout pass.
    Engine::UI::UISystem::UpdateLayout();
    // Emptying the list first lets Init run again without holding an element twice. The true
    // argument presumably matters for hidden children, so keep it as it is.
    draggables.clear();
    for (UIDraggable* element : Owner().GetComponentsInChildren<UIDraggable>(true)) {
        draggables.emplace_back(element);
    }
    DualCheck(draggables);
    // With editing still false this only sets the enabled states. If Init runs again during
    // editing, it also saves the current places before they are loaded below.
    EditMode(false);
    // First places must be noted before Load moves anything, or a player's own position would be
    // recorded as the original of a new id.
    SaveOriginals();
    Load(false);
}

void UIDraggableManager::DualCheck(const std::vector<Engine::Ref<UIDraggable>>& items) const {
    std::map<std::string, int> counts;
    for (const auto& item : items) {
        if (item) {
            // The map starts a missing id at 0, so two elements with the id "fire" end at 2 and
            // both are reported below. Duplicates are only logged; they stay in the list.
            ++counts[item->id];
        }
    }
    for (const auto& item : items) {
        if (item && counts[item->id] > 1) {
            Engine::Logger::Error("UIDraggable - " + item->Owner().name + " has same id with another item!");
        }
    }
}

// Gives an empty record in three cases: nothing stored, empty text, or text that does not parse.
// Only the last sets error and earns the warning. Nothing is written here, so the stored text
// stays until the next SaveRecord.
UIItems UIDraggableManager::LoadRecord() const {
    std::optional<std::string> text;
    if (saveBinary) {
        if (fileStore.load) {
            text = fileStore.load(configKey);
        } else {
            Engine::Logger::Error("UIDraggableManager: file mode has no store; the layout starts afresh");
        }
    } else {
        text = Engine::StoredSettings::Default().GetString(configKey);
    }
    std::string error;
    std::optional<UIItems> record = text ? UIItems::FromJson(*text, error) : std::nullopt;
    if (!record) {
        if (!error.empty()) {
            Engine::Logger::Warning("UIDraggableManager: the stored layout \"" + configKey +
                                    "\" cannot be read (" + error + "); a new one is started");
        }
        Log::Normal("UI Draggable Config Created!");
        return {};
    }
    return *record;
}

void UIDraggableManager::SaveRecord(const UIItems& record) const {
    const std::string text = record.ToJson();
    bool saved = false;
    if (saveBinary) {
        // An unset save function counts as a failed save, so it reaches the error below instead of
        // being called.
        saved = fileStore.save && fileStore.save(configKey, text);
    } else {
        saved = Engine::StoredSettings::Default().SetString(configKey, text).ok;
    }
    if (!saved) {
        Engine::Logger::Error("UIDraggableManager: the layout \"" + configKey + "\" could not be stored");
    }
}

void UIDraggableManager::EditMode(bool status) {
    for (const auto& element : draggables) {
        if (!element) {
            continue;
        }
        element->SetEnabled(status);
        // Controls and scroll areas inside an element are switched opposite to its dragging.
        for (auto* control : element->Owner().GetComponentsInChildren<Engine::UI::Selectable>(true)) {
            control->SetEnabled(!status);
        }
        for (auto* scroll : element->Owner().GetComponentsInChildren<Engine::UI::ScrollRect>(true)) {
            scroll->SetEnabled(!status);
        }
    }
    // Only the step from editing to not editing saves. Here editing still holds the old state, so
    // it must be updated after this test.
    if (editing && !status) {
        Save();
    }
    editing = status;
}

void UIDraggableManager::SaveOriginals() {
    UIItems record = LoadRecord();
    bool added = false;
    for (const auto& element : draggables) {
        if (!element) {
            continue;
        }
        const bool known = std::any_of(record.originals.begin(), record.originals.end(),
                                       [&](const UIItem& item) { return item.id == element->id; });
        // A known id keeps its first place even if the template has since moved the element. With
        // "fire" stored and "jump" new, only "jump" is appended.
        if (!known) {
            const glm::vec3 p = element->CanvasPosition();
            record.originals.push_back({element->id, p.x, p.y, p.z});
            added = true;
        }
    }
    if (added) {
        SaveRecord(record);
    }
}

void UIDraggableManager::Load(bool reset) {
    const UIItems record = LoadRecord();
    for (const UIItem& item : reset ? record.originals : record.save) {
        // Entries whose id has no live element are skipped, and elements without an entry stay
        // where they are. The first element with the id takes the place.
        auto it = std::find_if(draggables.begin(), draggables.end(),
                               [&](const auto& element) { return element && element->id == item.id; });
        if (it != draggables.end()) {
            (*it)->SetCanvasPosition(item.GetPosition());
        }
    }
}

void UIDraggableManager::Save() {
    // Reading the record first carries the originals through; writing a fresh one would lose the
    // places Reset needs.
    UIItems record = LoadRecord();
    record.save.clear();
    for (const auto& element : draggables) {
        if (element) {
            const glm::vec3 p = element->CanvasPosition();
            record.save.push_back({element->id, p.x, p.y, p.z});
        }
    }
    SaveRecord(record);
}

void UIDraggableManager::Reset() {
    UIItems record = LoadRecord();
    record.save.clear();
    // Stored before Load, which reads the record again. Leaving edit mode later fills save anew
    // from wherever the elements then are.
    SaveRecord(record);
    Load(true);
}

void UIDraggableManager::RemoveDatas() {
    Engine::StoredSettings& settings = Engine::StoredSettings::Default();
    if (settings.HasKey(configKey)) {
        settings.DeleteKey(configKey);
    }
}

}  // namespace Utilities::UI
