#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace WordRaceServer {

// Any failure of the database; the service turns it into "system_error".
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A UNIQUE or similar constraint refused a write (a name or e-mail taken meanwhile, a duplicate request).
class StoreConflict : public StoreError {
public:
    using StoreError::StoreError;
};

// One prepared statement, reset on destruction so the cached handle can be reused at once.
class Statement {
public:
    explicit Statement(sqlite3_stmt* statement) : stmt(statement) {}
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // binding, 1-based like SQLite itself
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view value);
    Statement& BindNull(int index);
    Statement& Bind(int index, const std::string& value) { return Bind(index, std::string_view(value)); }
    Statement& Bind(int index, const char* value) { return Bind(index, std::string_view(value)); }
    Statement& BindOptional(int index, const std::optional<std::string>& value);

    // Runs one step: true while a row is available.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    void Check(int rc) const;
    sqlite3_stmt* stmt;
};

// One SQLite connection with its prepared statements; used by one thread at a time.
class SqliteConnection {
public:
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Prepares once per connection and hands out the cached handle.
    Statement Prepare(std::string_view sql);
    // Runs statements without parameters (schema, pragmas, transaction control).
    void Exec(const std::string& sql);
    std::int64_t LastInsertId() const;
    int Changes() const;

    // Calls `hook` with the write-ahead log's length in pages after each commit, in place of SQLite's
    // own checkpoint at 1,000 pages, which would run inside the committing call.
    void OnCommit(std::function<void(int)> hook);
    // Copies what the log holds into the database without waiting for readers or writers; returns the
    // log pages left uncopied, or -1 when it failed.
    int Checkpoint();

private:
    static int CommitHook(void* self, sqlite3* db, const char* name, int pages);

    sqlite3* db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> cache;
    std::function<void(int)> onCommit;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back when left by an exception.
class Transaction {
public:
    explicit Transaction(SqliteConnection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    SqliteConnection& conn;
    bool done = false;
};

}  // namespace WordRaceServer
