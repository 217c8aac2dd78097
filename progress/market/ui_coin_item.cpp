/*
 * Writes a coin amount into a localized label. SetAmount and OnEnable both end in Apply, which
 * finds the Text on first need, so an amount can be set before the label is first enabled.
 */
#include "progress/market/ui_coin_item.h"

#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"
#include "framework/core/find_extensions.h"
#include "framework/core/string_extensions.h"
#include "progress/market/market_names.h"

std::string UICoinItem::FormatAmount(int amount) {
    // 9999 stays "9999", while 10000 is the first amount to get a separator.
    return amount > 9999 ? Utilities::StringExtensions::AddSeparatorToInt(amount, ".")
                         : std::to_string(amount);
}

void UICoinItem::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "UICoinItem", "coinAmount", coinAmount);
}

void UICoinItem::SetAmount(int amount) {
    coinAmount = amount;
    Apply();
}

void UICoinItem::OnEnable() {
    Apply();
}

void UICoinItem::Apply() {
    // The object's own Text wins over the child's. Once found it is kept; while none is found,
    // each call looks again and writes nothing.
    if (!coinText) {
        coinText = Owner().GetComponent<Engine::UI::Text>();
        if (!coinText) {
            if (Engine::Object* child = Utilities::FindExtensions::FindChild(&Owner(), "coinText")) {
                coinText = child->GetComponent<Engine::UI::Text>();
            }
        }
    }
    if (Engine::UI::Text* text = coinText.Get()) {
        text->SetText(
            Engine::Localization::Main().GetFormat(MarketNames::kTermCoins, {FormatAmount(coinAmount)}));
    }
}
