/*
 * Exercises the credential store on both of its backends, the encrypted file and the desktop
 * keyring. Most tests write through one store and then open a second one on the same folder, so
 * what they check has gone through the disk. The damage tests alter or remove a file between those
 * two steps and watch the log and the folder for the store's reaction. The backend choice depends
 * on the session bus variable, which one test changes for the whole process and puts back.
 */
#include "engine/platform/credential_store.h"

#include "engine/platform/log_capture.h"
#include "engine/platform/secure_file.h"
#include "engine/platform/test_temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using Engine::CredentialStore;

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
// string, not an error.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool HasFileStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // rfind with position 0 can only match at the very start, which makes it a prefix test.
        // Callers use a prefix because the end of a set-aside file's name is not fixed.
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

// Gives each test a fresh folder and a store that asks for the encrypted file by name, so a
// keyring on the developer's machine is not picked instead. The folder is declared first and
// therefore outlives the store.
class CredentialFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.Open(folder.Path(), CredentialStore::Backend::EncryptedFile));
        ASSERT_EQ(store.ActiveBackend(), CredentialStore::Backend::EncryptedFile);
    }
    std::filesystem::path DataFile() const { return folder / "credentials.bin"; }
    std::filesystem::path KeyFile() const { return folder / "credentials.key"; }

    TestTempFolder folder;
    CredentialStore store;
};

TEST_F(CredentialFileTest, SecretsRoundTripAndSurviveReopening) {
    ASSERT_TRUE(store.SetSecret("social_pass", "hunter2-ŞİFRE"));
    ASSERT_TRUE(store.SetSecret("social_access_token", "tok-123"));
    EXPECT_EQ(store.GetSecret("social_pass"), "hunter2-ŞİFRE");
    // An absent key reads as nullopt, which keeps it distinct from a stored empty string.
    EXPECT_EQ(store.GetSecret("missing"), std::nullopt);

    ASSERT_TRUE(store.SetSecret("social_pass", "changed"));
    ASSERT_TRUE(store.DeleteSecret("social_access_token"));
    // Deleting a key that was never set counts as success, so callers need not check first.
    EXPECT_TRUE(store.DeleteSecret("never-set"));

    // The first store is still open here, so the second sees the changes only if each one reached
    // the disk when it was made, not at close.
    CredentialStore again;
    ASSERT_TRUE(again.Open(folder.Path(), CredentialStore::Backend::EncryptedFile));
    EXPECT_EQ(again.GetSecret("social_pass"), "changed");
    EXPECT_EQ(again.GetSecret("social_access_token"), std::nullopt);
}

TEST_F(CredentialFileTest, FilesAreOwnerOnlyAndNeverHoldTheSecretInTheClear) {
    const std::string secret = "correct horse battery staple";
    ASSERT_TRUE(store.SetSecret("social_pass", secret));
    EXPECT_EQ(Engine::SecureFile::Permissions(DataFile()), 0600);
    EXPECT_EQ(Engine::SecureFile::Permissions(KeyFile()), 0600);
    // The key file is the bare 32-byte key, the length Crypto's AES functions ask for.
    EXPECT_EQ(std::filesystem::file_size(KeyFile()), 32u);

    const std::string stored = FileText(DataFile());
    EXPECT_EQ(stored.find(secret), std::string::npos);
    // A single word is searched as well, since a partly readable secret would slip past the search
    // for the whole phrase.
    EXPECT_EQ(stored.find("correct"), std::string::npos);
    // Not even its key names are readable.
    EXPECT_EQ(stored.find("social_pass"), std::string::npos);
    // A fresh nonce per write: the same content never gives the same file twice.
    ASSERT_TRUE(store.SetSecret("social_pass", secret));
    EXPECT_NE(FileText(DataFile()), stored);
}

TEST_F(CredentialFileTest, TamperedFileIsKeptAsideAndTheStoreStartsEmpty) {
    ASSERT_TRUE(store.SetSecret("social_pass", "pw"));
    std::string bytes = FileText(DataFile());
    // Flipping one bit leaves the file's length as it was, so the damage can be noticed only from
    // the content.
    bytes[bytes.size() / 2] ^= 0x40;
    {
        // The inner scope closes the stream, which flushes the bytes before the store is opened
        // again.
        std::ofstream out(DataFile(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // The capture starts before Open because the error is logged while the file is being loaded.
    LogCapture log;
    CredentialStore reopened;
    // Damage does not make Open fail: the store comes up empty, and the unreadable file stays in
    // the folder under a new name.
    ASSERT_TRUE(reopened.Open(folder.Path(), CredentialStore::Backend::EncryptedFile));
    EXPECT_EQ(reopened.GetSecret("social_pass"), std::nullopt);
    EXPECT_TRUE(log.HasError("cannot be decrypted"));
    EXPECT_TRUE(HasFileStartingWith(folder.Path(), "credentials.bin.damaged-"));
    // Still usable afterwards.
    ASSERT_TRUE(reopened.SetSecret("social_pass", "new"));
    EXPECT_EQ(reopened.GetSecret("social_pass"), "new");
}

TEST_F(CredentialFileTest, LostKeyKeepsTheOldFileAside) {
    ASSERT_TRUE(store.SetSecret("social_pass", "pw"));
    std::filesystem::remove(KeyFile());
    LogCapture log;
    CredentialStore reopened;
    ASSERT_TRUE(reopened.Open(folder.Path(), CredentialStore::Backend::EncryptedFile));
    EXPECT_EQ(reopened.GetSecret("social_pass"), std::nullopt);
    EXPECT_TRUE(log.HasError("has no usable key"));
    EXPECT_TRUE(HasFileStartingWith(folder.Path(), "credentials.bin.damaged-"));
    // A new key has been made in place of the lost one. The old data cannot be read with it, which
    // is why that file is set aside and not overwritten.
    EXPECT_EQ(std::filesystem::file_size(KeyFile()), 32u);
}

TEST(CredentialStore, ClosedStoreAndMissingKeyringReportFailure) {
    LogCapture log;
    CredentialStore closed;
    EXPECT_FALSE(closed.IsOpen());
    // A store that was never opened refuses writes and reads as empty.
    EXPECT_FALSE(closed.SetSecret("k", "v"));
    EXPECT_EQ(closed.GetSecret("k"), std::nullopt);

    // Without a session bus there is no keyring: asking for it fails at once, and Auto falls
    // back to the encrypted file.
    TestTempFolder folder;
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // The value is copied because setenv and unsetenv may invalidate the pointer from getenv.
    // After this, the pointer serves only to tell whether the variable was set at all.
    const std::string savedValue = saved ? saved : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    CredentialStore store;
    EXPECT_FALSE(store.Open(folder.Path(), CredentialStore::Backend::Keyring));
    // The same object can be opened again after a failed Open.
    ASSERT_TRUE(store.Open(folder.Path(), CredentialStore::Backend::Auto));
    EXPECT_EQ(store.ActiveBackend(), CredentialStore::Backend::EncryptedFile);
    // A bus address that leads nowhere is no keyring either.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "no-bus").string()).c_str(), 1);
    EXPECT_FALSE(store.Open(folder.Path(), CredentialStore::Backend::Keyring));
    // The environment belongs to the whole process, and the keyring test below depends on it. An
    // unset variable is unset again, since an empty one is not the same thing.
    if (saved) {
        setenv("DBUS_SESSION_BUS_ADDRESS", savedValue.c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

}  // namespace

namespace {

// Runs against the desktop keyring when one answers (a developer's session, or a test
// session under dbus-run-session with gnome-keyring-daemon); skipped elsewhere.
TEST(CredentialKeyring, RoundTripWhenAKeyringAnswers) {
    TestTempFolder folder;
    CredentialStore store;
    if (!store.Open(folder.Path(), CredentialStore::Backend::Keyring))
        GTEST_SKIP() << "no desktop keyring";
    ASSERT_EQ(store.ActiveBackend(), CredentialStore::Backend::Keyring);
    // The keyring is shared with the user's real entries and with other runs, so the unique folder
    // name goes into the key to avoid a clash.
    const std::string key = "test-entry-" + folder.Path().filename().string();
    ASSERT_TRUE(store.SetSecret(key, "keyring-secret"));
    EXPECT_EQ(store.GetSecret(key), "keyring-secret");
    ASSERT_TRUE(store.SetSecret(key, "replaced"));
    EXPECT_EQ(store.GetSecret(key), "replaced");
    // This also cleans up: unlike the temporary folder, a keyring entry would outlive the test.
    ASSERT_TRUE(store.DeleteSecret(key));
    EXPECT_EQ(store.GetSecret(key), std::nullopt);
    // Nothing lands in the data folder with the keyring in use.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
