#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/ui/ui_draggable.h"
#include "framework/ui/ui_items.h"

namespace Utilities::UI {

// The arrangeable layout of the elements below it: in edit mode the UIDraggables move and the controls
// inside them stop reacting; leaving edit mode stores where they are, and the next time the screen
// starts they go there. The first places ever seen are kept too, for a reset.
class UIDraggableManager : public Engine::Component {
public:
    // Where the record goes in file mode (the game gives Data's file mode at start-up).
    struct FileStore {
        std::function<std::optional<std::string>(const std::string& key)> load;
        std::function<bool(const std::string& key, const std::string& text)> save;
    };
    static inline FileStore fileStore;

    // Keep the record as a file (fileStore) instead of JSON text in stored settings.
    bool saveBinary = false;
    bool autoInit = true;
    std::vector<Engine::Ref<UIDraggable>> draggables;
    bool editing = false;
    std::string configKey = "ui-gameplay";

    // Collects the elements, reports duplicate ids, notes first places and applies the stored layout.
    void Init();
    void EditMode(bool status);
    // Back to the first places; the player's layout is forgotten.
    void Reset();
    // Deletes the stored-settings entry (a file-mode record stays).
    void RemoveDatas();

    // The record as stored now (a fresh one when there is none or it cannot be read).
    UIItems LoadRecord() const;

    // fields: "saveBinary", "autoInit", "configKey"
    void Deserialize(const nlohmann::json& fields) override;
    void Start() override;

private:
    void DualCheck(const std::vector<Engine::Ref<UIDraggable>>& items) const;
    void SaveOriginals();
    void Load(bool reset);
    void Save();
    void SaveRecord(const UIItems& record) const;
};

}  // namespace Utilities::UI
