#pragma once

#include <string_view>

namespace Vemra::SocialApi {

// The app's one call at start-up, once the user data folder and the credential store are open:
// the access token comes from the protected credential store, the device id from the platform's
// DeviceIdentifier, the UI language from the localisation layer, and the user's overrides from
// <user data folder>/social-settings.json.
class PlatformWiring {
public:
    // The credential key of the stored access token.
    static constexpr std::string_view kAccessTokenKey = "social_access_token";

    static void Connect();
};

}  // namespace Vemra::SocialApi
