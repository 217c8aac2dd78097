/*
 * Checks the two values that describe a device: an identifier kept in a file, and the language and
 * region read from locale variables. The identifier tests call LoadOrCreate repeatedly on one
 * path, so a later call must find what an earlier one wrote. The locale test passes in its own
 * lookup function and leaves the process environment alone.
 */
#include "engine/platform/device_identifier.h"

#include "engine/platform/device_locale.h"
#include "engine/platform/secure_file.h"
#include "engine/platform/test_temp_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Engine::DeviceIdentifier;

TEST(DeviceIdentifier, IsMadeOnceAndThenStable) {
    TestTempFolder folder;
    const auto first = DeviceIdentifier::LoadOrCreate(folder / "device-id");
    ASSERT_TRUE(first.status) << first.status.message;
    EXPECT_TRUE(DeviceIdentifier::IsValid(first.id)) << first.id;
    EXPECT_EQ(DeviceIdentifier::LoadOrCreate(folder / "device-id").id, first.id);

    // Another installation (another folder) gets another id.
    TestTempFolder other;
    EXPECT_NE(DeviceIdentifier::LoadOrCreate(other / "device-id").id, first.id);
}

TEST(DeviceIdentifier, ReplacesAFileThatHoldsNoId) {
    TestTempFolder folder;
    ASSERT_TRUE(
        Engine::SecureFile::Write(folder / "device-id", Engine::Crypto::AsBytes("not-an-id\n")).status);
    const auto result = DeviceIdentifier::LoadOrCreate(folder / "device-id");
    ASSERT_TRUE(result.status);
    EXPECT_TRUE(DeviceIdentifier::IsValid(result.id));
    // The replacement must have been saved over the bad text; otherwise this call would make yet
    // another id.
    EXPECT_EQ(DeviceIdentifier::LoadOrCreate(folder / "device-id").id, result.id);
}

TEST(DeviceLocale, ReadsLanguageAndRegionFromTheLocaleVariables) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* language;
        const char* region;
    };
    // LC_ALL and LC_MESSAGES each win over LANG. The charset after the dot and the modifier after
    // the @ are dropped, so "de_AT@euro" gives "de" and "AT". "C", "POSIX" and an empty
    // environment fall back to "en" without a region.
    const Case cases[] = {
        {{{"LANG", "tr_TR.UTF-8"}}, "tr", "TR"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "de_AT@euro"}}, "de", "AT"},
        {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "pt_BR.UTF-8"}}, "pt", "BR"},
        {{{"LANG", "C.UTF-8"}}, "en", ""},
        {{{"LANG", "POSIX"}}, "en", ""},
        {{{"LANG", "es"}}, "es", ""},
        {{}, "en", ""},
    };
    for (const Case& c : cases) {
        // Behaves like getenv, with null for an unset name. The returned pointers stay valid
        // because they point into the case's own map.
        const auto lookup = [&](const char* name) -> const char* {
            auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(Engine::DeviceLocale::LanguageCode(lookup), c.language);
        EXPECT_EQ(Engine::DeviceLocale::RegionCode(lookup), c.region);
    }
}

}  // namespace
