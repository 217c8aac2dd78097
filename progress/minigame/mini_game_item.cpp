/*
 * Runs one card: it draws its face or back and passes clicks on to the panel. A click goes through
 * Open to the panel's Turn, which calls back ShowFace and then counts the open cards. Init must
 * come before a card can be turned, since it sets the panel that Open and SetLook rely on.
 */
#include "progress/minigame/mini_game_item.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/find_extensions.h"
#include "progress/minigame/mini_game_names.h"
#include "progress/minigame/ui_mini_game.h"

void MiniGameItem::BindParts() {
    if (partsBound) {
        return;
    }
    partsBound = true;
    bgImage = Owner().GetComponent<Engine::UI::Image>();
    button = Owner().GetComponent<Engine::UI::Button>();
    if (Engine::Object* icon = Utilities::FindExtensions::FindChild(&Owner(), MiniGameNames::kCardIcon)) {
        itemImage = icon->GetComponent<Engine::UI::Image>();
    }
    backDecoration = Utilities::FindExtensions::FindChild(&Owner(), MiniGameNames::kCardBack);
}

void MiniGameItem::Init(std::shared_ptr<const AssetUsableItem> item, UIMiniGame& panel) {
    BindParts();
    asset = std::move(item);
    // Set before SetLook, which reads the sprites and colours from the panel.
    game = Engine::Ref<UIMiniGame>(&panel);
    isOpened = false;
    SetLook(false);
    if (Engine::UI::Image* icon = itemImage.Get()) {
        icon->sprite = asset ? asset->itemSprite : std::string();
    }
    if (Engine::UI::Button* control = button.Get()) {
        control->SetInteractable(true);
    }
}

void MiniGameItem::SetLook(bool opened) {
    if (UIMiniGame* panel = game.Get(); panel && bgImage) {
        const std::string& sprite = opened ? panel->itemOpenedSprite : panel->itemClosedSprite;
        bgImage->sprite = sprite;
        // With no sprite named, the two sides are told apart by colour alone.
        if (sprite.empty()) {
            bgImage->color = opened ? panel->openedColor : panel->closedColor;
        }
    }
    if (Engine::UI::Image* icon = itemImage.Get()) {
        icon->Owner().SetActive(opened);
    }
    if (Engine::Object* back = backDecoration.Get()) {
        back->SetActive(!opened);
    }
}

void MiniGameItem::OnEnable() {
    BindParts();
    // Zero means not listening, so one click never reaches Open through two listeners of this
    // card.
    if (Engine::UI::Button* control = button.Get(); control && clickListener == 0) {
        // A card turned before the panel was disabled stays unclickable when it is enabled again.
        control->SetInteractable(!isOpened);
        clickListener = control->onClick.AddListener([this] { Open(); });
    }
}

void MiniGameItem::OnDisable() {
    if (Engine::UI::Button* control = button.Get(); control && clickListener != 0) {
        control->onClick.RemoveListener(clickListener);
    }
    clickListener = 0;
}

void MiniGameItem::Open() {
    // A card turns once; a dealt card belongs to a panel.
    if (isOpened || !game) {
        return;
    }
    game->Turn(*this);
}

void MiniGameItem::ShowFace() {
    if (Engine::UI::Button* control = button.Get()) {
        control->SetInteractable(false);
    }
    // Turn reads this flag right after ShowFace, so it must be set here for the card to count
    // towards a triple.
    isOpened = true;
    SetLook(true);
}
