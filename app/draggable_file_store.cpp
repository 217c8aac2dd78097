/*
 * Connects the layouts' file store to the profile's Data records: two callbacks wrap the JSON text
 * in a LayoutText and switch Data to its file mode for the length of each call.
 */
#include "app/draggable_file_store.h"

#include <optional>
#include <string>

#include "framework/ui/ui_draggable_manager.h"
#include "progress/profile/data.h"

namespace {

// The layout's JSON text as one record of the store.
struct LayoutText {
    std::string text;
};

void to_json(ProfileJson::Json& json, const LayoutText& record) {
    // Parsing without exceptions gives a discarded value for broken text; it is turned into null,
    // which from_json reads back as empty text.
    json = ProfileJson::Json::parse(record.text, nullptr, false);
    if (json.is_discarded()) {
        json = nullptr;
    }
}

void from_json(const ProfileJson::Json& json, LayoutText& record) {
    record.text = json.is_null() ? std::string() : json.dump();
}

// The store's file mode for one call, whatever mode the profile uses.
class FileMode {
public:
    // Data::Mode is shared by the whole program, so the destructor puts it back on every way out
    // of the callback.
    FileMode() : previous(Data::Mode) { Data::Mode = DataMode::Binary; }
    ~FileMode() { Data::Mode = previous; }
    FileMode(const FileMode&) = delete;
    FileMode& operator=(const FileMode&) = delete;

private:
    DataMode previous;
};

}  // namespace

void InstallDraggableFileStore() {
    Utilities::UI::UIDraggableManager::fileStore.load =
        [](const std::string& key) -> std::optional<std::string> {
        FileMode mode;
        std::optional<LayoutText> record = Data::Load<LayoutText>(key);
        if (!record) {
            return std::nullopt;
        }
        return record->text;
    };
    Utilities::UI::UIDraggableManager::fileStore.save = [](const std::string& key, const std::string& text) {
        FileMode mode;
        return Data::Save(LayoutText{text}, key).ok;
    };
}
