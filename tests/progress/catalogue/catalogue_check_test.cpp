/*
 * Runs CatalogueCheck against asset files and against text held in memory, and compares the
 * problems it returns with exact messages. Problems come back as a list, so a test checks both how
 * many there are and what each one says. One test reads the project's own assets under
 * WR_SOURCE_DIR, and another copies parts of them to a temporary folder where it can plant a
 * fault.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/validate/catalogue_check.h"

namespace {

// Five entries with nothing wrong in themselves, so a problem found with this text has to come
// from the terms passed beside it.
const char* kCatalogue = R"({ "usableItems": [
    { "id": 1, "assetName": "Clue", "itemSprite": "A", "tokenType": "Clue" },
    { "id": 2, "assetName": "Swap", "itemSprite": "B", "tokenType": "Swap" },
    { "id": 3, "assetName": "Hindsight", "itemSprite": "C", "tokenType": "Hindsight" },
    { "id": 4, "assetName": "NewWord", "itemSprite": "D", "tokenType": "NewWord" },
    { "id": 5, "assetName": "Radar", "itemSprite": "E", "tokenType": "Radar" } ] })";

TEST(CatalogueCheck, ShippedCatalogueAndItsTermsPass) {
    const std::filesystem::path resources = std::filesystem::path(WR_SOURCE_DIR) / "assets" / "Resources";
    CatalogueCheck check;
    std::string all;
    // The problems are joined into one string so that a failure prints all of them, not just a
    // count.
    for (const auto& problem : check.Validate(resources, CatalogueCheck::TermsBeside(resources))) {
        all += problem.ToString() + "\n";
    }
    EXPECT_EQ(all, "");
    EXPECT_EQ(check.itemCount, 5);
    EXPECT_EQ(check.productCount, 12);
}

// The market's product list beside the catalogue is checked as the game reads it.
TEST(CatalogueCheck, BrokenMarketFileIsNamed) {
    const std::filesystem::path shipped = std::filesystem::path(WR_SOURCE_DIR) / "assets";
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("wr-market-check-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Resources" / "Market");
    std::filesystem::copy(shipped / "Resources" / "Catalogue", root / "Resources" / "Catalogue");
    std::filesystem::copy(shipped / "Localization", root / "Localization");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Validate reads it.
    std::ofstream(root / "Resources" / "Market" / "Products.json")
        << R"({ "products": [ { "id": 1, "kind": "Tokens", "tokenType": "Clue", "tokenAmount": 3, "coinPrice": 0 } ] })";
    CatalogueCheck check;
    const auto problems = check.Validate(root / "Resources", CatalogueCheck::TermsBeside(root / "Resources"));
    // Removed before the assertions, because a failing ASSERT returns at once and would leave the
    // folder behind.
    std::filesystem::remove_all(root);
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0].ToString(), "Market/Products.json: entry 1, field coinPrice: must be at least 1, not 0");
}

TEST(CatalogueCheck, NameTermNeedsATextInEveryLanguage) {
    nlohmann::json terms;
    // Radar gets no term at all, which costs one problem per language. With the blank Turkish
    // NewWord below that makes 1 + 2 = 3.
    for (const char* term : {"Clue", "Swap", "Hindsight", "NewWord"}) {
        terms[term] = {{"en", term}, {"tr", term}};
    }
    terms["NewWord"]["tr"] = "";
    CatalogueCheck check;
    const auto problems = check.ValidateText("Catalogue/UsableItems.json", kCatalogue, terms);
    ASSERT_EQ(problems.size(), 3U);
    EXPECT_EQ(problems[0].ToString(),
              "Catalogue/UsableItems.json: entry 4, field assetName: term \"NewWord\" has no tr text");
    EXPECT_EQ(problems[1].ToString(),
              "Catalogue/UsableItems.json: entry 5, field assetName: term \"Radar\" has no en text");
    EXPECT_EQ(problems[2].ToString(),
              "Catalogue/UsableItems.json: entry 5, field assetName: term \"Radar\" has no tr text");
}

TEST(CatalogueCheck, MissingFileIsNamed) {
    CatalogueCheck check;
    const auto problems = check.Validate("/nonexistent/Resources", "/nonexistent/terms.json");
    ASSERT_EQ(problems.size(), 1U);
    // rfind with position 0 matches only at the start, so the wording after "is missing" is free
    // to change.
    EXPECT_EQ(problems[0].ToString().rfind("Catalogue/UsableItems.json: is missing", 0), 0U);
}

}  // namespace
