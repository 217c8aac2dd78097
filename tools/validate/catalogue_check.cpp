/*
 * Checks the usable item catalogue and the market's product list by running the parsers of those
 * two catalogues and collecting the problems they return. ValidateText adds one rule of its own:
 * each parsed item's assetName must be a term with a non-empty text in every language of
 * kLanguages. Validate does the file reading around it and stops early when the items or the terms
 * cannot be loaded.
 */
#include "tools/validate/catalogue_check.h"

#include <fstream>
#include <sstream>
#include <string>

#include "progress/catalogue/asset_usable_item.h"
#include "progress/catalogue/market_catalogue.h"
#include "progress/catalogue/usable_item_catalogue.h"

namespace {

// Returns false only when the file cannot be opened; an empty file succeeds with empty text.
bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return true;
}

}  // namespace

std::filesystem::path CatalogueCheck::TermsBeside(const std::filesystem::path& resourceRoot) {
    // "assets/Resources/" names the same folder as "assets/Resources".
    const std::filesystem::path folder =
        resourceRoot.has_filename() ? resourceRoot : resourceRoot.parent_path();
    return folder.parent_path() / "Localization" / "terms.json";
}

std::vector<CatalogueProblem> CatalogueCheck::Validate(const std::filesystem::path& resourceRoot,
                                                       const std::filesystem::path& termsFile) {
    // Reset first, so the early returns below do not leave the count of an earlier check.
    itemCount = 0;
    const std::string file(UsableItemCatalogue::kFileName);
    std::string text;
    if (!ReadText(resourceRoot / file, text)) {
        return {{file, 0, "", "is missing (looked in " + resourceRoot.string() + ")"}};
    }
    std::string termsText;
    if (!ReadText(termsFile, termsText)) {
        return {{termsFile.string(), 0, "", "is missing; the item names cannot be checked"}};
    }
    const nlohmann::json terms = nlohmann::json::parse(termsText, nullptr, false);
    if (!terms.is_object()) {
        return {{termsFile.string(), 0, "", "is not a JSON object of terms"}};
    }
    std::vector<CatalogueProblem> problems = ValidateText(file, text, terms);
    // The market's products are authored beside the catalogue and refused by the game the same way.
    const std::string marketFile(MarketCatalogue::kFileName);
    std::string marketText;
    if (!ReadText(resourceRoot / marketFile, marketText)) {
        // Unlike a missing item catalogue, a missing market file keeps the item problems already
        // found.
        problems.push_back({marketFile, 0, "", "is missing (looked in " + resourceRoot.string() + ")"});
        return problems;
    }
    MarketCatalogue::Result market = MarketCatalogue::Parse(marketFile, marketText);
    productCount = static_cast<int>(market.products.size());
    problems.insert(problems.end(), market.problems.begin(), market.problems.end());
    return problems;
}

std::vector<CatalogueProblem> CatalogueCheck::ValidateText(std::string_view file, std::string_view text,
                                                           const nlohmann::json& terms) {
    UsableItemCatalogue::Result result = UsableItemCatalogue::Parse(file, text);
    itemCount = static_cast<int>(result.items.list.size());
    // Runs over the items the parser kept, so the row below is the place in that list plus one:
    // the first item is row 1.
    for (std::size_t i = 0; i < result.items.list.size(); ++i) {
        const std::string& term = result.items.list[i]->assetName;
        const auto entry = terms.find(term);
        for (const std::string_view language : kLanguages) {
            // The order matters: reading a missing key of a const JSON object with [] is
            // undefined, so contains must come before it.
            const bool present = entry != terms.end() && entry->is_object() && entry->contains(language) &&
                                 (*entry)[std::string(language)].is_string() &&
                                 !(*entry)[std::string(language)].get<std::string>().empty();
            if (!present) {
                result.problems.push_back(
                    {std::string(file), static_cast<int>(i) + 1, "assetName",
                     "term \"" + term + "\" has no " + std::string(language) + " text"});
            }
        }
    }
    return result.problems;
}
