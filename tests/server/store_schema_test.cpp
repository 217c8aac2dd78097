// Versioned schemas: both stores bring an older database up to date at start and refuse a newer one;
// PostgreSQL servers starting together migrate once.
#include <sqlite3.h>

#include <thread>

#include "server_fixture.h"

namespace WordRaceServerTest {
namespace {

// Both stores are checked against this number, so it has to change together with their schema
// version.
constexpr int kCurrentVersion = 2;

class StoreSchema : public ServerFixture {};

// Changes the file through the SQLite C API, without a store that might migrate it first.
// sqlite3_exec runs several statements separated by semicolons, which the callers use. On success
// the error pointer stays null, and sqlite3_free accepts that.
void SqliteExec(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST_F(StoreSchema, OlderDatabasesAreMigratedAndNewerOnesRefused) {
    if (!store) {
        return;
    }
    EXPECT_EQ(store->SchemaVersion(), kCurrentVersion);
    store->CountEvent("k", 0, 2);
    // These two hide the difference between the databases: one changes the schema behind the
    // store's back, the other opens a store on the same data again.
    std::function<void(const std::string&)> exec;
    std::function<std::unique_ptr<WordRaceServer::Store>()> reopen;
    if (UsesPostgres()) {
        // A separate database, which the first store opened on it brings to the current version;
        // the statements below then take it back to version 1.
        const std::string address = TestPostgres::Get().NewDatabase();
        store = std::make_unique<WordRaceServer::PostgresStore>(address);
        store->AddClient({"old-client", "secret-of-the-old-client", "wordrace", "linux"});
        exec = [address](const std::string& sql) { WordRaceServer::PgConnection(address).Exec(sql); };
        reopen = [address] { return std::make_unique<WordRaceServer::PostgresStore>(address); };
        // Back to how version 1 left it.
        exec("DROP TABLE rate_counters; UPDATE schema_version SET version = 1");
    } else {
        const auto file = dir / "social.db";
        store->AddClient({"old-client", "secret-of-the-old-client", "wordrace", "linux"});
        exec = [file](const std::string& sql) { SqliteExec(file, sql); };
        reopen = [file] { return std::make_unique<WordRaceServer::SqliteStore>(file.string()); };
        // A file from before versions were counted: version 0, without the newer tables.
        store.reset();
        exec("DROP TABLE rate_counters; PRAGMA user_version = 0");
    }
    // The new store is built before the assignment releases the old one. On PostgreSQL the old
    // store is therefore still open during the migration, while on SQLite it was closed before the
    // file was changed.
    store = reopen();
    EXPECT_EQ(store->SchemaVersion(), kCurrentVersion);
    EXPECT_TRUE(store->FindClient("old-client").has_value()) << "rows survive the migration";
    // The counter table was dropped and is made again by the migration, so counting starts from 1.
    EXPECT_EQ(store->CountEvent("k", 0, 1), 1);

    store.reset();
    exec(UsesPostgres() ? "UPDATE schema_version SET version = 99" : "PRAGMA user_version = 99");
    // An exception of another type is not caught here and fails the test. The message is checked
    // too, because a StoreError could also report a different problem.
    try {
        reopen();
        ADD_FAILURE() << "a newer schema was opened";
    } catch (const WordRaceServer::StoreError& error) {
        EXPECT_NE(std::string(error.what()).find("newer"), std::string::npos) << error.what();
    }

    if (UsesPostgres()) {
        // Servers starting together on a new database take turns: one migrates, the others find it done.
        const std::string address = TestPostgres::Get().NewDatabase();
        std::vector<std::thread> starting;
        // An exception that left a thread function would end the whole program, so each thread
        // catches its own and counts it here.
        std::atomic<int> failures{0};
        for (int i = 0; i < 4; ++i) {
            starting.emplace_back([&] {
                try {
                    WordRaceServer::PostgresStore opened(address);
                } catch (const std::exception&) {
                    ++failures;
                }
            });
        }
        for (auto& t : starting) {
            t.join();
        }
        EXPECT_EQ(failures, 0);
        WordRaceServer::PostgresStore opened(address);
        EXPECT_EQ(opened.SchemaVersion(), kCurrentVersion);
        EXPECT_GT(opened.ListCountries(1000).size(), 200u) << "seeded once, completely";
    }
}

}  // namespace
}  // namespace WordRaceServerTest
