/*
 * Keeps typed key-value settings in one SQLite table, with a kind number beside each value. Open
 * creates the table and prepares five statements that later calls reuse; until it succeeds, and
 * again after Close, writes fail with a status and typed reads give the caller's default. Setters
 * go through Impl::Write and typed getters through Impl::Read, each binding the key, stepping once
 * and resetting the statement. One mutex serialises work on the connection and its statements.
 */
#include "engine/platform/stored_settings.h"

#include "engine/core/logger.h"

#include <sqlite3.h>

#include <mutex>

namespace Engine {

namespace {

// These numbers are stored in the kind column, so changing one would make existing rows read as
// another type or as absent.
enum class ValueKind : int { String = 0, Int = 1, Float = 2 };

struct StatementFree {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFree>;

// Resets a cached statement when the call using it ends, whatever the path out.
struct StatementUse {
    explicit StatementUse(sqlite3_stmt* s) : statement(s) {}
    ~StatementUse() {
        // The reset ends the statement's hold on the database and lets it run again. Bindings
        // survive a reset, so they are cleared separately, or the last key and value would stay in
        // the cached statement.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    sqlite3_stmt* statement;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The length is passed in bytes, so the view needs no terminator, and SQLITE_TRANSIENT makes
    // SQLite copy the text before the call returns.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

// The connection and the statements prepared on it. The mutex is not recursive: the helpers Error,
// CloseLocked, Prepare, Exec, Fail, NotOpen and Step do not lock and expect the caller to hold it,
// while Write and Read lock it themselves and must not be called with it held.
struct StoredSettings::Impl {
    mutable std::mutex mutex;
    sqlite3* db = nullptr;
    std::filesystem::path path;
    Statement upsert;
    Statement select;
    Statement remove;
    Statement removeAll;
    Statement keys;

    std::string Error() const { return db ? sqlite3_errmsg(db) : "stored settings are not open"; }

    void CloseLocked() {
        // Statements go first, because sqlite3_close refuses to close a connection that still has
        // unfinalized ones. Repeating the whole call is harmless, as the pointers are null by
        // then.
        upsert.reset();
        select.reset();
        remove.reset();
        removeAll.reset();
        keys.reset();
        if (db)
            sqlite3_close(db);
        db = nullptr;
    }

    bool Prepare(const char* sql, Statement& out) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            return false;
        }
        out.reset(statement);
        return true;
    }

    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    PlatformStatus Fail(std::string what) const {
        std::string message = "Stored settings: " + what + ": " + Error();
        Logger::Error(message);
        return PlatformStatus::Fail(std::move(message));
    }

    PlatformStatus NotOpen(std::string_view what) const {
        std::string message = "Stored settings: cannot " + std::string(what) + ", the database is not open";
        Logger::Error(message);
        return PlatformStatus::Fail(std::move(message));
    }

    // Runs one write statement to completion; autocommit makes it its own durable transaction.
    PlatformStatus Step(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
        const int rc = sqlite3_step(statement);
        // The statements run here return no rows, so success is SQLITE_DONE. Fail reads the error
        // text now, before the caller's StatementUse resets the statement.
        if (rc != SQLITE_DONE)
            return Fail(std::string(what) + " \"" + std::string(key) + "\"");
        return PlatformStatus::Ok();
    }

    template <class Bind>
    PlatformStatus Write(std::string_view key, ValueKind kind, Bind bindValue) {
        std::lock_guard lock(mutex);
        if (!db)
            return NotOpen("write \"" + std::string(key) + "\"");
        // Declared after the lock, so it is destroyed first and the statement is reset while the
        // mutex is still held.
        StatementUse use(upsert.get());
        BindText(use.statement, 1, key);
        sqlite3_bind_int(use.statement, 2, static_cast<int>(kind));
        bindValue(use.statement, 3);
        return Step(use.statement, "could not write", key);
    }

    // Calls `read` with the row's value column when the key holds a value of `kind`.
    template <class Reader>
    bool Read(std::string_view key, ValueKind kind, Reader read) const {
        std::lock_guard lock(mutex);
        if (!db)
            return false;
        StatementUse use(select.get());
        BindText(use.statement, 1, key);
        const int rc = sqlite3_step(use.statement);
        if (rc == SQLITE_ROW) {
            // A value of another kind counts as absent and is not converted: after
            // SetInt("volume", 3), GetFloat("volume", 0.5f) returns 0.5.
            if (sqlite3_column_int(use.statement, 0) != static_cast<int>(kind))
                return false;
            read(use.statement, 1);
            return true;
        }
        if (rc != SQLITE_DONE)
            Logger::Error("Stored settings: could not read \"" + std::string(key) + "\": " + Error());
        return false;
    }
};

StoredSettings::StoredSettings() : impl_(std::make_unique<Impl>()) {}

StoredSettings::~StoredSettings() {
    Close();
}

StoredSettings& StoredSettings::Default() {
    static StoredSettings instance;
    return instance;
}

PlatformStatus StoredSettings::Open(const std::filesystem::path& databaseFile) {
    std::lock_guard lock(impl_->mutex);
    // Opening again replaces the earlier connection, so its statements and handle are released
    // first.
    impl_->CloseLocked();
    impl_->path = databaseFile;
    const int rc = sqlite3_open_v2(databaseFile.c_str(), &impl_->db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails. It supplies the error
        // text here and still has to be closed afterwards.
        PlatformStatus status = impl_->Fail("could not open " + databaseFile.string());
        impl_->CloseLocked();
        return status;
    }
    // Waits up to 2000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(impl_->db, 2000);
    // WAL with FULL sync: each commit is on disk before the call returns. secure_delete zeroes
    // the space of removed values, so a deleted value is not left behind in free pages.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "PRAGMA secure_delete=ON;"
        "CREATE TABLE IF NOT EXISTS settings("
        "  key TEXT PRIMARY KEY NOT NULL,"
        "  kind INTEGER NOT NULL,"
        "  value) WITHOUT ROWID;";
    // The order matters: preparing a statement looks up its table, so the setup must have created
    // it. The chain stops at the first failure, which keeps that step's error text for the status.
    if (!impl_->Exec(setup) ||
        !impl_->Prepare("INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                        impl_->upsert) ||
        !impl_->Prepare("SELECT kind, value FROM settings WHERE key = ?1", impl_->select) ||
        !impl_->Prepare("DELETE FROM settings WHERE key = ?1", impl_->remove) ||
        !impl_->Prepare("DELETE FROM settings", impl_->removeAll) ||
        !impl_->Prepare("SELECT key FROM settings ORDER BY key", impl_->keys)) {
        PlatformStatus status = impl_->Fail("could not prepare " + databaseFile.string());
        impl_->CloseLocked();
        return status;
    }
    return PlatformStatus::Ok();
}

void StoredSettings::Close() {
    std::lock_guard lock(impl_->mutex);
    impl_->CloseLocked();
}

bool StoredSettings::IsOpen() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->db != nullptr;
}

const std::filesystem::path& StoredSettings::Path() const {
    return impl_->path;
}

PlatformStatus StoredSettings::SetString(std::string_view key, std::string_view value) {
    return impl_->Write(key, ValueKind::String, [&](sqlite3_stmt* s, int i) { BindText(s, i, value); });
}

PlatformStatus StoredSettings::SetInt(std::string_view key, int value) {
    return impl_->Write(key, ValueKind::Int, [&](sqlite3_stmt* s, int i) { sqlite3_bind_int(s, i, value); });
}

PlatformStatus StoredSettings::SetFloat(std::string_view key, float value) {
    return impl_->Write(key, ValueKind::Float, [&](sqlite3_stmt* s, int i) {
        sqlite3_bind_double(s, i, static_cast<double>(value));
    });
}

PlatformStatus StoredSettings::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->db)
        return impl_->NotOpen("delete \"" + std::string(key) + "\"");
    StatementUse use(impl_->remove.get());
    // Deleting a key that is not there removes no rows but still completes, so it reports success.
    BindText(use.statement, 1, key);
    return impl_->Step(use.statement, "could not delete", key);
}

PlatformStatus StoredSettings::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->db)
        return impl_->NotOpen("delete all keys");
    StatementUse use(impl_->removeAll.get());
    return impl_->Step(use.statement, "could not delete", "all keys");
}

PlatformStatus StoredSettings::Save() {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->db)
        return impl_->NotOpen("save");
    // Each write was already committed by its own call, so there is nothing left to flush; the
    // status just tells whether the database is open.
    return PlatformStatus::Ok();
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string result(defaultValue);
    impl_->Read(key, ValueKind::String, [&](sqlite3_stmt* s, int i) {
        // The text is fetched before its size, so the byte count refers to the UTF-8 form. Using
        // the count keeps embedded zero bytes, and a null column becomes an empty string instead
        // of the default.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        const int size = sqlite3_column_bytes(s, i);
        result.assign(text ? text : "", static_cast<std::size_t>(size));
    });
    return result;
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) const {
    int result = defaultValue;
    impl_->Read(key, ValueKind::Int, [&](sqlite3_stmt* s, int i) { result = sqlite3_column_int(s, i); });
    return result;
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) const {
    float result = defaultValue;
    impl_->Read(key, ValueKind::Float,
                [&](sqlite3_stmt* s, int i) { result = static_cast<float>(sqlite3_column_double(s, i)); });
    return result;
}

bool StoredSettings::HasKey(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->db)
        return false;
    StatementUse use(impl_->select.get());
    BindText(use.statement, 1, key);
    // Ignores the kind, so this can be true for a key whose typed getter still returns the
    // default.
    return sqlite3_step(use.statement) == SQLITE_ROW;
}

std::vector<std::string> StoredSettings::Keys(std::string_view prefix) const {
    std::vector<std::string> result;
    std::lock_guard lock(impl_->mutex);
    if (!impl_->db)
        return result;
    StatementUse use(impl_->keys.get());
    while (sqlite3_step(use.statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(use.statement, 0));
        std::string key(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(use.statement, 0)));
        // The prefix is matched byte for byte: "audio." accepts "audio.volume" but not "audio",
        // and an empty prefix accepts every key. The query's ordering carries over to the result.
        if (key.compare(0, prefix.size(), prefix) == 0)
            result.push_back(std::move(key));
    }
    return result;
}

}  // namespace Engine
