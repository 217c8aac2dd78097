/*
 * Tests the catalogue of usable items from loading to use: which texts the DB accepts, how items
 * are looked up and drawn, and how a reward line reaches the player's token counts and a row on
 * screen. The EconomyTest fixture loads the shipped catalogue into db before each test, and tests
 * that need other content load generated JSON over it or build a DB of their own. Grants go
 * through the shared Player, so those checks compare counts and saves with values taken just
 * before the call.
 */
#include <map>
#include <string>
#include <vector>

#include "economy_fixture.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/catalogue/usable_item_catalogue.h"
#include "progress/catalogue/usable_item_reward.h"
#include "progress/catalogue/usable_item_reward_item.h"

namespace {

using Json = ProfileJson::Json;

// Builds one entry whose name, sprite and token type all come from type: Entry(1, "Clue") has the
// sprite "IconClue". The extra text lands just before the closing brace, so it must start with its
// own comma.
std::string Entry(int id, const std::string& type, const std::string& extra = "") {
    return R"({ "id": )" + std::to_string(id) + R"(, "assetName": ")" + type + R"(", "itemSprite": "Icon)" +
           type + R"(", "tokenType": ")" + type + "\"" + extra + " }";
}

// Puts a comma before each entry but the first. The entries are not checked, so a broken one goes
// through to the loader as it is.
std::string Catalogue(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) {
        list += (list.empty() ? "" : ",") + entry;
    }
    return R"({ "usableItems": [)" + list + "] }";
}

std::vector<int> Ids(const std::vector<DB::Item>& items) {
    std::vector<int> ids;
    for (const auto& item : items) {
        ids.push_back(item->id);
    }
    return ids;
}

TEST_F(EconomyTest, ShippedCatalogueHasOneItemPerTokenTypeNamedByItsTerm) {
    const auto items = db.GetUsableItems();
    ASSERT_EQ(items.size(), kTokenTypeNames.size());
    for (const auto& [name, type] : kTokenTypeNames) {
        const DB::Item item = db.GetUsableItemOfType(type);
        // An ASSERT, because the lines below dereference the item.
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->assetName, name);
        EXPECT_FALSE(item->itemSprite.empty());
        // This compares pointers: both lookups must hand out the same shared item, not two equal
        // ones.
        EXPECT_EQ(db.GetUsableItem(item->id), item);
    }
    // The persistent instance the game reaches loads the same file when it is first asked for.
    DB* live = DB::ins();
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->problems.empty());
    EXPECT_EQ(Ids(live->GetUsableItems()), Ids(items));
}

TEST_F(EconomyTest, ItemsComeOrderedByIdInAFreshListEachCall) {
    // The file order is 3, 1, 2, 5, 4, so the sorted result below cannot come from the authored
    // order.
    ASSERT_TRUE(
        db.LoadCatalogueText("t.json", Catalogue({Entry(3, "Clue"), Entry(1, "Swap"), Entry(2, "Hindsight"),
                                                  Entry(5, "NewWord"), Entry(4, "Radar")})));
    std::vector<DB::Item> items = db.GetUsableItems();
    EXPECT_EQ(Ids(items), (std::vector<int>{1, 2, 3, 4, 5}));
    // Emptying the returned vector must not touch the catalogue, which still gives five items on
    // the next call.
    items.clear();
    EXPECT_EQ(db.GetUsableItems().size(), 5U);

    // Equal ids (only possible in a list built by hand) keep their authored order; lookup finds the first.
    DB handMade;
    // Pushing into the list directly goes round the loader, which refuses a repeated id. Radar
    // goes in first, so id 7 must find Radar and not Clue.
    for (const char* name : {"Radar", "Clue"}) {
        auto item = std::make_shared<AssetUsableItem>();
        item->id = 7;
        item->assetName = name;
        handMade.usableItems.list.push_back(item);
    }
    EXPECT_EQ(handMade.GetUsableItem(7)->assetName, "Radar");
}

// Each case breaks a good set of five entries in one way, or replaces the whole text. Entry
// numbers in the messages count positions from 1 and are not ids: the duplicate id 1 sits in the
// third place and is reported as entry 3.
TEST_F(EconomyTest, BrokenCatalogueIsRefusedNamingFileEntryAndField) {
    const std::string good[] = {Entry(1, "Clue"), Entry(2, "Swap"), Entry(3, "Hindsight"),
                                Entry(4, "NewWord"), Entry(5, "Radar")};
    // The message is only the start of the expected problem text, so a case can leave out details
    // that follow it.
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    // The case with a number writes the tokenType key twice in entry 5, first "Radar" and then 4.
    // The expected problem shows that the later value counts.
    const Case cases[] = {
        {"missing field",
         Catalogue({good[0], R"({ "id": 2, "assetName": "Swap", "tokenType": "Swap" })", good[2], good[3],
                    good[4]}),
         "bad.json: entry 2, field itemSprite: missing"},
        {"unknown token type", Catalogue({good[0], good[1], good[2], good[3], Entry(5, "Magnet")}),
         "bad.json: entry 5, field tokenType: unknown token type \"Magnet\""},
        {"token type as a number",
         Catalogue({good[0], good[1], good[2], good[3], Entry(5, "Radar", ", \"tokenType\": 4")}),
         "bad.json: entry 5, field tokenType"},
        {"duplicate id", Catalogue({good[0], good[1], Entry(1, "Hindsight"), good[3], good[4]}),
         "bad.json: entry 3, field id: duplicate id 1 (first used by entry 1)"},
        {"id not a whole number",
         Catalogue({R"({ "id": "1", "assetName": "Clue", "itemSprite": "I", "tokenType": "Clue" })", good[1],
                    good[2], good[3], good[4]}),
         "bad.json: entry 1, field id: must be a whole number"},
        {"a type twice", Catalogue({good[0], good[1], good[2], good[3], good[4], Entry(6, "Clue")}),
         "bad.json: entry 6, field tokenType: Clue already has an entry (entry 1)"},
        {"a type missing", Catalogue({good[0], good[1], good[2], good[3]}),
         "bad.json: field tokenType: no entry for token type Radar"},
        {"no list", R"({ "items": [] })", "bad.json: field usableItems: missing, or not a list"},
        {"not JSON", "{ \"usableItems\": [", "bad.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so a message logged by an earlier case cannot satisfy the
        // check below.
        LogCapture log;
        EXPECT_FALSE(db.LoadCatalogueText("bad.json", c.text));
        // SetUp had already filled db, so the first case also shows that a refused load drops the
        // items that were there before.
        EXPECT_TRUE(db.GetUsableItems().empty()) << "a refused file leaves no half catalogue";
        ASSERT_FALSE(db.problems.empty());
        EXPECT_EQ(db.problems.front().ToString().rfind(c.message, 0), 0U) << db.problems.front().ToString();
        EXPECT_TRUE(log.HasError(c.message)) << log.All();
    }
    // Duplicate type check does not wrongly fire alongside a bad entry: only the entry is named.
    EXPECT_FALSE(db.LoadCatalogueText("bad.json",
                                      Catalogue({good[0], good[1], good[2], good[3], Entry(5, "Magnet")})));
    // Radar has no entry in this list either, yet no second problem reports the missing type while
    // an entry is bad.
    EXPECT_EQ(db.problems.size(), 1U);
}

TEST_F(EconomyTest, UnknownIdAndEmptyDrawFailWithTheirTexts) {
    LogCapture log;
    EXPECT_EQ(db.GetUsableItem(99), nullptr);
    EXPECT_TRUE(log.HasError("no usable item with id 99"));

    // A DB that has loaded nothing has an empty list. The draw then returns null and logs an
    // error, so callers have to be ready for null.
    DB empty;
    Engine::Random random(1);
    EXPECT_EQ(empty.RandomUsableItem(random), nullptr);
    EXPECT_TRUE(log.HasError("Cannot select a random item from an empty list"));
}

TEST_F(EconomyTest, RandomItemIsUniformOverTheCatalogue) {
    Engine::Random random(42);
    std::map<int, int> counts;
    constexpr int kDraws = 5000;
    // With five items each id is expected 5000 / 5 = 1000 times. One standard deviation is about
    // 28, so the tolerance of 120 is over four of them, and the fixed seed makes the result
    // repeatable.
    for (int i = 0; i < kDraws; ++i) {
        ++counts[db.RandomUsableItem(random)->id];
    }
    // An id that was not drawn has no key in the map and would slip past the loop below, so the
    // number of keys is checked first.
    ASSERT_EQ(counts.size(), 5U);
    for (const auto& [id, count] : counts) {
        EXPECT_NEAR(count, kDraws / 5, 120) << "id " << id;
    }
}

TEST_F(EconomyTest, GrantingALineAddsToItsTokenCountWithOneSave) {
    Player& player = Player::ins();
    struct Case {
        TokenType type;
        // A pointer to member lets one loop read a different counter for each type from the same
        // PlayerTokens.
        int PlayerTokens::*count;
    };
    const Case cases[] = {{TokenType::Clue, &PlayerTokens::hintToken},
                          {TokenType::Swap, &PlayerTokens::swapToken},
                          {TokenType::Hindsight, &PlayerTokens::hindsightToken},
                          {TokenType::NewWord, &PlayerTokens::newWordToken},
                          {TokenType::Radar, &PlayerTokens::radarToken}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(TokenTypeName(c.type)));
        // This is a copy, not a reference, so it keeps the old counts while the grant changes the
        // player.
        const PlayerTokens before = player.Tokens;
        const int savesBefore = saves;
        EXPECT_TRUE((UsableItemReward{db.GetUsableItemOfType(c.type), 2}).Grant());
        EXPECT_EQ(player.Tokens.*c.count, before.*c.count + 2);
        EXPECT_EQ(saves, savesBefore + 1);
        // The whole stored object is compared, which shows that the save happened after the count
        // was raised and that the other counters match too.
        EXPECT_EQ(Json::parse(StoredProfile())["Tokens"], Json(player.Tokens));
    }

    const PlayerTokens before = player.Tokens;
    const int savesBefore = saves;
    // A type value that GrantTokens does not accept and a line without an item both return false,
    // and neither changes a count or causes a save.
    EXPECT_FALSE(UsableItemReward::GrantTokens(static_cast<TokenType>(5), 3));
    EXPECT_FALSE((UsableItemReward{nullptr, 3}).Grant());
    EXPECT_EQ(Json(player.Tokens), Json(before));
    EXPECT_EQ(saves, savesBefore);
}

TEST_F(EconomyTest, RewardRowShowsTheIconAndTheAmount) {
    Engine::Object& row = Engine::Object::Create("Row");
    Engine::Object& icon = Engine::Object::Create("Icon");
    Engine::Object& amount = Engine::Object::Create("Amount");
    icon.SetParent(&row);
    amount.SetParent(&row);
    auto& image = icon.AddComponent<Engine::UI::Image>();
    auto& text = amount.AddComponent<Engine::UI::Text>();
    auto& item = row.AddComponent<UsableItemRewardItem>();

    // The test passes no references to the image or the text, so the row has to find them on its
    // children by itself.
    item.Prepare({db.GetUsableItemOfType(TokenType::Radar), 12});
    EXPECT_EQ(image.sprite, db.GetUsableItemOfType(TokenType::Radar)->itemSprite);
    EXPECT_EQ(text.text, "12");
    EXPECT_EQ(item.reward.amount, 12);
}

}  // namespace
