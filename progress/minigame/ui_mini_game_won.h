#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "progress/catalogue/asset_usable_item.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

class UIMiniGame;

// The mini game's win screen: the won booster's icon on a plane turning in depth
// ("rewardItemPlane") and its localised name in capitals ("rewardItemNameText"). Five seconds
// after it appears it closes the mini game.
class UIMiniGameWon : public Engine::Component {
public:
    static constexpr float kCloseSeconds = 5.0f;
    // One turn of the plane about its upright axis.
    static constexpr float kTurnSeconds = 2.4f;

    Engine::Ref<Engine::UI::Image> rewardItemPlaneRenderer;
    Engine::Ref<Engine::UI::Text> rewardItemNameText;

    void Init(const std::shared_ptr<const AssetUsableItem>& rewardItem, UIMiniGame& game);

    void Awake() override { BindParts(); }
    void OnEnable() override;
    void Update() override;

private:
    void BindParts();
    static Engine::Routine CloseRoutine(Engine::Ref<UIMiniGameWon> won);

    Engine::Ref<UIMiniGame> game;
    float turn = 0.0f;
    bool partsBound = false;
};
