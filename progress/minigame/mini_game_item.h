#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "progress/catalogue/asset_usable_item.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

class UIMiniGame;

// One card of the mini game: its background (the Image on the card), the item's icon (child "Icon",
// hidden while face down), the face-down decoration (child "Back") and its button.
class MiniGameItem : public Engine::Component {
public:
    std::shared_ptr<const AssetUsableItem> asset;
    Engine::Ref<Engine::UI::Image> bgImage;
    Engine::Ref<Engine::UI::Image> itemImage;
    Engine::Ref<Engine::Object> backDecoration;
    Engine::Ref<Engine::UI::Button> button;
    bool isOpened = false;

    // Keeps the item, turns the card face down and puts the item's icon (hidden) on it.
    void Init(std::shared_ptr<const AssetUsableItem> item, UIMiniGame& game);
    // Turns the card: the panel runs the turn.
    void Open();
    // Face up: opened background, icon shown, button off.
    void ShowFace();

    void Awake() override { BindParts(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindParts();
    void SetLook(bool opened);

    Engine::Ref<UIMiniGame> game;
    bool partsBound = false;
    int clickListener = 0;
};
