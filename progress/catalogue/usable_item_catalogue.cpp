/*
 * Parses the usable items and checks them as a set: each entry's own fields first, then unique ids
 * and one entry per token type, then types left without an entry. Two tables remember which entry
 * first took an id or a type, so messages can point to it. Items are handed over only when no
 * problem was found.
 */
#include "progress/catalogue/usable_item_catalogue.h"

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "progress/catalogue/asset_usable_item.h"
#include "progress/catalogue/entry_reader.h"

namespace {

using Json = nlohmann::json;
using Catalogue::EntryReader;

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
    // Indexed by the TokenType value and holding 1-based entry numbers, so the initial 0 means no
    // entry yet. Both the index and the name lookup below need kTokenTypeNames to follow the order
    // of the enumeration.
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
        // The read stands left of && on purpose: with good first, a bad id would short-circuit the
        // later reads and hide their problems.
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
        // The id is claimed before the type is checked, so an entry refused for its type still
        // holds its id, and a later entry with that id is reported against it.
        if (const auto [it, fresh] = entryOfId.emplace(item->id, entry); !fresh) {
            reader.Problem("id", "duplicate id " + std::to_string(item->id) + " (first used by entry " +
                                     std::to_string(it->second) + ")");
            continue;
        }
        // A reference into the table, so the assignment further down records this entry as the
        // holder of the type.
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
    // entriesRead is fixed before the loop because the loop adds problems itself; testing the list
    // on each turn would stop after the first missing type, while two missing types should give
    // two messages.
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
