/*
 * Tests how the data folder is chosen, how it is created, and how PlatformStorage opens its stores
 * inside it. Locate() takes the environment as a lookup function, so the choice can be tested with
 * made-up variables, while the other tests create real folders under a temporary one. The app
 * identity, the root folder and the default stores are process-wide state: the fixture sets and
 * clears the identity around each test, and the storage test pairs Start() with Stop().
 */
#include "engine/platform/user_data_paths.h"

#include "engine/core/app_identity.h"

#include "engine/platform/secure_file.h"
#include "engine/platform/test_temp_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Engine::UserDataPaths;

// The engine takes the folder name from the app; these tests name the game's.
class UserDataPathsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::AppIdentity::Set({"Word Race", "wordrace", "1.0"}); }
    void TearDown() override { Engine::AppIdentity::Set({}); }
};

// The first usable source wins. An option is taken as the folder itself, whereas the app's folder
// name is appended to XDG_DATA_HOME, or to .local/share under HOME.
TEST_F(UserDataPathsTest, LocatesTheFolderByOptionThenXdgThenHome) {
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> option;
        std::map<std::string, std::string> environment;
        const char* expected;  // null: fails
    };
    // Relative or empty XDG values fall through to HOME. An empty option does not: it is present,
    // so it fails even though HOME is set. An absent option is std::nullopt.
    const Case cases[] = {
        {"option wins",
         std::filesystem::path("/tmp/wr-data/"),
         {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}},
         "/tmp/wr-data/"},
        {"xdg", std::nullopt, {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/h"}}, "/x/data/wordrace"},
        {"relative xdg is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
         "/h/.local/share/wordrace"},
        {"empty xdg is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
         "/h/.local/share/wordrace"},
        {"home", std::nullopt, {{"HOME", "/home/ayse"}}, "/home/ayse/.local/share/wordrace"},
        {"nothing set", std::nullopt, {}, nullptr},
        {"empty option", std::filesystem::path(), {{"HOME", "/h"}}, nullptr},
    };
    for (const Case& c : cases) {
        // Mimics getenv: null for an unset variable, otherwise a pointer into the case's map,
        // which stays valid as the case outlives the call.
        const auto lookup = [&](const char* name) -> const char* {
            auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        const UserDataPaths::LocateResult result = UserDataPaths::Locate(c.option, lookup);
        if (!c.expected) {
            EXPECT_FALSE(result.status) << c.name;
            // A failure must also carry a message.
            EXPECT_FALSE(result.status.message.empty()) << c.name;
        } else {
            EXPECT_TRUE(result.status) << c.name;
            EXPECT_EQ(result.root, std::filesystem::path(c.expected)) << c.name;
        }
    }
    // Another app's folder name is its own.
    Engine::AppIdentity::Set({"Other Game", "othergame", "2.0"});
    EXPECT_EQ(
        UserDataPaths::Locate(
            std::nullopt, [](const char* name) { return std::string_view(name) == "HOME" ? "/h" : nullptr; })
            .root,
        std::filesystem::path("/h/.local/share/othergame"));
    // The user agent drops the space from "Other Game", and the prefix is in upper case.
    EXPECT_EQ(Engine::AppIdentity::Get().UserAgent(), "OtherGame/2.0");
    EXPECT_EQ(Engine::AppIdentity::Get().EnvironmentPrefix(), "OTHERGAME");
    // A relative --data-dir is taken from the current folder.
    const auto relative =
        UserDataPaths::Locate(std::filesystem::path("some/dir"), [](const char*) { return nullptr; });
    // Only absoluteness is checked, since the full path depends on where the test is run.
    ASSERT_TRUE(relative.status);
    EXPECT_TRUE(relative.root.is_absolute());
}

TEST_F(UserDataPathsTest, CreatesMissingFoldersOwnerOnly) {
    TestTempFolder folder;
    // None of a, b and wordrace exists yet, so SetRoot() has to create three levels; the outermost
    // and the innermost are checked for mode 0700.
    const std::filesystem::path root = folder / "a" / "b" / "wordrace";
    ASSERT_TRUE(UserDataPaths::SetRoot(root));
    EXPECT_EQ(UserDataPaths::Root(), root);
    EXPECT_EQ(Engine::SecureFile::Permissions(folder / "a"), 0700);
    EXPECT_EQ(Engine::SecureFile::Permissions(root), 0700);
    EXPECT_EQ(UserDataPaths::SettingsDatabase(), root / "settings.db");
    EXPECT_EQ(UserDataPaths::LogFile(), root / "logs" / "wordrace.log");

    // A file where the folder should be is an error, not a crash.
    const std::filesystem::path file = folder / "file";
    ASSERT_TRUE(Engine::SecureFile::Write(file, Engine::Crypto::AsBytes("x")).status);
    EXPECT_FALSE(UserDataPaths::CreateFolder(file));
    // Here the regular file is a parent in the path, not the target itself.
    EXPECT_FALSE(UserDataPaths::CreateFolder(file / "below"));
}

}  // namespace

#include "engine/platform/credential_store.h"
#include "engine/platform/platform_storage.h"
#include "engine/platform/stored_settings.h"

namespace {

TEST_F(UserDataPathsTest, PlatformStorageStartOpensEverythingInTheDataFolder) {
    TestTempFolder folder;
    const std::filesystem::path root = folder / "data";
    // Selects the encrypted file backend, so the result does not depend on a keyring service on
    // the machine. The variable must be set before Start() and is removed right after it.
    setenv("WORDRACE_CREDENTIAL_BACKEND", "file", 1);
    ASSERT_TRUE(Engine::PlatformStorage::Start(root));
    unsetenv("WORDRACE_CREDENTIAL_BACKEND");
    EXPECT_EQ(UserDataPaths::Root(), root);
    EXPECT_TRUE(Engine::StoredSettings::Default().IsOpen());
    EXPECT_EQ(Engine::CredentialStore::Default().ActiveBackend(),
              Engine::CredentialStore::Backend::EncryptedFile);
    // One value is written to each store before the files are looked for.
    ASSERT_TRUE(Engine::StoredSettings::Default().SetInt("MusicStatus", 1));
    ASSERT_TRUE(Engine::CredentialStore::Default().SetSecret("social_access_token", "t"));
    EXPECT_TRUE(std::filesystem::exists(root / "settings.db"));
    EXPECT_TRUE(std::filesystem::exists(root / "logs" / "wordrace.log"));
    EXPECT_TRUE(std::filesystem::exists(root / "credentials.bin"));
    // Stop() has to close both default stores, as they are shared by the whole process.
    Engine::PlatformStorage::Stop();
    EXPECT_FALSE(Engine::StoredSettings::Default().IsOpen());
    EXPECT_FALSE(Engine::CredentialStore::Default().IsOpen());

    // A data folder that cannot be made is reported, nothing is opened.
    EXPECT_FALSE(Engine::PlatformStorage::Start(std::filesystem::path("/proc/wordrace-cannot-be-here")));
    EXPECT_FALSE(Engine::StoredSettings::Default().IsOpen());
}

}  // namespace
