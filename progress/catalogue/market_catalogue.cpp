/*
 * Turns the market's JSON text into products, or into a list of everything wrong with it. Faults
 * in the text as a whole end the parse at once; a fault in an entry drops that entry and the loop
 * goes on. Products gather in a local list and reach the result only if no problem was recorded.
 */
#include "progress/catalogue/market_catalogue.h"

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "progress/catalogue/entry_reader.h"

MarketCatalogue::Result MarketCatalogue::Parse(std::string_view file, std::string_view text) {
    using Json = nlohmann::json;
    Result result;
    const auto whole = [&](std::string field, std::string message) {
        result.problems.push_back({std::string(file), 0, std::move(field), std::move(message)});
    };
    // With exceptions turned off, broken JSON comes back as a discarded value, which has to be
    // tested before any use of root.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        whole("", "not valid JSON");
        return result;
    }
    const auto listIt = root.is_object() ? root.find("products") : root.end();
    if (!root.is_object() || listIt == root.end() || !listIt->is_array()) {
        whole("products", "missing, or not a list");
        return result;
    }
    std::map<int, int> entryOfId;
    std::vector<MarketProduct> products;
    for (std::size_t i = 0; i < listIt->size(); ++i) {
        // Entries count from 1 because 0 marks a problem of the whole file; index 1 is reported as
        // entry 2.
        const int entry = static_cast<int>(i) + 1;
        const Json& json = (*listIt)[i];
        if (!json.is_object()) {
            result.problems.push_back({std::string(file), entry, "", "must be an object"});
            continue;
        }
        Catalogue::EntryReader reader(file, entry, json, result.problems);
        MarketProduct product;
        // A failed field clears good but does not stop the reading, so one pass can report a bad
        // id, kind and token type of the same entry.
        bool good = reader.Int("id", product.id);
        std::string kind;
        if (reader.Text("kind", kind)) {
            if (kind == "Tokens") {
                product.kind = MarketProduct::Kind::Tokens;
            } else if (kind == "Unlimited") {
                product.kind = MarketProduct::Kind::Unlimited;
            } else {
                reader.Problem("kind", "unknown kind \"" + kind + "\" (Tokens or Unlimited)");
                good = false;
            }
        } else {
            good = false;
        }
        std::string typeName;
        if (reader.Text("tokenType", typeName)) {
            if (const auto type = ParseTokenType(typeName)) {
                product.tokenType = *type;
            } else {
                reader.Problem("tokenType", "unknown token type \"" + typeName + "\"");
                good = false;
            }
        } else {
            good = false;
        }
        if (reader.Int("coinPrice", product.coinPrice) && product.coinPrice < 1) {
            reader.Problem("coinPrice", "must be at least 1, not " + std::to_string(product.coinPrice));
            good = false;
        } else if (!json.contains("coinPrice") || !json["coinPrice"].is_number_integer()) {
            good = false;
        }
        // The checks that depend on the kind run only on an entry that is good so far. After an
        // unknown kind, product.kind still holds its default Tokens, and asking for a tokenAmount
        // then would add a misleading problem.
        if (good && product.kind == MarketProduct::Kind::Tokens) {
            if (!reader.Int("tokenAmount", product.tokenAmount)) {
                good = false;
            } else if (product.tokenAmount < 1) {
                reader.Problem("tokenAmount",
                               "must be at least 1, not " + std::to_string(product.tokenAmount));
                good = false;
            }
        } else if (good && product.tokenType != TokenType::Clue && product.tokenType != TokenType::Swap) {
            reader.Problem("tokenType", "only Clue and Swap have an unlimited form");
            good = false;
        }
        if (!good) {
            continue;
        }
        // emplace keeps the first holder of an id: with ids 1, 11, 1 the third entry is reported
        // as a duplicate of entry 1. Entries dropped above never claim their id.
        if (const auto [it, fresh] = entryOfId.emplace(product.id, entry); !fresh) {
            reader.Problem("id", "duplicate id " + std::to_string(product.id) + " (first used by entry " +
                                     std::to_string(it->second) + ")");
            continue;
        }
        products.push_back(product);
    }
    // One bad entry among many therefore leaves the products empty, and the caller gets the
    // problems instead.
    if (result.problems.empty()) {
        result.products = std::move(products);
    }
    return result;
}
