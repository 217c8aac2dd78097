#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "framework/core/singleton_dd.h"
#include "progress/catalogue/asset_data_list.h"
#include "progress/catalogue/asset_usable_item.h"
#include "progress/catalogue/catalogue_problem.h"
#include "progress/catalogue/market_product.h"

// The authored catalogue for the whole run (persistent). Loads the usable items when it wakes; a
// broken file leaves the catalogue empty and its problems in `problems`, each also logged as an error.
class DB : public Utilities::SingletonDD<DB> {
public:
    using Item = std::shared_ptr<const AssetUsableItem>;

    // The coin's picture, shown beside prices and coin rewards.
    static constexpr const char* kCoinSprite = "Coin";
    static constexpr std::string_view kEmptyDrawError = "Cannot select a random item from an empty list";

    // Registers the component for the start scene's data.
    static void Register();

    AssetDataList usableItems;
    // The coin market's products, in authored order.
    std::vector<MarketProduct> marketProducts;
    // What was wrong with the last load; empty when it succeeded.
    std::vector<CatalogueProblem> problems;

    void Awake() override;

    // Loads the items' icons and the coin into the renderer's sprites (nothing without a renderer);
    // a missing picture is warned about and its images draw their colour.
    void LoadIcons() const;
    // Loads the shipped catalogue and market resources; false when either is missing or refused.
    bool LoadCatalogue();
    // Loads a market product list from its text (`file` names it in messages); its problems join
    // `problems`; false when refused.
    bool LoadMarketText(std::string_view file, std::string_view text);
    // Loads a catalogue from its text (`file` names it in messages); false when refused.
    bool LoadCatalogueText(std::string_view file, std::string_view text);

    // A fresh list of the items ordered by id (equal ids keep their authored order).
    std::vector<Item> GetUsableItems() const;
    // The first item of that order with this id. An id nobody has is an authored-data fault: it
    // is logged as an error and answers null (callers show nothing rather than stop the frame).
    Item GetUsableItem(int assetID) const;
    // The item of a token type; null when the catalogue has none.
    Item GetUsableItemOfType(TokenType type) const;
    // The market product with this id; null when there is none.
    const MarketProduct* GetMarketProduct(int id) const;
    // The lowest price of the market (0 without products).
    int CheapestProductCoin() const;
    // An item drawn uniformly from GetUsableItems; null (and kEmptyDrawError logged) when empty.
    Item RandomUsableItem(Engine::Random& random) const;
};
