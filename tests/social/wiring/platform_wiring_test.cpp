/*
 * Fills the platform-side sources of the social layer, connects them with PlatformWiring::Connect
 * and checks the request addresses that SocialBase::CreateUrl then builds. The second address is
 * made without connecting again, so the token must be looked up per address rather than once at
 * connection. The sources are shared by the whole process, so the test ends by closing the store
 * and resetting language, request base and settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/localization/localization.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/device_identifier.h"
#include "engine/platform/user_data_paths.h"
#include "social/api/settings.h"
#include "social/api/social_base.h"
#include "social/protocol/percent_encoding.h"
#include "social/wiring/platform_wiring.h"

namespace Vemra::SocialApi {
namespace {

TEST(PlatformWiringTest, RequestsUseTheStoredTokenDeviceIdLanguageAndUserFile) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("wr_social_wiring_" + std::to_string(std::random_device()()));
    ASSERT_TRUE(Engine::UserDataPaths::SetRoot(folder).ok);
    ASSERT_TRUE(
        Engine::CredentialStore::Default().Open(folder, Engine::CredentialStore::Backend::EncryptedFile).ok);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(folder / "social-settings.json")
        << R"({"serverURL":"user-file-host:9","clientAndroidID":"c"})";
    Settings::SetResourceLoader(
        [](std::string_view) -> std::optional<std::string> { return R"({"gameCode":"g"})"; });
    // Null for whatever name is asked keeps variables set on the test machine out of the result.
    Settings::SetEnvironment([](const char*) -> const char* { return nullptr; });
    Engine::Localization::Main().SetLanguage("tr_TR.UTF-8");

    PlatformWiring::Connect();
    // The plus sign exercises the encoding: it must arrive as %2B, since a bare plus in a query
    // can be read as a space.
    ASSERT_TRUE(
        Engine::CredentialStore::Default().SetSecret(PlatformWiring::kAccessTokenKey, "first+token").ok);
    std::string url = SocialBase::CreateUrl("user-info", HTTPMethod::GET, true, false, nullptr);
    EXPECT_EQ(url.rfind("https://user-file-host:9/", 0), 0u) << url;
    EXPECT_NE(url.find("&access_token=first%2Btoken"), std::string::npos) << url;
    EXPECT_NE(url.find("ui_lang=tr"), std::string::npos) << url;
    const std::string& device = Engine::DeviceIdentifier::Get();
    EXPECT_FALSE(device.empty());
    EXPECT_NE(url.find("device_id=" + Protocol::PercentEncode(device)), std::string::npos) << url;

    // A new login stores a new token: the next address carries it.
    ASSERT_TRUE(Engine::CredentialStore::Default().SetSecret(PlatformWiring::kAccessTokenKey, "second").ok);
    url = SocialBase::CreateUrl("user-info", HTTPMethod::GET, true, false, nullptr);
    EXPECT_NE(url.find("&access_token=second"), std::string::npos) << url;

    Engine::CredentialStore::Default().Close();
    Engine::Localization::Main().SetLanguage("en");
    SocialBase::Reset();
    Settings::ResetSources();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Vemra::SocialApi
