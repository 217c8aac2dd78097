/*
 * Shows one market product and sells it on a click. Awake and Start bind the parts and the click,
 * and OnEnable copies the product's values from DB into the fields and labels. A click reads the
 * product again, lets MarketPurchase change the profile, then refreshes the market's coin text,
 * fires CoinsChanged and opens the confirmation panel. The market and the panel are optional:
 * without them the purchase still stands.
 */
#include "progress/market/ui_buy_w_coin_button.h"

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/find_extensions.h"
#include "framework/ui/ui_manager.h"
#include "progress/catalogue/db.h"
#include "progress/market/market_names.h"
#include "progress/market/market_purchase.h"
#include "progress/market/ui_market_menu.h"
#include "progress/market/ui_purchase_info.h"
#include "progress/profile/player.h"

namespace {

void Play(const char* sound) {
    if (auto* sounds = Utilities::Audio::SoundManager::ins()) {
        sounds->PlaySound(sound);
    }
}

}  // namespace

void UIBuyWCoinButton::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "UIBuyWCoinButton", "productId", productId);
    Engine::UI::Fields::Read(fields, "UIBuyWCoinButton", "txtPriceName", txtPriceName);
}

void UIBuyWCoinButton::Awake() {
    button = Owner().GetComponent<Engine::UI::Button>();
    if (Engine::Object* text = Utilities::FindExtensions::FindChild(&Owner(), MarketNames::kTokenText)) {
        tokenText = text->GetComponent<Engine::UI::Text>();
    }
}

void UIBuyWCoinButton::OnEnable() {
    Apply();
}

void UIBuyWCoinButton::Start() {
    if (Engine::UI::Button* control = button.Get()) {
        // Added here and not in OnEnable, which can run again: a second listener would make one
        // click buy twice.
        control->onClick.AddListener([this] { BuyWCoin(); });
    }
}

// Runs at each enable, so the labels are written again from the product and the current
// localization. Without a product the fields and labels stay as they were. Each part is looked up
// on its own, so a button lacking an icon or badge still gets the rest.
void UIBuyWCoinButton::Apply() {
    const DB* db = DB::ins();
    const MarketProduct* product = db ? db->GetMarketProduct(productId) : nullptr;
    if (!product) {
        Engine::Logger::Error("UIBuyWCoinButton \"" + Owner().name + "\": no market product " +
                              std::to_string(productId));
        return;
    }
    tokenType = product->tokenType;
    tokenAmount = product->tokenAmount;
    coinPrice = product->coinPrice;
    unlimited = product->kind == MarketProduct::Kind::Unlimited;
    const Engine::Localization& localization = Engine::Localization::Main();
    const std::string name = localization.Get(TokenTypeName(tokenType));
    if (Engine::UI::Text* text = tokenText.Get()) {
        // An unlimited product puts the token's name into a localized term; the others show amount
        // and name, such as 5 followed by the name.
        text->SetText(unlimited ? localization.GetFormat(MarketNames::kTermUnlimited, {name})
                                : std::to_string(tokenAmount) + " " + name);
    }
    using Utilities::FindExtensions;
    if (Engine::Object* price = FindExtensions::FindChild(&Owner(), txtPriceName)) {
        if (auto* text = price->GetComponent<Engine::UI::Text>()) {
            text->SetText(std::to_string(coinPrice));
        }
    }
    if (Engine::Object* icon = FindExtensions::FindChild(&Owner(), MarketNames::kIcon)) {
        auto item = db->GetUsableItemOfType(tokenType);
        if (auto* image = icon->GetComponent<Engine::UI::Image>(); image && item) {
            image->sprite = item->itemSprite;
        }
    }
    if (Engine::Object* badge = FindExtensions::FindChild(&Owner(), MarketNames::kUnlimitedBadge)) {
        badge->SetActive(unlimited);
    }
}

UIMarketMenu* UIBuyWCoinButton::Market() const {
    // Gives null when the button does not sit under a market, so callers check it.
    return Owner().GetComponentInParent<UIMarketMenu>();
}

void UIBuyWCoinButton::BuyWCoin() {
    const DB* db = DB::ins();
    // The price and amount come from the product again, not from the fields Apply filled, so the
    // sale does not depend on the last refresh of the label.
    const MarketProduct* product = db ? db->GetMarketProduct(productId) : nullptr;
    if (!product) {
        return;
    }
    UIMarketMenu* market = Market();
    // Buy makes this test too; it is made here first so that the notice can be shown. A product
    // priced 0 passes here, is turned down by Buy, and gets the refused sound without the notice.
    if (Player::GetCoin() < product->coinPrice) {
        Play(MarketNames::kSoundRefused);
        if (market) {
            market->ShowNotEnoughCoins();
        }
        return;
    }
    const MarketPurchase::Result bought = MarketPurchase::Buy(*product);
    if (bought != MarketPurchase::Result::Bought) {
        Play(MarketNames::kSoundRefused);
        return;
    }
    // The coins are already taken from here on, so what follows only reports the purchase, and a
    // failure to show the panel does not undo it.
    Play(MarketNames::kSoundBought);
    if (market) {
        market->UpdatePlayerCoinText();
    }
    UIMarketMenu::CoinsChanged().Invoke();

    ChestReward data;
    data.coinAmount = 0;
    const bool forever = product->kind == MarketProduct::Kind::Unlimited;
    // An unlimited period counts as one item, since its tokenAmount is not what was granted.
    data.usableItemRewards.push_back(
        {db->GetUsableItemOfType(product->tokenType), forever ? 1 : product->tokenAmount});
    auto* ui = Utilities::UI::UIManager::ins();
    if (!ui) {
        Engine::Logger::Error("UIBuyWCoinButton: no UI manager to show \"UIPurchaseInfo\"");
        return;
    }
    Engine::Ref<UIBuyWCoinButton> self(this);
    ui->ShowPanel(MarketNames::kPurchaseInfoPanel, 0, nullptr, 0.0f, false,
                  [self, data, forever](Engine::Object* shown) {
                      if (!shown) {
                          return;
                      }
                      if (self) {
                          self->uiPurchaseInfo = shown;
                      }
                      if (auto* info = shown->GetComponent<UIPurchaseInfo>()) {
                          // Set before Prepare, so the flag is in place when the panel is filled.
                          info->unlimitedPeriod = forever;
                          info->Prepare(data);
                      }
                  });
}
