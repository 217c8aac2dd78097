/*
 * Converts a stored layout to JSON text and back. Reading is all or nothing: FromJson passes both
 * lists through ReadList, and one bad entry rejects the whole record with a reason in error. The
 * key names are the stored format, so changing one makes earlier records unreadable or drops their
 * lists.
 */
#include "framework/ui/ui_items.h"

#include <nlohmann/json.hpp>

namespace Utilities::UI {

namespace {

using Json = nlohmann::ordered_json;

Json ListJson(const std::vector<UIItem>& items) {
    Json list = Json::array();
    for (const UIItem& item : items) {
        list.push_back({{"id", item.id}, {"posX", item.posX}, {"posY", item.posY}, {"posZ", item.posZ}});
    }
    return list;
}

// A missing list is fine and stays empty. On failure out may hold the entries read so far, so the
// caller must discard it.
bool ReadList(const Json& record, const char* key, std::vector<UIItem>& out, std::string& error) {
    auto it = record.find(key);
    if (it == record.end()) {
        return true;
    }
    if (!it->is_array()) {
        error = std::string("\"") + key + "\" is not a list";
        return false;
    }
    for (const Json& entry : *it) {
        // The order matters: on a const JSON value, operator[] may only be used for a key known to
        // exist.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
            error = std::string("an entry of \"") + key + "\" has no text id";
            return false;
        }
        UIItem item;
        item.id = entry["id"].get<std::string>();
        for (auto [name, value] :
             {std::pair{"posX", &item.posX}, {"posY", &item.posY}, {"posZ", &item.posZ}}) {
            auto number = entry.find(name);
            // Whole numbers pass as well, so "posX": 12 reads as 12.0.
            if (number == entry.end() || !number->is_number()) {
                error = "entry \"" + item.id + "\" of \"" + key + "\" has no number " + name;
                return false;
            }
            *value = number->get<float>();
        }
        out.push_back(std::move(item));
    }
    return true;
}

}  // namespace

std::string UIItems::ToJson() const {
    Json record = Json::object();
    record["originals"] = ListJson(originals);
    record["save"] = ListJson(save);
    return record.dump();
}

std::optional<UIItems> UIItems::FromJson(std::string_view text, std::string& error) {
    error.clear();
    if (text.empty()) {
        return std::nullopt;
    }
    // The false argument turns parse exceptions off; malformed text gives a discarded value,
    // tested next.
    const Json record = Json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    UIItems items;
    if (!ReadList(record, "originals", items.originals, error) ||
        !ReadList(record, "save", items.save, error)) {
        return std::nullopt;
    }
    return items;
}

}  // namespace Utilities::UI
