/*
 * Holds the loaded catalogue and market and answers lookups on them. Awake parses both texts
 * through their catalogue classes, then loads the pictures the items name. The two loads share the
 * problems list: the item load replaces it and the market load adds to it, so the items must come
 * first. Item queries go through GetUsableItems and so see the same id order.
 */
#include "progress/catalogue/db.h"

#include <algorithm>
#include <string>

#include "engine/assets/component_registry.h"
#include "engine/assets/resources.h"
#include "engine/core/logger.h"
#include "engine/render/scene/render_context.h"
#include "engine/ui/sprites.h"
#include "progress/catalogue/market_catalogue.h"
#include "progress/catalogue/usable_item_catalogue.h"

void DB::Register() {
    Engine::ComponentRegistry::Register<DB>("DB");
}

// The icons come last because their names are read from the items just loaded; the other way round
// only the coin would be found.
void DB::Awake() {
    Utilities::SingletonDD<DB>::Awake();
    LoadCatalogue();
    LoadIcons();
}

void DB::LoadIcons() const {
    Engine::Renderer* renderer = Engine::RenderContext::Current();
    if (!renderer) {
        return;
    }
    std::vector<std::string> names{kCoinSprite};
    for (const Item& item : GetUsableItems()) {
        names.push_back(item->itemSprite);
    }
    // Sprites already present are skipped, so running this again loads only what is new.
    for (const std::string& name : names) {
        if (!name.empty() && !Engine::UI::Sprites::Find(name)) {
            Engine::UI::Sprites::Load(*renderer, name);
        }
    }
}

bool DB::LoadCatalogue() {
    const std::optional<std::string> text = Engine::Resources::LoadText(UsableItemCatalogue::kResourcePath);
    if (!text) {
        // Clearing drops the items of an earlier load, so a failed reload does not leave old data
        // in use.
        usableItems.list.clear();
        problems = {{std::string(UsableItemCatalogue::kFileName), 0, "", "missing from the resources"}};
        Engine::Logger::Error(problems.front().ToString());
    } else {
        LoadCatalogueText(UsableItemCatalogue::kFileName, *text);
    }
    const std::optional<std::string> market = Engine::Resources::LoadText(MarketCatalogue::kResourcePath);
    if (!market) {
        marketProducts.clear();
        problems.push_back({std::string(MarketCatalogue::kFileName), 0, "", "missing from the resources"});
        Engine::Logger::Error(problems.back().ToString());
    } else {
        LoadMarketText(MarketCatalogue::kFileName, *market);
    }
    return problems.empty();
}

bool DB::LoadMarketText(std::string_view file, std::string_view text) {
    MarketCatalogue::Result result = MarketCatalogue::Parse(file, text);
    marketProducts = std::move(result.products);
    // Moving the problems out empties their strings but not the vector, so the final emptiness
    // test still tells whether this text was refused, whatever the item load left in the shared
    // list.
    for (CatalogueProblem& problem : result.problems) {
        Engine::Logger::Error(problem.ToString());
        problems.push_back(std::move(problem));
    }
    return result.problems.empty();
}

// The pointer leads into marketProducts, so it must not be kept across a market reload, unlike an
// Item, which shares ownership.
const MarketProduct* DB::GetMarketProduct(int id) const {
    for (const MarketProduct& product : marketProducts) {
        if (product.id == id) {
            return &product;
        }
    }
    return nullptr;
}

int DB::CheapestProductCoin() const {
    int cheapest = 0;
    for (const MarketProduct& product : marketProducts) {
        // Zero stands for "none seen yet", which works because the parser refuses prices below 1.
        // Prices 500, 150, 300 give 500, then 150, and stay there.
        if (cheapest == 0 || product.coinPrice < cheapest) {
            cheapest = product.coinPrice;
        }
    }
    return cheapest;
}

bool DB::LoadCatalogueText(std::string_view file, std::string_view text) {
    UsableItemCatalogue::Result result = UsableItemCatalogue::Parse(file, text);
    usableItems = std::move(result.items);
    problems = std::move(result.problems);
    for (const CatalogueProblem& problem : problems) {
        Engine::Logger::Error(problem.ToString());
    }
    return problems.empty();
}

std::vector<DB::Item> DB::GetUsableItems() const {
    std::vector<Item> items;
    items.reserve(usableItems.list.size());
    // The list holds base entries, so each is cast back and one of another kind is left out. The
    // sort works on the copy: authored ids 3, 1, 2 come back as 1, 2, 3 while the list keeps its
    // order.
    for (const auto& entry : usableItems.list) {
        if (auto item = std::dynamic_pointer_cast<const AssetUsableItem>(entry)) {
            items.push_back(std::move(item));
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a->id < b->id; });
    return items;
}

DB::Item DB::GetUsableItem(int assetID) const {
    for (Item& item : GetUsableItems()) {
        if (item->id == assetID) {
            return item;
        }
    }
    Engine::Logger::Error("DB: no usable item with id " + std::to_string(assetID));
    return nullptr;
}

DB::Item DB::GetUsableItemOfType(TokenType type) const {
    for (Item& item : GetUsableItems()) {
        if (item->tokenType == type) {
            return item;
        }
    }
    return nullptr;
}

DB::Item DB::RandomUsableItem(Engine::Random& random) const {
    std::vector<Item> items = GetUsableItems();
    // The empty case must leave before the draw, since no index would be valid.
    if (items.empty()) {
        Engine::Logger::Error(kEmptyDrawError);
        return nullptr;
    }
    return items[static_cast<std::size_t>(random.Range(0, static_cast<int>(items.size())))];
}
