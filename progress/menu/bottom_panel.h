#pragma once

#include <array>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/tween_handle.h"
#include "progress/menu/menu_type.h"

namespace Engine::UI {
class Button;
class Graphic;
class Image;
}  // namespace Engine::UI

class UIMenu;

// The menu's tab bar: market, leaderboard, home, friends and profile. The selected tab's button rises
// and shows its label and highlight; the others sink and hide theirs. Parts by name, per tab t of
// "market", "leaderboard", "main", "social", "profile": "<t>MenuButton", "<t>Text",
// "<t>SelectedBgImage"; and "marketFreeNotification", "selectedBg".
class BottomPanel : public Engine::Component {
public:
    static constexpr int kTabs = 5;
    static constexpr float kUpY = 80.0f;
    static constexpr float kDownY = -6.0f;
    static constexpr float kRestyleSeconds = 0.5f;
    static constexpr float kFriendsExtraWaitSeconds = 1.0f;

    Engine::Ref<Engine::UI::Button> marketMenuButton, leaderboardMenuButton, mainMenuButton, socialMenuButton,
        profileMenuButton;
    Engine::Ref<Engine::Object> marketFreeNotification;
    Engine::Ref<Engine::UI::Graphic> marketText, leaderboardText, mainText, socialText, profileText;
    Engine::Ref<Engine::UI::Graphic> marketSelectedBgImage, leaderboardSelectedBgImage, mainSelectedBgImage,
        socialSelectedBgImage, profileSelectedBgImage;
    Engine::Ref<Engine::Object> selectedBg;
    std::string activeButtonSprite;
    std::string passiveButtonSprite;
    glm::vec4 activeButtonColor{1.0f};
    glm::vec4 passiveButtonColor{1.0f};
    MenuType selectedMenuType = MenuType::Main;
    MenuType previousMenuType = MenuType::Main;
    Engine::RoutineHandle leaderboardWait, friendsWait, profileWait;
    // the menu whose screens the tabs switch (set by UIMenu)
    Engine::Ref<UIMenu> uiMenu;

    void MarketMenuButton_Click();
    void LeaderboardMenuButton_Click();
    void MainMenuButton_Click();
    void FriendsMenuButton_Click();
    void ProfileMenuButton_Click();
    // A social screen closed asking for the menu: back to the tab before the last change.
    void ReturnToPreviousTab();
    // Styles the tabs for selectedMenuType (animated, or at once for the first layout).
    void Restyle(bool animate = true);

    // fields: "activeButtonSprite", "passiveButtonSprite", "activeButtonColor", "passiveButtonColor"
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void BindParts();
    Engine::UI::Button* ButtonOf(MenuType tab) const;
    void StopWaits();
    void ShowScreen(MenuType tab);
    static Engine::Routine LeaderboardWait(Engine::Ref<BottomPanel> panel);
    static Engine::Routine FriendsWait(Engine::Ref<BottomPanel> panel);
    static Engine::Routine ProfileWait(Engine::Ref<BottomPanel> panel);

    bool partsBound = false;
    std::array<int, kTabs> listeners{};
    std::array<Engine::TweenHandle, kTabs * 3> tweens{};
    bool styled = false;
};
