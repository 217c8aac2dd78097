/*
 * Checks how Settings::Load combines the resource text, a user JSON file and environment variables
 * into one result. Each test arranges the sources through the fixture, loads once or twice, and
 * then looks at the values and at the collected log lines. The class adds a temporary folder for
 * the user file, which lives for one test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "social/api/social_fixture.h"

namespace Vemra::SocialApi::Testing {
namespace {

class SettingsTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // The random number keeps test processes that run side by side out of each other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("wr_social_settings_" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        SocialFixture::TearDown();
    }
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file, so the text is on disk before Settings is pointed at it.
    std::filesystem::path WriteUserFile(const std::string& text) {
        const auto file = folder / "social-settings.json";
        std::ofstream(file) << text;
        Settings::SetUserFile(file);
        return file;
    }
    std::filesystem::path folder;
};

TEST_F(SettingsTest, UserFileThenEnvironmentOverrideTheResource) {
    // The server address is set in three places: the resource has social.example.test:8443, this
    // file from-file:1 and the environment from-env:2, which wins. testMode and scoreBoard are
    // absent from the environment, so the file's values replace the resource's false and "main".
    WriteUserFile(
        R"({"serverURL":"from-file:1","clientSecretAndroid":"file-secret","testMode":true,"scoreBoard":"weekly"})");
    SetEnv("WORDRACE_SOCIAL_SERVER", "from-env:2");
    SetEnv("WORDRACE_SOCIAL_SECRET", "env-secret");
    SetEnv("WORDRACE_SOCIAL_USE_HTTPS", "FALSE");
    const auto settings = Settings::Load();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ServerURL(), "from-env:2");
    EXPECT_EQ(settings->ClientSecretAndroid(), "env-secret");
    EXPECT_FALSE(settings->UseHttps());
    EXPECT_TRUE(settings->TestMode());
    EXPECT_EQ(settings->ScoreBoard(), "weekly");
    EXPECT_EQ(settings->ClientAndroidID(), "client-7");
    EXPECT_EQ(settings->GameCode(), "wordrace");
}

TEST_F(SettingsTest, SecretsInTheShippedResourceAreRefusedWithoutShowingThem) {
    // SetUp puts a secret into the environment, and it would hide what happens to the one in the
    // resource.
    ClearEnv("WORDRACE_SOCIAL_SECRET");
    SetResource(R"({"serverURL":"h","clientSecretAndroid":"leaked-1","testClientSecret":"leaked-2"})");
    const auto settings = Settings::Load();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ClientSecretAndroid(), "");
    EXPECT_EQ(settings->TestClientSecret(), "");
    const std::string all = AllLogs();
    EXPECT_NE(all.find("testClientSecret is ignored"), std::string::npos);
    // Both secrets start with "leaked", so one search covers the two values.
    EXPECT_EQ(all.find("leaked"), std::string::npos);
}

TEST_F(SettingsTest, BadSourcesAreReportedAndSkipped) {
    WriteUserFile("{not json");
    // A number where text is expected and text where a boolean is expected lose only their own
    // fields; gameCode from the same document is still taken.
    SetResource(R"({"serverURL":12,"useHttps":"yes","gameCode":"g"})");
    SetEnv("WORDRACE_SOCIAL_TEST_MODE", "maybe");
    const auto settings = Settings::Load();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ServerURL(), "");
    EXPECT_TRUE(settings->UseHttps());
    EXPECT_FALSE(settings->TestMode());
    EXPECT_EQ(settings->GameCode(), "g");
    const std::string all = AllLogs();
    for (const char* expected :
         {"serverURL must be text", "useHttps must be true or false",
          "social-settings.json is not a JSON object", "WORDRACE_SOCIAL_TEST_MODE must be true or false"}) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected;
    }
    // Valid JSON that is not an object leaves no settings at all when it is the resource, while a
    // broken user file is merely skipped.
    SetResource("[1]");
    EXPECT_FALSE(Settings::Load());
}

TEST_F(SettingsTest, ShippedResourceHasNoSecretsAndALocalDefault) {
    // Dropping the fixture's sources makes Load read the real resource, and the lookup that finds
    // nothing keeps the machine's own variables out of the result.
    Settings::ResetSources();
    Settings::SetEnvironment([](const char*) -> const char* { return nullptr; });
    const auto settings = Settings::Load();
    ASSERT_TRUE(settings) << "assets/Resources/Settings/SocialSettings.json is missing";
    EXPECT_EQ(settings->GameCode(), "wordrace");
    EXPECT_EQ(settings->ClientSecretAndroid(), "");
    EXPECT_EQ(settings->TestClientSecret(), "");
    EXPECT_EQ(AllLogs().find("ignored"), std::string::npos);
}

}  // namespace
}  // namespace Vemra::SocialApi::Testing
