/*
 * Saves and loads records in the encrypted file mode, and reads or rewrites the raw files to check
 * both the layout and the handling of damage. An encrypted file holds a 16-byte IV followed by
 * 16-byte cipher blocks. Failures are reported as an empty result or false together with a log
 * line, so the failure tests check both. The last test uses the plain ProfileTest setup and covers
 * stored settings instead.
 */
#include "profile_fixture.h"

#include "engine/platform/crypto.h"
#include "progress/profile/player_custom_data.h"

#include <fstream>
#include <iterator>

namespace {

std::string FileText(const std::filesystem::path& path) {
    // Binary mode keeps the bytes exactly as stored. A file that cannot be opened reads as an
    // empty string, so callers check the size before relying on the content.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class DataFileTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // Must follow the base SetUp, whose settings these replace. The key is 32 bytes, kept as
        // Base64 text; a 16-byte one is refused further down.
        Data::Mode = DataMode::Binary;
        Data::Encrypt = true;
        Data::EncryptionKeyText = Engine::Crypto::Base64Encode(Engine::Bytes(32, 0x5A));
    }
    // The key "custom" becomes Saves/custom.dat inside the test's folder.
    std::filesystem::path File(const std::string& key) const { return folder / "Saves" / (key + ".dat"); }

    // The three fields set here differ from their defaults (false, 0 and an empty list), so a load
    // that fell back to a fresh record would not match.
    static PlayerCustomData Sample() {
        PlayerCustomData data;
        data.AdDisabled = true;
        data.Health = 75;
        data.BuyedItems = {2, 9};
        return data;
    }
};

TEST_F(DataFileTest, EncryptedFileRoundTripsBehindANonZeroIv) {
    ASSERT_TRUE(Data::Save(Sample(), "custom"));
    const std::string bytes = FileText(File("custom"));
    // 32 bytes is the least a valid file can hold: the IV and one cipher block. It also makes the
    // 16 reads in the loop below valid.
    ASSERT_GE(bytes.size(), 32u);
    EXPECT_EQ((bytes.size() - 16) % 16, 0u);
    for (int i = 0; i < 16; ++i)
        EXPECT_NE(bytes[static_cast<std::size_t>(i)], '\0') << "IV byte " << i;
    // The field name would be found if the JSON had been written unencrypted.
    EXPECT_EQ(bytes.find("BuyedItems"), std::string::npos);

    const std::optional<PlayerCustomData> back = Data::Load<PlayerCustomData>("custom");
    ASSERT_TRUE(back);
    EXPECT_EQ(Data::ToText(*back), Data::ToText(Sample()));
    // A fresh IV for every save.
    ASSERT_TRUE(Data::Save(Sample(), "custom"));
    EXPECT_NE(FileText(File("custom")).substr(0, 16), bytes.substr(0, 16));
}

TEST_F(DataFileTest, PlainFileWhenEncryptionIsOffAndDefaultsWhenMissing) {
    Data::Encrypt = false;
    // Loading a missing record succeeds: it returns the defaults and also writes them, which is
    // why the file exists afterwards.
    const std::optional<PlayerCustomData> created = Data::Load<PlayerCustomData>("fresh");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->Health, 0);
    EXPECT_TRUE(std::filesystem::exists(File("fresh")));

    ASSERT_TRUE(Data::Save(Sample(), "plain"));
    EXPECT_NE(FileText(File("plain")).find("\"Health\":75"), std::string::npos);
    EXPECT_EQ(Data::Load<PlayerCustomData>("plain")->Health, 75);
}

TEST_F(DataFileTest, UnreadableFilesLogTheirReasonAndLoadNothing) {
    ASSERT_TRUE(Data::Save(Sample(), "custom"));
    std::string bytes = FileText(File("custom"));

    struct Case {
        const char* name;
        std::string file;
        const char* logged;
    };
    std::string flipped = bytes;
    // Changes one bit and leaves the length alone, so the whole-block size check cannot be what
    // catches it.
    flipped.back() ^= 0x01;
    const Case cases[] = {
        {"damaged last block", flipped, "Load failed. Error: "},
        {"cut mid-block", bytes.substr(0, bytes.size() - 5), "Load failed. Error: "},
        {"short IV", bytes.substr(0, 5), "Failed to read IV from stream."},
        {"empty file", "", "Failed to read IV from stream."},
    };
    // The two cases shorter than 16 bytes log the IV message as well as the general one. The
    // capture is created afresh for each case, so a line from one cannot satisfy the next.
    for (const Case& c : cases) {
        WriteFile(File("custom"), c.file);
        LogCapture log;
        EXPECT_FALSE(Data::Load<PlayerCustomData>("custom")) << c.name;
        EXPECT_TRUE(log.HasError(c.logged)) << c.name << "\n" << log.All();
        EXPECT_TRUE(log.HasError("Load failed. Error: ")) << c.name << "\n" << log.All();
    }

    // Another key cannot open the file.
    WriteFile(File("custom"), bytes);
    Data::EncryptionKeyText = Engine::Crypto::Base64Encode(Engine::Bytes(32, 0x01));
    LogCapture log;
    EXPECT_FALSE(Data::Load<PlayerCustomData>("custom"));
    EXPECT_TRUE(log.HasError("Load failed. Error: "));
}

TEST_F(DataFileTest, SavesRefuseAMissingKeyAndPathsOutsideSaves) {
    struct Case {
        const char* name;
        std::string encryptionKey;
        std::string recordKey;
    };
    // The last two rows copy the working key before the loop starts changing the global one, so
    // only their record key can be at fault.
    const Case cases[] = {
        {"no key configured", "", "custom"},
        {"key of the wrong size", Engine::Crypto::Base64Encode(Engine::Bytes(16, 1)), "custom"},
        {"key that is not Base64", "not base64 at all!!", "custom"},
        {"record key with a path", Data::EncryptionKeyText, "../escape"},
        {"record key that is a parent", Data::EncryptionKeyText, ".."},
    };
    for (const Case& c : cases) {
        Data::EncryptionKeyText = c.encryptionKey;
        LogCapture log;
        EXPECT_FALSE(Data::Save(Sample(), c.recordKey)) << c.name;
        EXPECT_TRUE(log.HasError("Save failed. Error: ")) << c.name << "\n" << log.All();
    }
    // "../escape" taken from Saves would end up here, one level higher. A refused save must not
    // leave a "custom" file behind either.
    EXPECT_FALSE(std::filesystem::exists(folder / "escape.dat"));
    EXPECT_FALSE(std::filesystem::exists(File("custom")));
}

TEST_F(DataFileTest, DeleteRemovesOnlyTheStoredSettingsEntry) {
    ASSERT_TRUE(Data::Save(Sample(), "custom"));
    // Puts an entry in the settings under the same key as the file, so it is clear which of the
    // two Delete removes.
    ASSERT_TRUE(Settings().SetString("custom", "{}"));
    ASSERT_TRUE(Data::Delete("custom"));
    EXPECT_FALSE(Settings().HasKey("custom"));
    EXPECT_TRUE(std::filesystem::exists(File("custom")));
}

TEST_F(ProfileTest, StoredModeCallbacksAndFreshRecords) {
    int loads = 0;
    // The callback refers to a local counter, so it is cleared again at the end of the test.
    Data::OnLoad = [&] { ++loads; };
    const std::optional<PlayerCustomData> fresh = Data::Load<PlayerCustomData>("custom");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(saves, 1);  // the fresh record was stored
    // The stored text is the full default record, with each field written out even when it is
    // empty.
    EXPECT_EQ(Settings().GetString("custom"), R"({"AdDisabled":false,"Health":0,"Ammo":0,"BuyedItems":[]})");
    Data::OnLoad = {};
}

}  // namespace
