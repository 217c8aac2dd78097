#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "progress/catalogue/catalogue_problem.h"

// Checks the authored catalogue of usable items as the game reads it (shape, token types, unique
// ids, one entry per type), that every item's name term has a text in each shipped language, and
// the market's product list (Market/Products.json) as the game reads it.
class CatalogueCheck {
public:
    static constexpr std::string_view kLanguages[] = {"en", "tr"};

    // resourceRoot: the Resources folder; termsFile: the localisation term table.
    std::vector<CatalogueProblem> Validate(const std::filesystem::path& resourceRoot,
                                           const std::filesystem::path& termsFile);
    // The same on texts already read; terms is the parsed term table.
    std::vector<CatalogueProblem> ValidateText(std::string_view file, std::string_view text,
                                               const nlohmann::json& terms);

    // The term table that sits beside a Resources folder (<assets>/Localization/terms.json).
    static std::filesystem::path TermsBeside(const std::filesystem::path& resourceRoot);

    // Entries seen by the last check, for the summary line of the tool.
    int itemCount = 0;
    int productCount = 0;
};
