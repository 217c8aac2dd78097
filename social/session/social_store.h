#pragma once

#include <string>
#include <string_view>

#include "engine/platform/platform_status.h"

namespace Vemra::SocialApi {

// Where the session's stored values live. The password and the access token go to the platform's
// protected credential store, never to the settings database; every other key to stored settings.
// Every write is durable on return.
class SocialStore {
public:
    static constexpr std::string_view kAccessToken = "social_access_token";
    static constexpr std::string_view kExpiresIn = "social_expires_in";
    static constexpr std::string_view kMail = "social_mail";
    static constexpr std::string_view kPass = "social_pass";
    static constexpr std::string_view kUserJson = "social_userJson";
    static constexpr std::string_view kFriends = "social_friends";
    static constexpr std::string_view kRemainingDay = "vemra-remainingDay";
    static constexpr std::string_view kRemainingDayGame = "vemra-remainingDay-game";
    static constexpr std::string_view kUserAvatar = "UserAvatar";

    // Whether the key is one of the two secrets.
    static bool IsSecret(std::string_view key);

    // Empty text when absent (or unreadable).
    static std::string Get(std::string_view key);
    static Engine::PlatformStatus Set(std::string_view key, std::string_view value);
    // Removing an absent key is not an error.
    static Engine::PlatformStatus Remove(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue);
    static Engine::PlatformStatus SetInt(std::string_view key, int value);
};

}  // namespace Vemra::SocialApi
