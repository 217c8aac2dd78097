/*
 * Tests StoredSettings against a real database file in a temporary folder. The fixture opens a
 * fresh store for each of its tests, which then check typed reads, deletion and what is still
 * there after a close or a killed process. The last test does without the fixture because it needs
 * a store that was never opened and a file that is not a database.
 */
#include "engine/platform/stored_settings.h"

#include "engine/platform/log_capture.h"
#include "engine/platform/test_temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>

namespace {

using Engine::StoredSettings;

class StoredSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The streamed Open() is evaluated only when the first one failed, to get its message.
        ASSERT_TRUE(settings.Open(DatabasePath())) << settings.Open(DatabasePath()).message;
    }
    std::filesystem::path DatabasePath() const { return folder / "settings.db"; }

    // Declared before settings, so it is destroyed after it and the folder outlives the open
    // store.
    TestTempFolder folder;
    StoredSettings settings;
};

TEST_F(StoredSettingsTest, ValuesKeepTheirTypeAndReadAsDefaultUnderAnother) {
    ASSERT_TRUE(settings.SetString("name", "Ayşe"));
    ASSERT_TRUE(settings.SetInt("coins", -42));
    ASSERT_TRUE(settings.SetFloat("volume", 0.25f));

    EXPECT_EQ(settings.GetString("name"), "Ayşe");
    EXPECT_EQ(settings.GetInt("coins"), -42);
    EXPECT_FLOAT_EQ(settings.GetFloat("volume"), 0.25f);

    // Another type than the one written, or an absent key, gives the default.
    EXPECT_EQ(settings.GetInt("name", 7), 7);
    EXPECT_EQ(settings.GetString("coins", "none"), "none");
    EXPECT_FLOAT_EQ(settings.GetFloat("coins", 1.5f), 1.5f);
    EXPECT_EQ(settings.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(settings.GetInt("missing"), 0);

    // Writing again replaces value and type.
    ASSERT_TRUE(settings.SetInt("name", 5));
    EXPECT_EQ(settings.GetInt("name"), 5);
    EXPECT_EQ(settings.GetString("name", "gone"), "gone");
}

TEST_F(StoredSettingsTest, KeysAndValuesAreDataNotSql) {
    // Quotes, SQL and embedded NUL bytes are stored as they are.
    const std::string key = "a'); DROP TABLE settings; --";
    // The explicit length 28 counts the embedded NUL and the four characters after it; without it
    // the string would end at the NUL, after 23 characters.
    const std::string value("line\nwith 'quotes' and \0 nul", 28);
    ASSERT_TRUE(settings.SetString(key, value));
    EXPECT_EQ(settings.GetString(key), value);
    EXPECT_TRUE(settings.HasKey(key));
    EXPECT_TRUE(settings.SetString("", "empty key"));
    EXPECT_EQ(settings.GetString(""), "empty key");
}

TEST_F(StoredSettingsTest, HasKeyDeleteKeyDeleteAll) {
    ASSERT_TRUE(settings.SetString("Tutorial-1", "done"));
    ASSERT_TRUE(settings.SetInt("Tutorial-2", 1));
    ASSERT_TRUE(settings.SetInt("MusicStatus", 1));
    EXPECT_TRUE(settings.HasKey("Tutorial-1"));
    // The argument is a prefix: MusicStatus is left out.
    EXPECT_EQ(settings.Keys("Tutorial-"), (std::vector<std::string>{"Tutorial-1", "Tutorial-2"}));

    ASSERT_TRUE(settings.DeleteKey("Tutorial-1"));
    EXPECT_FALSE(settings.HasKey("Tutorial-1"));
    // Deleting an absent key counts as success.
    EXPECT_TRUE(settings.DeleteKey("never-there"));

    ASSERT_TRUE(settings.DeleteAll());
    EXPECT_FALSE(settings.HasKey("Tutorial-2"));
    EXPECT_FALSE(settings.HasKey("MusicStatus"));
    EXPECT_TRUE(settings.Keys().empty());
    EXPECT_TRUE(settings.Save());
}

TEST_F(StoredSettingsTest, ValuesSurviveClosingAndReopening) {
    ASSERT_TRUE(settings.SetString("SaveData", "{\"Level\":3}"));
    settings.Close();
    EXPECT_FALSE(settings.IsOpen());
    StoredSettings again;
    ASSERT_TRUE(again.Open(DatabasePath()));
    EXPECT_EQ(again.GetString("SaveData"), "{\"Level\":3}");
}

TEST_F(StoredSettingsTest, AcknowledgedWritesSurviveSigkill) {
    // Closed before the fork so that the child does not inherit an open store; it opens its own.
    settings.Close();
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child writes until it is killed, telling the parent after each write returned.
        close(pipeFds[0]);
        StoredSettings writer;
        if (!writer.Open(DatabasePath()))
            _exit(2);
        for (int i = 0;; ++i) {
            if (!writer.SetInt("key-" + std::to_string(i), i))
                _exit(3);
            // The index is sent only after SetInt() returned true, so a number in the pipe means
            // that write was acknowledged.
            if (write(pipeFds[1], &i, sizeof i) != sizeof i)
                _exit(4);
        }
    }
    // With the parent's write end closed, read() returns 0 if the child dies early instead of
    // blocking forever.
    close(pipeFds[1]);
    int acknowledged = -1;
    int received = 0;
    // Stops after 25 messages, numbered 0 to 24, so acknowledged ends at 24. The child may have
    // written further keys by then; those are not checked.
    while (received < 25 && read(pipeFds[0], &acknowledged, sizeof acknowledged) == sizeof acknowledged)
        ++received;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    // A child that gave up by itself exits with 2, 3 or 4 and was not signalled, so this tells a
    // failed write from the intended kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended early with status " << status;
    ASSERT_EQ(received, 25);

    StoredSettings reopened;
    ASSERT_TRUE(reopened.Open(DatabasePath()));
    // The default of -1 cannot be mistaken for a stored value, whereas the usual default 0 would
    // hide a lost key-0.
    for (int i = 0; i <= acknowledged; ++i)
        EXPECT_EQ(reopened.GetInt("key-" + std::to_string(i), -1), i);
}

TEST(StoredSettingsFailures, ReportInsteadOfThrowing) {
    // Installed first so that it catches the errors logged by the calls on the closed store.
    LogCapture log;
    StoredSettings closed;
    EXPECT_FALSE(closed.SetString("k", "v"));
    EXPECT_FALSE(closed.DeleteAll());
    EXPECT_EQ(closed.GetString("k", "default"), "default");
    EXPECT_FALSE(closed.HasKey("k"));
    EXPECT_TRUE(log.HasError("not open"));

    TestTempFolder folder;
    {
        // The inner scope closes the stream, so the text is on disk before Open() reads it.
        std::ofstream garbage(folder / "settings.db");
        garbage << "this is not a database, just some text that fills the header and more...";
    }
    StoredSettings settings;
    const Engine::PlatformStatus opened = settings.Open(folder / "settings.db");
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.message.find("settings.db"), std::string::npos) << opened.message;
    EXPECT_FALSE(settings.IsOpen());

    // The missing parent folder makes Open() fail too.
    EXPECT_FALSE(settings.Open(folder / "no-such-folder" / "settings.db"));
}

}  // namespace
