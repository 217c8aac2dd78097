#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "progress/catalogue/market_product.h"
#include "progress/profile/token_type.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

class UIMarketMenu;

// One buy button of the market. It sells the product "productId" of the market's product list: its
// token type, amount and price come from there, so the screen and the list cannot disagree. Parts:
// the object's own Button, "tokenText", the price text named by txtPriceName, "Icon" (the item's
// picture) and "Unlimited" (a badge shown for an unlimited period).
// fields: "productId", "txtPriceName"
class UIBuyWCoinButton : public Engine::Component {
public:
    int productId = 0;
    TokenType tokenType = TokenType::Clue;
    Engine::Ref<Engine::UI::Text> tokenText;
    int tokenAmount = 0;
    int coinPrice = 0;
    bool unlimited = false;
    Engine::Ref<Engine::UI::Button> button;
    std::string txtPriceName = "PriceText";
    Engine::Ref<Engine::Object> uiPurchaseInfo;

    // The purchase: the notice when the coins do not reach the price, else the coins for the tokens
    // and the confirmation panel.
    void BuyWCoin();

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    // The product's values and its texts.
    void Apply();
    UIMarketMenu* Market() const;
};
