/*
 * Checks how the market's product list is read from JSON. The parser tests pass text straight to
 * MarketCatalogue::Parse and look at the result's products and problems. The fixture test goes
 * through the DB, which holds the shipped list, and then loads a broken list over it. Problems are
 * compared as complete message text, so a change of wording in the parser has to be made here too.
 */
#include <gtest/gtest.h>

#include <string>

#include "progress/catalogue/db.h"
#include "progress/catalogue/economy_fixture.h"
#include "progress/catalogue/market_catalogue.h"

namespace {

// Puts one problem on each line, to be printed when an assertion on the result fails.
std::string Joined(const MarketCatalogue::Result& result) {
    std::string out;
    for (const CatalogueProblem& problem : result.problems) {
        out += problem.ToString() + "\n";
    }
    return out;
}

TEST(MarketCatalogue, ReadsPacksAndUnlimitedPeriods) {
    const auto result = MarketCatalogue::Parse("Market/Products.json", R"({ "products": [
        { "id": 2, "kind": "Tokens", "tokenType": "Radar", "tokenAmount": 3, "coinPrice": 200 },
        { "id": 7, "kind": "Unlimited", "tokenType": "Swap", "coinPrice": 1 } ] })");
    ASSERT_TRUE(result.Ok()) << Joined(result);
    ASSERT_EQ(result.products.size(), 2U);
    EXPECT_EQ(result.products[0].tokenType, TokenType::Radar);
    EXPECT_EQ(result.products[0].tokenAmount, 3);
    EXPECT_EQ(result.products[1].kind, MarketProduct::Kind::Unlimited);
    EXPECT_EQ(result.products[1].coinPrice, 1);
}

// Each broken file is refused whole, with a message naming the file, the entry and the field.
TEST(MarketCatalogue, BrokenEntriesAreRefusedNamingFileEntryAndField) {
    // A valid first entry. It makes the broken one entry 2, since messages count from 1, and it
    // gives the duplicate id case something to collide with.
    const std::string good =
        R"({ "id": 1, "kind": "Tokens", "tokenType": "Clue", "tokenAmount": 3, "coinPrice": 150 })";
    struct Case {
        std::string second;
        std::string expected;
    };
    // Each second entry has a single fault, because the loop expects exactly one problem per file.
    const Case cases[] = {
        {R"({ "id": 2, "kind": "Tokens", "tokenAmount": 3, "coinPrice": 150 })",
         "Market/Products.json: entry 2, field tokenType: missing"},
        {R"({ "id": 2, "kind": "Tokens", "tokenType": "Magnet", "tokenAmount": 3, "coinPrice": 150 })",
         "Market/Products.json: entry 2, field tokenType: unknown token type \"Magnet\""},
        {R"({ "id": 1, "kind": "Tokens", "tokenType": "Swap", "tokenAmount": 1, "coinPrice": 90 })",
         "Market/Products.json: entry 2, field id: duplicate id 1 (first used by entry 1)"},
        {R"({ "id": 2, "kind": "Tokens", "tokenType": "Swap", "tokenAmount": 1, "coinPrice": 0 })",
         "Market/Products.json: entry 2, field coinPrice: must be at least 1, not 0"},
        {R"({ "id": 2, "kind": "Tokens", "tokenType": "Swap", "tokenAmount": 1 })",
         "Market/Products.json: entry 2, field coinPrice: missing"},
        {R"({ "id": 2, "kind": "Tokens", "tokenType": "Swap", "tokenAmount": 0, "coinPrice": 5 })",
         "Market/Products.json: entry 2, field tokenAmount: must be at least 1, not 0"},
        {R"({ "id": 2, "kind": "Unlimited", "tokenType": "Radar", "coinPrice": 5 })",
         "Market/Products.json: entry 2, field tokenType: only Clue and Swap have an unlimited form"},
        {R"({ "id": 2, "kind": "Forever", "tokenType": "Clue", "coinPrice": 5 })",
         "Market/Products.json: entry 2, field kind: unknown kind \"Forever\" (Tokens or Unlimited)"},
    };
    for (const Case& c : cases) {
        const auto result = MarketCatalogue::Parse("Market/Products.json",
                                                   "{ \"products\": [" + good + "," + c.second + "] }");
        // The valid first entry must be dropped as well: one bad entry empties the whole list.
        EXPECT_TRUE(result.products.empty()) << c.second;
        // An assertion and not an expectation, since the next line reads the first problem.
        ASSERT_EQ(result.problems.size(), 1U) << Joined(result);
        EXPECT_EQ(result.problems[0].ToString(), c.expected);
    }
    const auto notJson = MarketCatalogue::Parse("Market/Products.json", "{ products");
    ASSERT_EQ(notJson.problems.size(), 1U);
    // Text that cannot be parsed has no entry or field to name, so the message stops after the
    // file.
    EXPECT_EQ(notJson.problems[0].ToString(), "Market/Products.json: not valid JSON");
}

// The game holds the products with the catalogue; a refused list joins the problems that stop the
// game at start.
TEST_F(EconomyTest, CatalogueHoldsTheShippedProductsAndRefusesABrokenList) {
    ASSERT_TRUE(db.problems.empty());
    EXPECT_EQ(db.marketProducts.size(), 12U);
    EXPECT_EQ(db.CheapestProductCoin(), 100);
    ASSERT_NE(db.GetMarketProduct(12), nullptr);
    EXPECT_EQ(db.GetMarketProduct(12)->kind, MarketProduct::Kind::Unlimited);
    // An unknown id gives null, so callers have to check before they use the product.
    EXPECT_EQ(db.GetMarketProduct(99), nullptr);
    // Every product's token type has a catalogue item for its icon and its confirmation row.
    for (const MarketProduct& product : db.marketProducts) {
        EXPECT_NE(db.GetUsableItemOfType(product.tokenType), nullptr) << product.id;
    }

    // This entry lacks more than its kind. Only the first problem is compared, so the kind has to
    // be reported before the other fields.
    EXPECT_FALSE(db.LoadMarketText("Market/Products.json", R"({ "products": [ { "id": 1 } ] })"));
    // The refused load also clears the 12 products held before; the old list does not stay in use.
    EXPECT_TRUE(db.marketProducts.empty());
    ASSERT_FALSE(db.problems.empty());
    EXPECT_EQ(db.problems[0].ToString(), "Market/Products.json: entry 1, field kind: missing");
}

}  // namespace
