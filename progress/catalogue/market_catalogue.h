#pragma once

#include <string_view>
#include <vector>

#include "progress/catalogue/catalogue_problem.h"
#include "progress/catalogue/market_product.h"

// Reads the authored product list of the coin market:
//   { "products": [ { "id": 1, "kind": "Tokens", "tokenType": "Clue", "tokenAmount": 3, "coinPrice": 150 },
//                   { "id": 11, "kind": "Unlimited", "tokenType": "Clue", "coinPrice": 500 }, ... ] }
// id is a unique integer; kind "Tokens" (a pack of tokenAmount >= 1 tokens) or "Unlimited" (one period
// of the unlimited clue or swap); coinPrice at least 1.
class MarketCatalogue {
public:
    static constexpr std::string_view kResourcePath = "Market/Products";
    static constexpr std::string_view kFileName = "Market/Products.json";

    struct Result {
        std::vector<MarketProduct> products;  // in authored order; empty on problems
        std::vector<CatalogueProblem> problems;

        bool Ok() const { return problems.empty(); }
    };

    // Every problem of the text at once; a file with any problem gives no products.
    static Result Parse(std::string_view file, std::string_view text);
};
