/*
 * Drives the menu's tab bar from clicks to screens. OnEnable connects the buttons to the click
 * methods; market and main switch without a wait, while leaderboard, friends and profile start a
 * routine that waits for a social hook before the tab changes. A switch sets selectedMenuType
 * first and then calls Restyle, which draws the tabs from that field. Tabs are handled by index in
 * parallel arrays, so their order must agree with MenuType and MenuNames::kTabNames.
 */
#include "progress/menu/bottom_panel.h"

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fields.h"
#include "framework/core/find_extensions.h"
#include "progress/market/ui_market_menu.h"
#include "progress/menu/game_services.h"
#include "progress/menu/menu_hooks.h"
#include "progress/menu/menu_names.h"
#include "progress/menu/ui_menu.h"
#include "progress/profile/player.h"

namespace {

// Gives an empty Ref when the child or its component is missing, so callers have one thing to
// test.
template <class T>
Engine::Ref<T> Part(Engine::Object& root, const std::string& name) {
    Engine::Object* object = Utilities::FindExtensions::FindChild(&root, name);
    return Engine::Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

// A hook that is not set counts as no, so the waits that poll through this go on until a hook is
// set and answers yes.
bool Asked(const std::function<bool()>& question) {
    return question && question();
}

}  // namespace

void BottomPanel::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "BottomPanel", "activeButtonSprite", activeButtonSprite);
    Engine::UI::Fields::Read(fields, "BottomPanel", "passiveButtonSprite", passiveButtonSprite);
    Engine::UI::Fields::ReadColour(fields, "BottomPanel", "activeButtonColor", activeButtonColor);
    Engine::UI::Fields::ReadColour(fields, "BottomPanel", "passiveButtonColor", passiveButtonColor);
}

void BottomPanel::Awake() {
    BindParts();
}

// Called from Awake, OnEnable and Restyle, because any of them may be the first to need the parts;
// partsBound makes the search happen once.
void BottomPanel::BindParts() {
    if (partsBound) {
        return;
    }
    partsBound = true;
    Engine::Object& root = Owner();
    Engine::Ref<Engine::UI::Button>* buttons[] = {&marketMenuButton, &leaderboardMenuButton, &mainMenuButton,
                                                  &socialMenuButton, &profileMenuButton};
    Engine::Ref<Engine::UI::Graphic>* texts[] = {&marketText, &leaderboardText, &mainText, &socialText,
                                                 &profileText};
    Engine::Ref<Engine::UI::Graphic>* highlights[] = {&marketSelectedBgImage, &leaderboardSelectedBgImage,
                                                      &mainSelectedBgImage, &socialSelectedBgImage,
                                                      &profileSelectedBgImage};
    for (int i = 0; i < kTabs; ++i) {
        const std::string tab = MenuNames::kTabNames[i];
        *buttons[i] = Part<Engine::UI::Button>(root, tab + "MenuButton");
        *texts[i] = Part<Engine::UI::Graphic>(root, tab + "Text");
        *highlights[i] = Part<Engine::UI::Graphic>(root, tab + "SelectedBgImage");
    }
    marketFreeNotification = Utilities::FindExtensions::FindChild(&root, MenuNames::kMarketFreeNotification);
    selectedBg = Utilities::FindExtensions::FindChild(&root, MenuNames::kSelectedBg);
}

// Null both for a button that was not found and for a value outside the five tabs, so callers must
// test it.
Engine::UI::Button* BottomPanel::ButtonOf(MenuType tab) const {
    switch (tab) {
        case MenuType::Market:
            return marketMenuButton.Get();
        case MenuType::Leaderboard:
            return leaderboardMenuButton.Get();
        case MenuType::Main:
            return mainMenuButton.Get();
        case MenuType::Social:
            return socialMenuButton.Get();
        case MenuType::Profile:
            return profileMenuButton.Get();
    }
    return nullptr;
}

void BottomPanel::OnEnable() {
    BindParts();
    // The loop pairs actions[i] with the button of MenuType value i, so a swapped entry here would
    // send a button to the wrong tab.
    void (BottomPanel::*actions[])() = {
        &BottomPanel::MarketMenuButton_Click, &BottomPanel::LeaderboardMenuButton_Click,
        &BottomPanel::MainMenuButton_Click, &BottomPanel::FriendsMenuButton_Click,
        &BottomPanel::ProfileMenuButton_Click};
    for (int i = 0; i < kTabs; ++i) {
        if (Engine::UI::Button* button = ButtonOf(static_cast<MenuType>(i))) {
            auto action = actions[i];
            // The lambda captures this, so it must not outlive the panel; the id kept here is what
            // OnDisable needs to take it off again.
            listeners[i] = button->onClick.AddListener([this, action] { (this->*action)(); });
        }
    }
}

void BottomPanel::OnDisable() {
    for (int i = 0; i < kTabs; ++i) {
        if (Engine::UI::Button* button = ButtonOf(static_cast<MenuType>(i))) {
            button->onClick.RemoveListener(listeners[i]);
        }
    }
}

void BottomPanel::Start() {
    if (Engine::Object* badge = marketFreeNotification.Get()) {
        const UIMenu* menu = uiMenu.Get();
        const Engine::Object* market = menu ? menu->uiMarketMenu.Get() : nullptr;
        const UIMarketMenu* prices = market ? market->GetComponent<UIMarketMenu>() : nullptr;
        // With a cheapestProductCoin of 100, 99 coins hide the badge and 100 show it. A missing
        // menu or market component hides it too, so uiMenu has to be set before Start runs.
        badge->SetActive(prices && Player::GetCoin() >= prices->cheapestProductCoin);
    }
    // Skipped when a Restyle has already run, as this instant layout would cut its animation
    // short.
    if (!styled) {
        Restyle(false);
    }
}

void BottomPanel::ShowScreen(MenuType tab) {
    if (UIMenu* menu = uiMenu.Get()) {
        menu->ShowScreen(tab);
    }
}

// Run before each new wait starts, so at most one of the three is pending and the latest of these
// clicks decides the tab.
void BottomPanel::StopWaits() {
    StopCoroutine(leaderboardWait);
    StopCoroutine(friendsWait);
    StopCoroutine(profileWait);
}

void BottomPanel::MarketMenuButton_Click() {
    GameServices& services = GameServices::Current();
    // Without a sign-in the click only asks for one and leaves the selection as it was; the player
    // has to click again once the services answer.
    if (!services.IsInitialized()) {
        services.SignIn();
        return;
    }
    if (selectedMenuType == MenuType::Market) {
        return;
    }
    previousMenuType = selectedMenuType;
    selectedMenuType = MenuType::Market;
    Restyle();
    ShowScreen(MenuType::Market);
    if (Engine::Object* badge = marketFreeNotification.Get()) {
        badge->SetActive(false);
    }
}

// Only the previous tab is recorded here; selectedMenuType stays until LeaderboardWait gets its
// answer, so the bar keeps showing the old tab meanwhile.
void BottomPanel::LeaderboardMenuButton_Click() {
    if (selectedMenuType == MenuType::Leaderboard) {
        return;
    }
    previousMenuType = selectedMenuType;
    StopWaits();
    leaderboardWait = StartCoroutine(LeaderboardWait(Engine::Ref<BottomPanel>(this)));
}

// The wait can outlast the panel, so the routine is static, holds a Ref and tests it after
// resuming, before it touches a field.
Engine::Routine BottomPanel::LeaderboardWait(Engine::Ref<BottomPanel> panel) {
    co_await Engine::WaitUntil([] { return Asked(MenuHooks::socialAuthenticated); });
    if (!panel) {
        co_return;
    }
    panel->selectedMenuType = MenuType::Leaderboard;
    panel->Restyle();
    panel->ShowScreen(MenuType::Leaderboard);
}

void BottomPanel::MainMenuButton_Click() {
    if (selectedMenuType == MenuType::Main) {
        return;
    }
    previousMenuType = selectedMenuType;
    selectedMenuType = MenuType::Main;
    Restyle();
    ShowScreen(MenuType::Main);
}

void BottomPanel::FriendsMenuButton_Click() {
    if (selectedMenuType == MenuType::Social) {
        return;
    }
    previousMenuType = selectedMenuType;
    if (!Asked(MenuHooks::socialRegistered) && MenuHooks::openSocialLogin) {
        MenuHooks::openSocialLogin();
    }
    StopWaits();
    friendsWait = StartCoroutine(FriendsWait(Engine::Ref<BottomPanel>(this)));
}

Engine::Routine BottomPanel::FriendsWait(Engine::Ref<BottomPanel> panel) {
    // Read before the wait, since afterwards the answer is yes either way.
    const bool waited = !Asked(MenuHooks::socialRegistered);
    co_await Engine::WaitUntil([] { return Asked(MenuHooks::socialRegistered); });
    if (!panel) {
        co_return;
    }
    panel->selectedMenuType = MenuType::Social;
    panel->Restyle();
    // After a fresh registration the friends screen opens kFriendsExtraWaitSeconds later; a player
    // who was already registered gets it without that delay. The panel may go during this second
    // wait, hence the second test below.
    if (waited) {
        co_await Engine::WaitForSeconds(kFriendsExtraWaitSeconds);
    }
    if (panel && MenuHooks::openFriends) {
        MenuHooks::openFriends();
    }
}

void BottomPanel::ProfileMenuButton_Click() {
    if (selectedMenuType == MenuType::Profile) {
        return;
    }
    previousMenuType = selectedMenuType;
    if (!Asked(MenuHooks::socialRegistered) && MenuHooks::openSocialLogin) {
        MenuHooks::openSocialLogin();
    }
    StopWaits();
    profileWait = StartCoroutine(ProfileWait(Engine::Ref<BottomPanel>(this)));
}

// Like FriendsWait but without the extra delay. The screen comes from the openProfile hook and not
// from ShowScreen.
Engine::Routine BottomPanel::ProfileWait(Engine::Ref<BottomPanel> panel) {
    co_await Engine::WaitUntil([] { return Asked(MenuHooks::socialRegistered); });
    if (!panel) {
        co_return;
    }
    panel->selectedMenuType = MenuType::Profile;
    panel->Restyle();
    if (MenuHooks::openProfile) {
        MenuHooks::openProfile();
    }
}

// Goes through the click methods, so their checks and waits apply and previousMenuType is
// rewritten. After a change from Market to Leaderboard, for example, a signed-in player returns to
// Market and Leaderboard becomes the previous tab. Social and Profile as the previous tab lead to
// Main.
void BottomPanel::ReturnToPreviousTab() {
    switch (previousMenuType) {
        case MenuType::Leaderboard:
            LeaderboardMenuButton_Click();
            break;
        case MenuType::Market:
            MarketMenuButton_Click();
            break;
        default:
            MainMenuButton_Click();
            break;
    }
}

void BottomPanel::Restyle(bool animate) {
    BindParts();
    styled = true;
    const float seconds = animate ? kRestyleSeconds : 0.0f;
    Engine::Ref<Engine::UI::Graphic>* texts[] = {&marketText, &leaderboardText, &mainText, &socialText,
                                                 &profileText};
    Engine::Ref<Engine::UI::Graphic>* highlights[] = {&marketSelectedBgImage, &leaderboardSelectedBgImage,
                                                      &mainSelectedBgImage, &socialSelectedBgImage,
                                                      &profileSelectedBgImage};
    for (int i = 0; i < kTabs; ++i) {
        const bool selected = static_cast<MenuType>(i) == selectedMenuType;
        Engine::UI::Button* button = ButtonOf(static_cast<MenuType>(i));
        // Each tab owns three tween slots: i * 3 for the button's position, then one for its text
        // and one for its highlight, so tab 2 uses 6, 7 and 8. Old tweens are killed first, or
        // they would go on writing to the same values as the new ones.
        for (int k = 0; k < 3; ++k) {
            tweens[i * 3 + k].Kill();
        }
        // Without its button a tab is skipped whole, its text and highlight included.
        if (!button) {
            continue;
        }
        Engine::Object& object = button->Owner();
        if (auto* image = object.GetComponent<Engine::UI::Image>()) {
            image->sprite = selected ? activeButtonSprite : passiveButtonSprite;
            image->color = selected ? activeButtonColor : passiveButtonColor;
        }
        const float y = selected ? kUpY : kDownY;
        const float alpha = selected ? 1.0f : 0.0f;
        if (auto* rect = object.GetComponent<Engine::UI::RectTransform>()) {
            Engine::Ref<Engine::UI::RectTransform> target(rect);
            // Only the height changes; x is taken from where the button stands now.
            const glm::vec2 to{rect->AnchoredPosition().x, y};
            if (seconds > 0.0f) {
                // The Ref in both lambdas keeps an update from touching a destroyed rect;
                // SetTarget also ties the tween to the button's object.
                tweens[i * 3] =
                    Engine::Tween::To<glm::vec2>(
                        [target] { return target ? target->AnchoredPosition() : glm::vec2(0.0f); },
                        [target](glm::vec2 v) {
                            if (target) {
                                target->SetAnchoredPosition(v);
                            }
                        },
                        to, seconds)
                        .SetTarget(object.LifeToken(), &object);
            } else {
                rect->SetAnchoredPosition(to);
            }
        }
        Engine::UI::Graphic* faded[] = {texts[i]->Get(), highlights[i]->Get()};
        for (int k = 0; k < 2; ++k) {
            Engine::UI::Graphic* graphic = faded[k];
            if (!graphic) {
                continue;
            }
            if (seconds <= 0.0f) {
                graphic->color.a = alpha;
                continue;
            }
            Engine::Ref<Engine::UI::Graphic> target(graphic);
            Engine::Object& owner = graphic->Owner();
            tweens[i * 3 + 1 + k] =
                Engine::Tween::ToAlpha([target] { return target ? target->color : glm::vec4(0.0f); },
                                       [target](glm::vec4 c) {
                                           if (target) {
                                               target->color = c;
                                           }
                                       },
                                       alpha, seconds)
                    .SetTarget(owner.LifeToken(), &owner);
        }
    }
}
