#include "social/wiring/platform_wiring.h"

#include "engine/localization/localization.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/device_identifier.h"
#include "engine/platform/user_data_paths.h"
#include "social/api/settings.h"
#include "social/api/social_base.h"

namespace Vemra::SocialApi {

void PlatformWiring::Connect() {
    SocialBase::SetAccessTokenProvider([] {
        // Read at every request, so a login that stores a new token affects the next address built.
        return Engine::CredentialStore::Default().GetSecret(kAccessTokenKey).value_or(std::string());
    });
    SocialBase::SetDeviceIdProvider([] { return Engine::DeviceIdentifier::Get(); });
    SocialBase::SetUiLanguageProvider([] { return Engine::Localization::Main().GetLanguage(); });
    const auto& root = Engine::UserDataPaths::Root();
    Settings::SetUserFile(root.empty() ? std::filesystem::path()
                                       : root / std::string(Settings::kUserFileName));
}

}  // namespace Vemra::SocialApi
