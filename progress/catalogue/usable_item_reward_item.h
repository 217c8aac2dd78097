#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "progress/catalogue/usable_item_reward.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

// One row of a reward list on screen: the item's icon (child "Icon", an Image) and the amount
// (child "Amount", a Text).
class UsableItemRewardItem : public Engine::Component {
public:
    static constexpr const char* kIconName = "Icon";
    static constexpr const char* kAmountName = "Amount";

    // Registers the component for authored templates.
    static void Register();

    UsableItemReward reward;
    Engine::Ref<Engine::UI::Image> powerUpIconImage;
    Engine::Ref<Engine::UI::Text> powerUpAmountText;

    void Awake() override { BindParts(); }
    // One row per line, made from the template at `prefab` under `parent` and prepared; a template
    // without the component is logged and its line gets no row.
    static std::vector<Engine::Ref<UsableItemRewardItem>> CreateRows(
        std::string_view prefab, Engine::Object* parent, const std::vector<UsableItemReward>& lines);
    // Keeps the line and shows its icon and its amount as decimal text.
    void Prepare(const UsableItemReward& line);

private:
    void BindParts();
    bool partsBound = false;
};
