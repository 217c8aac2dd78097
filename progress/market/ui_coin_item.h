#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine::UI {
class Text;
}  // namespace Engine::UI

// A coin amount label: the term "0Coins" with the amount in place of {0}; amounts of five digits and
// more get "." between groups of three ("12.500"), four digits stay as they are ("1000").
// fields: "coinAmount"; the Text is the object's own, or its child "coinText".
class UICoinItem : public Engine::Component {
public:
    int coinAmount = 0;
    Engine::Ref<Engine::UI::Text> coinText;

    // The amount as the label writes it.
    static std::string FormatAmount(int amount);
    void SetAmount(int amount);

    void Deserialize(const nlohmann::json& fields) override;
    void OnEnable() override;

private:
    void Apply();
};
