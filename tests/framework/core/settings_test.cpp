/*
 * Covers reading settings and the switch they hold for the framework log. The first two tests work
 * on a Settings object directly, once from the stored resource and once from JSON with wrong
 * types. The last one needs the fixture, because it counts captured log lines before and after
 * turning the switch on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/core/framework_fixture.h"
#include "framework/core/log.h"
#include "framework/core/settings.h"

namespace {

TEST(SettingsAssetTest, ShippedSettingsHoldTheLoadingValuesAndNoSecrets) {
    Utilities::Settings settings;
    // Stops here on failure, since the checks below would otherwise be judging defaults and not
    // loaded values.
    ASSERT_TRUE(settings.LoadResource());
    EXPECT_FALSE(settings.DebugLog);
    EXPECT_EQ(settings.LoadingScreen, "Loading");
    EXPECT_TRUE(settings.LoadingFade);
    EXPECT_TRUE(settings.firebaseServerKey.empty());
    EXPECT_TRUE(settings.oneSignalAppId.empty());
    EXPECT_TRUE(settings.oneSignalSenderId.empty());
    EXPECT_FALSE(settings.urlWebSite.empty());
    EXPECT_FALSE(settings.urlMarket.empty());
}

TEST(SettingsAssetTest, BadFieldsKeepTheirDefaultAndAreNamed) {
    Utilities::Settings settings;
    std::vector<std::string> problems;
    settings.Read(
        nlohmann::json{{"LoadingFade", "yes"}, {"LoadingScreen", "Wait"}, {"urlMarket", 3}, {"extra", 1}},
        problems);
    EXPECT_TRUE(settings.LoadingFade);
    EXPECT_EQ(settings.LoadingScreen, "Wait");
    // Two problems from four fields: "LoadingScreen" is valid, and the unknown "extra" is ignored
    // without a report. The entry for "LoadingFade" matters because its default is already true,
    // so the value alone could not show that "yes" was refused.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("LoadingFade"), std::string::npos);
    EXPECT_NE(problems[1].find("urlMarket"), std::string::npos);
}

class FrameworkLogTest : public FrameworkFixture {};

TEST_F(FrameworkLogTest, WritesOnlyWhileDebugLogIsOn) {
    Utilities::Log::Normal("quiet");
    Utilities::Log::Error("quiet error");
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "quiet").empty());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "quiet").empty());
    EnableFrameworkLog();
    Utilities::Log::Normal("loud");
    Utilities::Log::Error("loud error");
    // Exactly one line also shows that messages written while the switch was off are dropped, not
    // held back and written later.
    EXPECT_EQ(Logged(Engine::LogLevel::Info, "loud").size(), 1u);
    EXPECT_EQ(Logged(Engine::LogLevel::Error, "loud error").size(), 1u);
}

}  // namespace
