#include "progress/catalogue/usable_item_catalogue.h"

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "progress/catalogue/asset_usable_item.h"

namespace {

using Json = nlohmann::json;

class EntryReader {
public:
    EntryReader(std::string_view fileName, int entryNumber, const Json& entryJson,
                std::vector<CatalogueProblem>& problemList)
        : file(fileName), entry(entryNumber), json(entryJson), problems(problemList) {}

    void Problem(const char* field, std::string message) {
        problems.push_back({std::string(file), entry, field, std::move(message)});
    }

    // The value under key, or null with a "missing" problem.
    const Json* Field(const char* key) {
        const auto it = json.find(key);
        if (it == json.end() || it->is_null()) {
            Problem(key, "missing");
            return nullptr;
        }
        return &*it;
    }

    bool Int(const char* key, int& out) {
        const Json* value = Field(key);
        if (!value) {
            return false;
        }
        if (!value->is_number_integer()) {
            Problem(key, "must be a whole number, not " + value->dump());
            return false;
        }
        const auto wide = value->is_number_unsigned()
                              ? static_cast<long double>(value->get<unsigned long long>())
                              : static_cast<long double>(value->get<long long>());
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
            Problem(key, "out of the integer range: " + value->dump());
            return false;
        }
        out = value->get<int>();
        return true;
    }

    bool Text(const char* key, std::string& out) {
        const Json* value = Field(key);
        if (!value) {
            return false;
        }
        if (!value->is_string() || value->get<std::string>().empty()) {
            Problem(key, "must be non-empty text, not " + value->dump());
            return false;
        }
        out = value->get<std::string>();
        return true;
    }

private:
    std::string_view file;
    int entry;
    const Json& json;
    std::vector<CatalogueProblem>& problems;
};

}  // namespace

UsableItemCatalogue::Result UsableItemCatalogue::Parse(std::string_view file, std::string_view text) {
    Result result;
    const auto whole = [&](std::string message) {
        result.problems.push_back({std::string(file), 0, "", std::move(message)});
    };
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        whole("not valid JSON");
        return result;
    }
    if (!root.is_object()) {
        whole("must be an object holding \"usableItems\"");
        return result;
    }
    const auto listIt = root.find("usableItems");
    if (listIt == root.end() || !listIt->is_array()) {
        result.problems.push_back({std::string(file), 0, "usableItems", "missing, or not a list"});
        return result;
    }

    std::map<int, int> entryOfId;
    std::array<int, kTokenTypeNames.size()> entryOfType{};
    AssetDataList items;
    for (std::size_t i = 0; i < listIt->size(); ++i) {
        const int entry = static_cast<int>(i) + 1;
        const Json& json = (*listIt)[i];
        if (!json.is_object()) {
            result.problems.push_back({std::string(file), entry, "", "must be an object"});
            continue;
        }
        EntryReader reader(file, entry, json, result.problems);
        auto item = std::make_shared<AssetUsableItem>();
        bool good = reader.Int("id", item->id);
        good = reader.Text("assetName", item->assetName) && good;
        good = reader.Text("itemSprite", item->itemSprite) && good;
        std::string typeName;
        if (reader.Text("tokenType", typeName)) {
            if (const auto type = ParseTokenType(typeName)) {
                item->tokenType = *type;
            } else {
                reader.Problem("tokenType", "unknown token type \"" + typeName + "\"");
                good = false;
            }
        } else {
            good = false;
        }
        if (!good) {
            continue;
        }
        if (const auto [it, fresh] = entryOfId.emplace(item->id, entry); !fresh) {
            reader.Problem("id", "duplicate id " + std::to_string(item->id) + " (first used by entry " +
                                     std::to_string(it->second) + ")");
            continue;
        }
        int& typeEntry = entryOfType[static_cast<std::size_t>(item->tokenType)];
        if (typeEntry != 0) {
            reader.Problem("tokenType", std::string(TokenTypeName(item->tokenType)) +
                                            " already has an entry (entry " + std::to_string(typeEntry) +
                                            ")");
            continue;
        }
        typeEntry = entry;
        items.list.push_back(std::move(item));
    }
    // A type is only reported missing when every entry read well; else the fault is the bad entry.
    const bool entriesRead = result.problems.empty();
    for (std::size_t t = 0; t < entryOfType.size(); ++t) {
        if (entryOfType[t] == 0 && entriesRead) {
            result.problems.push_back({std::string(file), 0, "tokenType",
                                       "no entry for token type " + std::string(kTokenTypeNames[t].first)});
        }
    }
    if (result.problems.empty()) {
        result.items = std::move(items);
    }
    return result;
}
