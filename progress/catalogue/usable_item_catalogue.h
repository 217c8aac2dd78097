#pragma once

#include <string_view>
#include <vector>

#include "progress/catalogue/asset_data_list.h"
#include "progress/catalogue/catalogue_problem.h"

// Reads the authored catalogue of usable items:
//   { "usableItems": [ { "id": 1, "assetName": "Clue", "itemSprite": "BoosterClue", "tokenType": "Clue" },
//   ... ] }
// id is a unique integer, assetName the name term, itemSprite the icon name and tokenType the value
// name of a TokenType. Every TokenType has exactly one entry (the market looks items up by type).
class UsableItemCatalogue {
public:
    // The resource the game loads, and the file name messages give for it.
    static constexpr std::string_view kResourcePath = "Catalogue/UsableItems";
    static constexpr std::string_view kFileName = "Catalogue/UsableItems.json";

    struct Result {
        AssetDataList items;  // every entry an AssetUsableItem, in authored order; empty on problems
        std::vector<CatalogueProblem> problems;

        bool Ok() const { return problems.empty(); }
    };

    // All problems of the text at once, so one run of the validator lists them all. A file with
    // any problem gives no items: the game does not run on half a catalogue.
    static Result Parse(std::string_view file, std::string_view text);
};
