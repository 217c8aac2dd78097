/*
 * Answers every screen request with a log line and keeps no state of its own. Most requests go
 * through one helper at Info level, while the loading overlay, the welcome removal and the avatar
 * lookup log at Debug. LoadFlag writes no line itself but still delivers a sprite name to its
 * callback.
 */
#include "social/session/social_screens.h"

#include "engine/core/logger.h"
#include "engine/ui/sprites.h"

namespace Vemra::SocialApi {

namespace {
void Requested(const std::string& what) {
    Engine::Logger::Info("Social screens not installed; requested: " + what);
}
}  // namespace

void LoggedSocialScreens::ShowMessage(const std::string& message) {
    Requested("message \"" + message + "\"");
}
// The click callback is left unnamed and dropped, so it never runs here.
void LoggedSocialScreens::ShowMessageInfo(const std::string& title, const std::string& message,
                                          std::function<void()>) {
    Requested("information banner \"" + title + "\": \"" + message + "\"");
}
void LoggedSocialScreens::ShowWelcome(const std::string& userName) {
    Requested("welcome banner for " + userName);
}
void LoggedSocialScreens::HideWelcome() {
    Engine::Logger::Debug("Social screens not installed; requested: hide the welcome banner");
}
void LoggedSocialScreens::SetLoading(bool shown) {
    // The std::string wrapper is needed because two C strings cannot be joined with +.
    Engine::Logger::Debug(std::string("Social screens not installed; requested: loading overlay ") +
                          (shown ? "on" : "off"));
}
void LoggedSocialScreens::ShowLogin() {
    Requested("login screen");
}
void LoggedSocialScreens::ShowRegister() {
    Requested("registration screen");
}
// The flag selects the screen: true asks for the user screen, false for the register-or-login one.
void LoggedSocialScreens::ShowRegisterLogin(bool registerCompleted) {
    Requested(registerCompleted ? "user screen" : "register-or-login screen");
}
void LoggedSocialScreens::ShowFriends(int tab) {
    Requested("friends screen, tab " + std::to_string(tab));
}
void LoggedSocialScreens::ShowNotifications() {
    Requested("notifications screen");
}
void LoggedSocialScreens::ShowScoreBoard(const std::string& scoreBoard) {
    Requested("scoreboard screen of \"" + scoreBoard + "\"");
}
void LoggedSocialScreens::SetBanned(bool shown) {
    Requested(shown ? "banned screen" : "hide the banned screen");
}
// The callback runs before this returns, so a caller must be ready for it during the call. A code
// without a sprite yields "_Default".
void LoggedSocialScreens::LoadFlag(const std::string& countryCode,
                                   std::function<void(const std::string&)> onLoaded) {
    // Flags are sprites named by their country code; the screens register them.
    const std::string name = Engine::UI::Sprites::Find(countryCode) ? countryCode : std::string("_Default");
    // Calling an empty std::function would throw, so a caller may pass none.
    if (onLoaded) {
        onLoaded(name);
    }
}
// The result is an empty name whatever the index, so callers must cope with having no picture.
std::string LoggedSocialScreens::UserAvatar(int index) {
    Engine::Logger::Debug("Social screens not installed; requested: built-in avatar " +
                          std::to_string(index));
    return {};
}

}  // namespace Vemra::SocialApi
