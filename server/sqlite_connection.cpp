/*
 * Wraps the SQLite C interface so that error codes become exceptions and destructors release what
 * was taken. A connection keeps one prepared handle per SQL text and lends it out as a Statement,
 * which is bound, stepped, read, and reset when it leaves scope. A Transaction groups such
 * statements and rolls back unless Commit was reached. Commits can report the log's length through
 * a hook, and Checkpoint copies the log when asked.
 */
#include "server/sqlite_connection.h"

namespace WordRaceServer {

namespace {

[[noreturn]] void Fail(sqlite3* db, int rc, std::string_view what) {
    std::string message(what);
    message += ": ";
    message += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // Extended codes carry the primary code in their low byte: SQLITE_CONSTRAINT_UNIQUE is 2067,
    // and 2067 & 0xff is 19, which is SQLITE_CONSTRAINT.
    if ((rc & 0xff) == SQLITE_CONSTRAINT) {
        throw StoreConflict(message);
    }
    throw StoreError(message);
}

}  // namespace

Statement::~Statement() {
    // The result is ignored because reset repeats the error of the last step, which Step has
    // already thrown.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

void Statement::Check(int rc) const {
    if (rc != SQLITE_OK) {
        Fail(sqlite3_db_handle(stmt), rc, "bind");
    }
}

Statement& Statement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(stmt, index, value));
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so temporaries may be bound. A default
    // string_view has null data and is bound as NULL, not as empty text.
    Check(sqlite3_bind_text(stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::BindNull(int index) {
    Check(sqlite3_bind_null(stmt, index));
    return *this;
}

Statement& Statement::BindOptional(int index, const std::optional<std::string>& value) {
    return value ? Bind(index, std::string_view(*value)) : BindNull(index);
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    Fail(sqlite3_db_handle(stmt), rc, "step");
}

void Statement::Run() {
    while (Step()) {
    }
}

std::int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(stmt, column);
}

std::string Statement::Text(int column) const {
    // The text is fetched before the byte count, so the count is that of the UTF-8 form. Using it
    // keeps embedded zero bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text) {
        return {};
    }
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(stmt, column) == SQLITE_NULL;
}

SqliteConnection::SqliteConnection(const std::string& path) {
    const int rc = sqlite3_open_v2(path.c_str(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still yield a handle. It holds the message, so it is read first and
        // closed after; no destructor runs when a constructor throws.
        std::string message =
            "cannot open database " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        db = nullptr;
        throw StoreError(message);
    }
    // Other connections (worker threads, the admin command) may hold the write lock for a moment.
    sqlite3_busy_timeout(db, 5000);
    Exec("PRAGMA foreign_keys = ON");
}

SqliteConnection::~SqliteConnection() {
    // Statements left unfinalized would make sqlite3_close refuse and leave the connection open.
    for (auto& [sql, stmt] : cache) {
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
}

Statement SqliteConnection::Prepare(std::string_view sql) {
    std::string key(sql);
    auto found = cache.find(key);
    if (found != cache.end()) {
        // Equal SQL gets the same handle, so two live Statements with the same text would disturb
        // each other.
        return Statement(found->second);
    }
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(db, key.c_str(), static_cast<int>(key.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        Fail(db, rc, "prepare");
    }
    cache.emplace(std::move(key), stmt);
    return Statement(stmt);
}

void SqliteConnection::Exec(const std::string& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        if ((rc & 0xff) == SQLITE_CONSTRAINT) {
            throw StoreConflict(message);
        }
        throw StoreError(message);
    }
}

std::int64_t SqliteConnection::LastInsertId() const {
    return sqlite3_last_insert_rowid(db);
}

int SqliteConnection::Changes() const {
    return sqlite3_changes(db);
}

void SqliteConnection::OnCommit(std::function<void(int)> hook) {
    onCommit = std::move(hook);
    sqlite3_wal_hook(db, onCommit ? &SqliteConnection::CommitHook : nullptr, this);
}

int SqliteConnection::CommitHook(void* self, sqlite3*, const char*, int pages) {
    static_cast<SqliteConnection*>(self)->onCommit(pages);
    return SQLITE_OK;
}

int SqliteConnection::Checkpoint() {
    int logPages = 0;
    int copied = 0;
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copied) != SQLITE_OK) {
        return -1;
    }
    // With 1200 pages in the log and 900 copied, this returns 300.
    return logPages - copied;
}

Transaction::Transaction(SqliteConnection& connection) : conn(connection) {
    // Takes the write lock now, while the busy timeout can wait for it, not at the first write.
    conn.Exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!done) {
        try {
            conn.Exec("ROLLBACK");
        } catch (const StoreError&) {
            // The transaction may already be gone (SQLite rolls back on some errors by itself).
        }
    }
}

void Transaction::Commit() {
    conn.Exec("COMMIT");
    // Set only once COMMIT has succeeded, so a failed one is still rolled back.
    done = true;
}

}  // namespace WordRaceServer
