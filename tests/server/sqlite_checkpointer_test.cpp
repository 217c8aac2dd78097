// The log of an SQLite database is copied into the database file by the checkpointer's own thread.
#include "server/sqlite_checkpointer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace WordRaceServerTest {
namespace {

TEST(SqliteCheckpointer, CopiesTheLogIntoTheDatabaseOnceItIsLongEnough) {
    // The process id in the name keeps test programs that run at the same time out of each other's
    // folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("wr-checkpointer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "db.sqlite").string();
    {
        WordRaceServer::SqliteConnection writer(file);
        writer.Exec("PRAGMA journal_mode = WAL");
        writer.Exec("CREATE TABLE t (v TEXT)");
        // Declared after the writer and so destroyed before it. The commit hook set next holds a
        // reference to this object, so nothing may commit through the writer once it is gone.
        WordRaceServer::SqliteCheckpointer checkpointer(file, 20);
        // With the hook, SQLite no longer copies the log itself: only the checkpointer moves it.
        writer.OnCommit([&](int pages) { checkpointer.Committed(pages); });
        // In WAL mode a commit goes to a separate log file beside the database, so growth of this
        // file shows that pages were copied across.
        const auto databaseBytes = [&] { return std::filesystem::file_size(file); };
        const auto before = databaseBytes();
        // 60 rows of 3000 bytes make 180,000 bytes, well above the 102,400 waited for below.
        // Without an open transaction each insert commits by itself.
        for (int i = 0; i < 60; ++i) {
            auto insert = writer.Prepare("INSERT INTO t VALUES (?)");
            insert.Bind(1, std::string(3000, static_cast<char>('a' + i % 26)));
            insert.Run();
        }
        // The copying happens on another thread, so the test polls instead of checking once.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (databaseBytes() < before + 100 * 1024 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_GE(databaseBytes(), before + 100 * 1024) << "the log was not copied into the database";
    }
    WordRaceServer::SqliteConnection reader(file);
    auto count = reader.Prepare("SELECT COUNT(*) FROM t");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), 60);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace WordRaceServerTest
