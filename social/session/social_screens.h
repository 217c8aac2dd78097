#pragma once

#include <functional>
#include <string>

namespace Vemra::SocialApi {

// What the session asks of the social screens (the account, friends, notifications and scoreboard
// screens, the banners and the loading overlay). The screens install their implementation; until then
// LoggedSocialScreens writes each request to the log and shows nothing.
class SocialScreens {
public:
    virtual ~SocialScreens() = default;

    // messages
    virtual void ShowMessage(const std::string& message) = 0;
    virtual void ShowMessageInfo(const std::string& title, const std::string& message,
                                 std::function<void()> onClick) = 0;
    // The sliding banner greeting the user after a login, and its removal.
    virtual void ShowWelcome(const std::string& userName) = 0;
    virtual void HideWelcome() = 0;
    // The overlay over the screens while an account request is under way.
    virtual void SetLoading(bool shown) = 0;

    // screens
    virtual void ShowLogin() = 0;
    virtual void ShowRegister() = 0;
    virtual void ShowRegisterLogin(bool registerCompleted) = 0;
    virtual void ShowFriends(int tab) = 0;
    virtual void ShowNotifications() = 0;
    virtual void ShowScoreBoard(const std::string& scoreBoard) = 0;
    // The banned screen; its only button calls VemraSocial::OnBannedOk.
    virtual void SetBanned(bool shown) = 0;

    // pictures (sprite names)
    // The flag of a country: the sprite of that code, or "_Default" when there is none.
    virtual void LoadFlag(const std::string& countryCode,
                          std::function<void(const std::string&)> onLoaded) = 0;
    // The player's picture: the stored gallery photo, else built-in avatar number `index`.
    virtual std::string UserAvatar(int index) = 0;
};

// The stand-in until the screens exist: every request is logged, nothing is shown.
class LoggedSocialScreens final : public SocialScreens {
public:
    void ShowMessage(const std::string& message) override;
    void ShowMessageInfo(const std::string& title, const std::string& message,
                         std::function<void()> onClick) override;
    void ShowWelcome(const std::string& userName) override;
    void HideWelcome() override;
    void SetLoading(bool shown) override;
    void ShowLogin() override;
    void ShowRegister() override;
    void ShowRegisterLogin(bool registerCompleted) override;
    void ShowFriends(int tab) override;
    void ShowNotifications() override;
    void ShowScoreBoard(const std::string& scoreBoard) override;
    void SetBanned(bool shown) override;
    void LoadFlag(const std::string& countryCode, std::function<void(const std::string&)> onLoaded) override;
    std::string UserAvatar(int index) override;
};

}  // namespace Vemra::SocialApi
