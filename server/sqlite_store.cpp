/*
 * Keeps the service's persistent state in one SQLite file, reached through a pool of connections.
 * A method leases a connection, prepares cached statements on it, copies the rows into records and
 * gives the connection back. Apart from the country seeding at start-up, writes hold writeMutex,
 * so threads of this process queue there and only other processes compete for SQLite's own lock.
 * Changes that touch several tables run in a Transaction, and an exception on the way undoes all
 * of them. Reads take no write lock, which write-ahead logging allows while a write is running.
 */
#include "server/sqlite_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "server/store_keys.h"

namespace WordRaceServer {

namespace {

// Columns of a user with the level and balance of one game (bound as the first parameter, ?1).
constexpr const char* kUserSelect =
    "SELECT u.id, u.user_name, COALESCE(u.email, ''), u.password_hash, u.first_name, u.last_name, "
    "u.birthday, "
    "u.gender, u.country_code, u.email_is_verified, u.is_suspended, u.profile_likes, u.feed_likes, "
    "u.created_at, "
    "u.last_seen, COALESCE(g.level, 0), COALESCE(g.balance, 0) "
    "FROM users u LEFT JOIN game_status g ON g.user_id = u.id AND g.game_code = ?1 ";

// Reads by position, so the offsets must follow the column order of kUserSelect exactly; a column
// added there needs its place here. `at` is the index of u.id in the row: 0 for plain user
// queries, 2 where a query puts two columns of its own in front.
UserRecord ReadUser(const Statement& s, int at) {
    UserRecord u;
    u.id = s.Int(at + 0);
    u.userName = s.Text(at + 1);
    u.email = s.Text(at + 2);
    u.passwordHash = s.Text(at + 3);
    u.firstName = s.Text(at + 4);
    u.lastName = s.Text(at + 5);
    u.birthday = s.Text(at + 6);
    u.gender = s.Text(at + 7);
    u.countryCode = s.Text(at + 8);
    u.emailIsVerified = s.Int(at + 9) != 0;
    u.isSuspended = s.Int(at + 10) != 0;
    u.profileLikes = s.Int(at + 11);
    u.feedLikes = s.Int(at + 12);
    u.createdAt = s.Int(at + 13);
    u.lastSeen = s.Int(at + 14);
    u.level = s.Int(at + 15);
    u.balance = s.Int(at + 16);
    return u;
}

// Accounts without an e-mail get NULL as their key. The UNIQUE constraint on email_key lets any
// number of NULLs coexist, while a shared empty text would let only one such account exist.
std::optional<std::string> EmailKeyOrNull(const std::string& email) {
    if (email.empty()) {
        return std::nullopt;
    }
    return EmailKey(email);
}

// The database holds client secrets: create it, and keep it, readable by its owner only. SQLite gives
// its -wal and -shm files the permissions of the main file.
void PrepareFile(const std::string& path) {
    // The 0600 mode applies only when open creates the file; the fchmod covers one that was
    // already there. This has to run before SQLite opens the path, since SQLite would otherwise
    // create the file with its own default permissions.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw StoreError("cannot create database file " + path);
    }
    ::fchmod(fd, 0600);
    ::close(fd);
}

// Versioned schema: entry i brings a database from version i to i + 1 (kept in PRAGMA user_version).
// Version 1 is written with IF NOT EXISTS, so files made before versions were counted take it as is.
// Entries are never edited once released; a change is a new entry.
constexpr const char* kMigrations[] = {
    R"SQL(
CREATE TABLE IF NOT EXISTS clients (
    client_id TEXT PRIMARY KEY,
    secret TEXT NOT NULL,
    game_code TEXT NOT NULL,
    os TEXT NOT NULL DEFAULT '',
    created_at INTEGER NOT NULL DEFAULT (unixepoch()));
CREATE TABLE IF NOT EXISTS scoreboards (
    id INTEGER PRIMARY KEY,
    code TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    game_code TEXT NOT NULL DEFAULT '',
    begins_on TEXT NOT NULL DEFAULT '',
    ends_on TEXT NOT NULL DEFAULT '',
    score_description TEXT NOT NULL DEFAULT '',
    created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY,
    user_name TEXT NOT NULL UNIQUE,
    email TEXT,
    email_key TEXT UNIQUE,
    password_hash TEXT NOT NULL DEFAULT '',
    first_name TEXT NOT NULL DEFAULT '',
    last_name TEXT NOT NULL DEFAULT '',
    birthday TEXT NOT NULL DEFAULT '',
    gender TEXT NOT NULL DEFAULT '',
    country_code TEXT NOT NULL DEFAULT '',
    email_is_verified INTEGER NOT NULL DEFAULT 0,
    is_suspended INTEGER NOT NULL DEFAULT 0,
    profile_likes INTEGER NOT NULL DEFAULT 0,
    feed_likes INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL,
    last_seen INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS devices (
    device_id TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id));
CREATE TABLE IF NOT EXISTS tokens (
    token_hash TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id),
    client_id TEXT NOT NULL,
    expires_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tokens_user ON tokens(user_id);
CREATE TABLE IF NOT EXISTS codes (
    user_id INTEGER NOT NULL REFERENCES users(id),
    kind INTEGER NOT NULL,
    code_hash TEXT NOT NULL,
    expires_at INTEGER NOT NULL,
    attempts INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (user_id, kind));
CREATE TABLE IF NOT EXISTS friend_requests (
    id INTEGER PRIMARY KEY,
    from_id INTEGER NOT NULL REFERENCES users(id),
    to_id INTEGER NOT NULL REFERENCES users(id),
    is_ignored INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL,
    UNIQUE (from_id, to_id));
CREATE INDEX IF NOT EXISTS friend_requests_to ON friend_requests(to_id);
CREATE TABLE IF NOT EXISTS friends (
    user_id INTEGER NOT NULL REFERENCES users(id),
    friend_id INTEGER NOT NULL REFERENCES users(id),
    created_at INTEGER NOT NULL,
    PRIMARY KEY (user_id, friend_id));
CREATE TABLE IF NOT EXISTS notifications (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id),
    from_id INTEGER NOT NULL REFERENCES users(id),
    type INTEGER NOT NULL,
    is_seen INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS notifications_user ON notifications(user_id);
CREATE TABLE IF NOT EXISTS score_posts (
    id INTEGER PRIMARY KEY,
    board_id INTEGER NOT NULL REFERENCES scoreboards(id),
    user_id INTEGER NOT NULL REFERENCES users(id),
    score INTEGER NOT NULL,
    os TEXT NOT NULL DEFAULT '',
    posted_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS score_posts_board ON score_posts(board_id);
CREATE TABLE IF NOT EXISTS score_best (
    board_id INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    period_start INTEGER NOT NULL,
    user_id INTEGER NOT NULL,
    score INTEGER NOT NULL,
    achieved_at INTEGER NOT NULL,
    os TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (board_id, kind, period_start, user_id));
CREATE INDEX IF NOT EXISTS score_best_rank
    ON score_best(board_id, kind, period_start, score DESC, achieved_at, user_id);
CREATE TABLE IF NOT EXISTS game_status (
    user_id INTEGER NOT NULL REFERENCES users(id),
    game_code TEXT NOT NULL,
    level INTEGER NOT NULL DEFAULT 0,
    balance INTEGER NOT NULL DEFAULT 0,
    data TEXT,
    updated_at INTEGER NOT NULL,
    PRIMARY KEY (user_id, game_code));
CREATE TABLE IF NOT EXISTS countries (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    iso2 TEXT NOT NULL UNIQUE,
    iso3 TEXT NOT NULL);
)SQL",
    // Abuse counters in fixed windows, shared by every server process on the file.
    R"SQL(
CREATE TABLE rate_counters (
    key TEXT NOT NULL,
    window_start INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (key, window_start));
CREATE INDEX rate_counters_window ON rate_counters(window_start);
)SQL",
};
// The version of an up-to-date file: two entries make it 2. A third entry would make it 3, and a
// file at version 2 would then run only that one.
constexpr int kSchemaVersion = static_cast<int>(std::size(kMigrations));

// Friends-of filter (?5) and country filter (?6), shared by the list and the rank.
constexpr const char* kScoreFilter =
    "AND (?5 IS NULL OR b.user_id = ?5 OR b.user_id IN (SELECT friend_id FROM friends WHERE user_id = ?5)) "
    "AND (?6 IS NULL OR u.country_code = ?6) ";

// Binds the parameters of kScoreFilter. The numbers 5 and 6 are fixed in its text, so a query that
// includes it must keep them for the filter. NULL switches a condition off. With friendsOf set to
// 7, the rows of user 7 and of 7's friends pass.
void BindFilter(Statement& s, const ScoreFilter& filter) {
    if (filter.friendsOf) {
        s.Bind(5, *filter.friendsOf);
    } else {
        s.BindNull(5);
    }
    s.BindOptional(6, filter.countryCode);
}

}  // namespace

// SQLite's own default for when the log is copied into the database.
constexpr int kCheckpointPages = 1000;

SqliteStore::SqliteStore(std::string file) : path(std::move(file)) {
    // The order matters: the file gets its permissions before any connection opens it, and the
    // checkpointer exists before the first Acquire, whose commit hook calls it.
    PrepareFile(path);
    checkpointer = std::make_unique<SqliteCheckpointer>(path, kCheckpointPages);
    auto conn = Acquire();
    // The journal mode is recorded in the file, so connections opened later find it set. The
    // synchronous setting belongs to one connection, which is why Acquire repeats it for each new
    // one.
    conn->Exec("PRAGMA journal_mode = WAL");
    conn->Exec("PRAGMA synchronous = NORMAL");
    Migrate();
    SeedCountries();
}

void SqliteStore::Migrate() {
    std::lock_guard lock(writeMutex);
    auto conn = Acquire();
    // The version is read inside the transaction. A second server starting on the same file waits
    // at BEGIN IMMEDIATE, then reads the number the first one wrote and has nothing left to run.
    Transaction tx(*conn);
    auto version = conn->Prepare("PRAGMA user_version");
    version.Step();
    const auto found = static_cast<int>(version.Int(0));
    // A file written by a newer server is refused before anything is changed, since this code does
    // not know its tables.
    if (found > kSchemaVersion) {
        throw StoreError("the database has schema version " + std::to_string(found) +
                         ", newer than this server's " + std::to_string(kSchemaVersion));
    }
    // A new file is at version 0 and runs entries 0 and 1; a file at version 1 runs only entry 1;
    // a file at version 2 runs none.
    for (int v = found; v < kSchemaVersion; ++v) {
        conn->Exec(kMigrations[v]);
    }
    // The version is part of the transaction too, so when a migration fails both the tables and
    // the number stay as they were.
    conn->Exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    tx.Commit();
}

int SqliteStore::SchemaVersion() {
    auto conn = Acquire();
    auto version = conn->Prepare("PRAGMA user_version");
    version.Step();
    return static_cast<int>(version.Int(0));
}

std::int64_t SqliteStore::CountEvent(const std::string& key, std::int64_t windowStart, std::int64_t amount) {
    // An amount of 0 only asks for the count. It takes no write lock and creates no row, and an
    // unknown key or window reads as 0.
    if (amount == 0) {
        auto conn = Acquire();
        auto s = conn->Prepare("SELECT count FROM rate_counters WHERE key = ? AND window_start = ?");
        s.Bind(1, key).Bind(2, windowStart);
        return s.Step() ? s.Int(0) : 0;
    }
    std::lock_guard lock(writeMutex);
    auto conn = Acquire();
    // Adding and reading back are one statement, so two processes counting the same key cannot
    // both see the same total. With 3 stored, an amount of 2 stores and returns 5. A new window
    // has a row of its own and starts from the amount.
    auto s = conn->Prepare(
        "INSERT INTO rate_counters (key, window_start, count) VALUES (?, ?, ?) "
        "ON CONFLICT(key, window_start) DO UPDATE SET count = count + excluded.count RETURNING count");
    s.Bind(1, key).Bind(2, windowStart).Bind(3, amount);
    s.Step();
    const std::int64_t count = s.Int(0);
    // The statement commits when it finishes. Stepping to the end makes a failure there throw,
    // while the reset in the destructor would drop it.
    while (s.Step()) {
    }
    return count;
}

// One write statement: under the write lock, on a leased connection, prepared, its values bound in
// order (1, 2, ...), run to completion.
template <class... Values>
void SqliteStore::Execute(std::string_view sql, const Values&... values) {
    // Execute takes the write lock itself, so it is for single statements; methods that already
    // hold the lock prepare and run theirs directly. Values must fit a Bind overload, and there is
    // none for optionals, so statements that may store NULL are bound by hand.
    std::lock_guard lock(writeMutex);
    auto conn = Acquire();
    auto s = conn->Prepare(sql);
    int index = 0;
    (s.Bind(++index, values), ...);
    s.Run();
}

void SqliteStore::DropEventsBefore(std::int64_t windowStart) {
    // The comparison is strict: the window that starts exactly at windowStart keeps its counters.
    Execute("DELETE FROM rate_counters WHERE window_start < ?", windowStart);
}

SqliteStore::~SqliteStore() = default;

// Callers declare the lease before the statements and the transaction that use it. Destruction
// runs in reverse, so statements are reset and an open transaction is rolled back before the lease
// goes.
SqliteStore::Lease SqliteStore::Acquire() {
    {
        std::lock_guard lock(poolMutex);
        if (!idle.empty()) {
            // The connection returned last is taken first, as its statement cache and page cache
            // are the most recently used.
            auto conn = std::move(idle.back());
            idle.pop_back();
            return Lease(*this, std::move(conn));
        }
    }
    // The pool lock is already released here, so opening a file does not hold up other threads.
    // There is no upper limit: the pool grows to the largest number of leases held at one time.
    auto conn = std::make_unique<SqliteConnection>(path);
    conn->Exec("PRAGMA synchronous = NORMAL");
    // The hook runs inside the committing call. Committed only compares the length, sets a flag
    // and wakes the other thread, so the commit does not wait for the copy.
    conn->OnCommit([this](int logPages) { checkpointer->Committed(logPages); });
    return Lease(*this, std::move(conn));
}

void SqliteStore::Release(std::unique_ptr<SqliteConnection> connection) {
    // A null pointer has nothing to give back; pushing it would later hand out a lease without a
    // connection.
    if (!connection) {
        return;
    }
    std::lock_guard lock(poolMutex);
    idle.push_back(std::move(connection));
}

void SqliteStore::SeedCountries() {
    auto conn = Acquire();
    auto count = conn->Prepare("SELECT COUNT(*) FROM countries");
    count.Step();
    // Seeding happens only into an empty table, so rows edited or removed later are not restored
    // at the next start as long as one is left.
    if (count.Int(0) > 0) {
        return;
    }
    // One transaction makes the seeding all or nothing. A partly filled table would pass the count
    // test above at the next start and stay incomplete; it also spares a commit for each row.
    Transaction tx(*conn);
    for (const auto& country : IsoCountries()) {
        auto insert =
            conn->Prepare("INSERT OR IGNORE INTO countries (id, name, iso2, iso3) VALUES (?, ?, ?, ?)");
        insert.Bind(1, country.id).Bind(2, country.name).Bind(3, country.iso2).Bind(4, country.iso3);
        insert.Run();
    }
    tx.Commit();
}

// --- clients and scoreboards

void SqliteStore::AddClient(const ClientRecord& client) {
    // client_id is the primary key, so adding one that exists throws StoreConflict and leaves the
    // stored secret alone.
    Execute("INSERT INTO clients (client_id, secret, game_code, os) VALUES (?, ?, ?, ?)", client.clientId,
            client.secret, client.gameCode, client.os);
}

std::optional<ClientRecord> SqliteStore::FindClient(const std::string& clientId) {
    auto conn = Acquire();
    auto s = conn->Prepare("SELECT client_id, secret, game_code, os FROM clients WHERE client_id = ?");
    s.Bind(1, clientId);
    if (!s.Step()) {
        return std::nullopt;
    }
    // The braces fill the record's fields by position, so the SELECT list has to keep the field
    // order. ListClients relies on the same order.
    return ClientRecord{s.Text(0), s.Text(1), s.Text(2), s.Text(3)};
}

std::vector<ClientRecord> SqliteStore::ListClients() {
    auto conn = Acquire();
    auto s = conn->Prepare("SELECT client_id, secret, game_code, os FROM clients ORDER BY client_id");
    std::vector<ClientRecord> result;
    while (s.Step()) {
        result.push_back({s.Text(0), s.Text(1), s.Text(2), s.Text(3)});
    }
    return result;
}

void SqliteStore::AddScoreboard(const ScoreboardRecord& board) {
    std::lock_guard lock(writeMutex);
    auto conn = Acquire();
    auto s = conn->Prepare(
        "INSERT INTO scoreboards (code, name, game_code, begins_on, ends_on, score_description, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    // The id is left for SQLite to assign. A code already in use breaks the UNIQUE constraint and
    // comes out of Run as StoreConflict.
    s.Bind(1, board.code).Bind(2, board.name).Bind(3, board.gameCode).Bind(4, board.beginsOn);
    s.Bind(5, board.endsOn).Bind(6, board.scoreDescription).Bind(7, board.createdAt);
    s.Run();
}

namespace {

constexpr const char* kBoardSelect =
    "SELECT id, code, name, game_code, begins_on, ends_on, score_description, created_at FROM scoreboards ";

// The positions must match kBoardSelect, which the single lookup and the list share.
ScoreboardRecord ReadBoard(const Statement& s) {
    return {s.Int(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4), s.Text(5), s.Text(6), s.Int(7)};
}

}  // namespace

std::optional<ScoreboardRecord> SqliteStore::FindScoreboard(const std::string& code) {
    auto conn = Acquire();
    auto s = conn->Prepare(std::string(kBoardSelect) + "WHERE code = ?");
    s.Bind(1, code);
    if (!s.Step()) {
        return std::nullopt;
    }
    return ReadBoard(s);
}

std::vector<ScoreboardRecord> SqliteStore::ListScoreboards(const std::optional<std::string>& gameCode,
                                                           bool byCreation) {
    auto conn = Acquire();
    // Without a game code ?1 is NULL and all boards are listed; with one, the boards of that game
    // and those tied to no game. The two orders make two SQL texts and so two cached statements;
    // the id settles ties, which keeps the order stable.
    auto s =
        conn->Prepare(std::string(kBoardSelect) + "WHERE ?1 IS NULL OR game_code = '' OR game_code = ?1 " +
                      (byCreation ? "ORDER BY created_at, id" : "ORDER BY name COLLATE NOCASE, id"));
    s.BindOptional(1, gameCode);
    std::vector<ScoreboardRecord> result;
    while (s.Step()) {
        result.push_back(ReadBoard(s));
    }
    return result;
}

// --- users

std::optional<UserRecord> SqliteStore::FindUserWhere(const char* where, const std::string& key) {
    auto conn = Acquire();
    // `where` becomes part of the SQL, so it must be fixed text from this file, while the value to
    // look for goes in as ?2. It may begin with a JOIN, as FindDeviceUser shows, because it
    // follows the FROM clause directly.
    auto s = conn->Prepare(std::string(kUserSelect) + where);
    // No game is meant here. The default view is bound as NULL, the join on game_code then matches
    // nothing, and COALESCE turns level and balance into 0.
    s.Bind(1, std::string_view()).Bind(2, key);
    if (!s.Step()) {
        return std::nullopt;
    }
    return ReadUser(s, 0);
}

std::optional<UserRecord> SqliteStore::FindUserForGame(SqliteConnection& conn, std::int64_t id,
                                                       const std::string& gameCode) {
    // Works on the caller's connection, so a list method can look up many users without leasing
    // another for each. Its statement is reset on return, which lets the caller use it again at
    // once for the next user.
    auto s = conn.Prepare(std::string(kUserSelect) + "WHERE u.id = ?2");
    s.Bind(1, gameCode).Bind(2, id);
    if (!s.Step()) {
        return std::nullopt;
    }
    return ReadUser(s, 0);
}

std::optional<UserRecord> SqliteStore::FindUser(std::int64_t id) {
    auto conn = Acquire();
    return FindUserForGame(*conn, id, "");
}

std::optional<UserRecord> SqliteStore::FindUserByEmail(const std::string& email) {
    // EmailKey also builds the stored email_key in CreateUser and UpdateUser. All three must use
    // the same function, or accounts would no longer be found by their address.
    return FindUserWhere("WHERE u.email_key = ?2", EmailKey(email));
}

std::optional<UserRecord> SqliteStore::FindUserByName(const std::string& userName) {
    return FindUserWhere("WHERE u.user_name = ?2", userName);
}

std::optional<UserRecord> SqliteStore::FindDeviceUser(const std::string& deviceId) {
    return FindUserWhere("JOIN devices d ON d.user_id = u.id WHERE d.device_id = ?2", deviceId);
}

std::int64_t SqliteStore::CreateUser(const UserRecord& user, const std::optional<std::string>& deviceId) {
    std::lock_guard lock(writeMutex);
    auto conn = Acquire();
    // The user and the device link are written together, so a failure at the link leaves no
    // account that its device cannot reach. A user name or e-mail key already taken throws
    // StoreConflict and rolls back.
    Transaction tx(*conn);
    auto s = conn->Prepare(
        "INSERT INTO users (user_name, email, email_key, password_hash, first_name, last_name, birthday, "
        "gender, "
        "country_code, email_is_verified, created_at, last_seen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?)");
    s.Bind(1, user.userName);
    s.BindOptional(2, user.email.empty() ? std::nullopt : std::optional<std::string>(user.email));
    s.BindOptional(3, EmailKeyOrNull(user.email));
    s.Bind(4, user.passwordHash).Bind(5, user.firstName).Bind(6, user.lastName).Bind(7, user.birthday);
    s.Bind(8, user.gender).Bind(9, user.countryCode).Bind(10, std::int64_t{user.emailIsVerified});
    s.Bind(11, user.createdAt).Bind(12, user.lastSeen);
    s.Run();
    // This must be read before the device insert, which adds a row of its own and would change the
    // last id.
    const std::int64_t id = conn->LastInsertId();
    if (deviceId) {
        // A device belongs to one user. If it was linked to another account, the link moves to the
        // new one; the old account itself stays.
        auto link = conn->Prepare(
            "INSERT INTO devices (device_id, user_id) VALUES (?, ?) "
            "ON CONFLICT(device_id) DO UPDATE SET user_id = excluded.user_id");
        link.Bind(1, *deviceId).Bind(2, id);
        link.Run();
    }
    tx.Commit();
    return id;
}

void SqliteStore::UpdateUser(const UserRecord& user) {
    std::lock_guard lock(writeMutex);
    auto conn = Acquire();
    // Replaces all the columns named here, so the record passed in must be complete, normally one
    // just loaded and then changed. Like counts, creation time and last_seen are not written. An
    // id that does not exist changes nothing and raises no error.
    auto s = conn->Prepare(
        "UPDATE users SET user_name = ?, email = ?, email_key = ?, password_hash = ?, first_name = ?, "
        "last_name = ?, birthday = ?, gender = ?, country_code = ?, email_is_verified = ?, is_suspended = ? "
        "WHERE id = ?");
    s.Bind(1, user.userName);
    s.BindOptional(2, user.email.empty() ? std::nullopt : std::optional<std::string>(user.email));
    s.BindOptional(3, EmailKeyOrNull(user.email));
    s.Bind(4, user.passwordHash).Bind(5, user.firstName).Bind(6, user.lastName).Bind(7, user.birthday);
    s.Bind(8, user.gender).Bind(9, user.countryCode).Bind(10, std::int64_t{user.emailIsVerified});
    s.Bind(11, std::int64_t{user.isSuspended}).Bind(12, user.id);
    s.Run();
}

void SqliteStore::TouchUser(std::int64_t userId, std::int64_t now) {
    // Only last_seen is touched, so this cannot overwrite a profile change made at the same moment
    // with older values.
    Execute("UPDATE users SET last_seen = ? WHERE id = ?", now, userId);
}

// --- tokens

void SqliteStore::AddToken(const std::string& tokenHash, const TokenRecord& token) {
    Execute("INSERT INTO tokens (token_hash, user_id, client_id, expires_at) VALUES (?, ?, ?, ?)", tokenHash,
            token.userId, token.clientId, token.expiresAt);
}

std::optional<TokenRecord> SqliteStore::FindToken(const std::string& tokenHash) {
    auto conn = Acquire();
    // Expired tokens are returned as well; comparing expires_at with the present time is left to
    // the caller.
    auto s = conn->Prepare("SELECT user_id, client_id, expires_at FROM tokens WHERE token_hash = ?");
    s.Bind(1, tokenHash);
    if (!s.Step()) {
        return std::nullopt;
    }
    return TokenRecord{s.Int(0), s.Text(1), s.Int(2)};
}

std::optional<SessionRecord> SqliteStore::FindSession(const std::string& tokenHash) {
    auto conn = Acquire();
    // The token's columns first, so ReadUser can use its fixed offsets after them; no game code (?1).
    auto s = conn->Prepare("SELECT t.client_id, t.expires_at, " + std::string(kUserSelect).substr(7) +
                           "JOIN tokens t ON t.user_id = u.id WHERE t.token_hash = ?2");
    s.Bind(1, std::string_view()).Bind(2, tokenHash);
    if (!s.Step()) {
        return std::nullopt;
    }
    // The session's own two columns are 0 and 1, and the user starts at 2. substr(7) above cuts
    // the seven characters of "SELECT " from kUserSelect so that its columns can follow them. The
    // token's user id is first set to 0 and then copied from the joined user.
    SessionRecord session{TokenRecord{0, s.Text(0), s.Int(1)}, ReadUser(s, 2)};
    session.token.userId = session.user.id;
    return session;
}

void SqliteStore::DeleteToken(const std::string& tokenHash) {
    Execute("DELETE FROM tokens WHERE token_hash = ?", tokenHash);
}

void SqliteStore::DeleteUserTokens(std::int64_t userId) {
    Execute("DELETE FROM tokens WHERE user_id = ?", userId);
}

void SqliteStore::DeleteExpiredTokens(std::int64_t userId, std::int64_t before) {
    // A token that expires exactly at `before` is kept; only earlier ones go.
    Execute("DELETE FROM tokens WHERE user_id = ? AND expires_at < ?", userId, before);
}

// --- codes

void SqliteStore::PutCode(std::int64_t userId, CodeKind kind, const CodeRecord& code) {
    // The primary key allows one code per user and kind. A new code therefore replaces the old
    // one, which stops matching at once, and the attempt count starts again at 0.
    Execute(
        "INSERT INTO codes (user_id, kind, code_hash, expires_at, attempts) VALUES (?, ?, ?, ?, 0) "
        "ON CONFLICT(user_id, kind) DO UPDATE SET code_hash = excluded.code_hash, "
        "expires_at = excluded.expires_at, attempts = 0",
        userId, static_cast<std::int64_t>(kind), code.codeHash, code.expiresAt);
}

std::optional<CodeRecord> SqliteStore::FindCode(std::int64_t userId, CodeKind kind) {
    auto conn = Acquire();
    auto s =
        conn->Prepare("SELECT code_hash, expires_at, attempts FROM codes WHERE user_id = ? AND kind = ?");
    s.Bind(1, userId).Bind(2, static_cast<std::int64_t>(kind));
    if (!s.Step()) {
        return std::nullopt;
    }
    return CodeRecord{s.Text(0), s.Int(1), static_cast<int>(s.Int(2))};
}

void SqliteStore::CountCodeAttempt(std::int64_t userId, CodeKind kind) {
    // The addition happens in the database, not on a value read earlier, so two simultaneous
    // attempts count as two.
    Execute("UPDATE codes SET attempts = attempts + 1 WHERE user_id = ? AND kind = ?", userId,
            static_cast<std::int64_t>(kind));
}

void SqliteStore::DeleteCode(std::int64_t userId, CodeKind kind) {
    Execute("DELETE FROM codes WHERE user_id = ? AND kind = ?", userId, static_cast<std::int64_t>(kind));
}

// --- friendships

std::optional<FriendRequestRecord> SqliteStore::FindRequest(std::int64_t fromId, std::int64_t toId) {
    auto conn = Acquire();
    // The direction matters: a request from 3 to 8 is not found when asking from 8 to 3. The
    // UNIQUE pair means there is at most one row.
    auto s = conn->Prepare(
        "SELECT id, from_id, to_id, is_ignored, created_at FROM friend_requests WHERE from_id = ? AND to_id "
        "= ?");
    s.Bind(1, fromId).Bind(2, toId);
    if (!s.Step()) {
        return std::nullopt;
    }
    return FriendRequestRecord{s.Int(0), s.Int(1), s.Int(2), s.Int(3) != 0, s.Int(4)};
}

bool SqliteStore::AreFriends(std::int64_t a, std::int64_t b) {
    auto conn = Acquire();
    // One direction is asked for, since a friendship is stored as a row for each side.
    auto s = conn->Prepare("SELECT 1 FROM friends WHERE user_id = ? AND friend_id = ?");
    s.Bind(1, a).Bind(2, b);
    return s.Step();
}

FriendRequestOutcome SqliteStore::SendRequest(std::int64_t fromId, std::int64_t toId, std::int64_t now) {
    std::lock_guard lock(writeMutex);
    auto conn = Acquire();
    // BEGIN IMMEDIATE takes the write lock before the checks, so another process cannot slip a crossing
    // request in between.
    Transaction tx(*conn);
    auto friends = conn->Prepare("SELECT 1 FROM friends WHERE user_id = ? AND friend_id = ?");
    friends.Bind(1, fromId).Bind(2, toId);
    // Friendship is checked before requests. Leaving here or at AlreadySent ends the transaction
    // with a rollback, which has nothing to undo.
    if (friends.Step()) {
        return FriendRequestOutcome::AlreadyFriends;
    }
    auto find = conn->Prepare(
        "SELECT id, from_id, to_id, is_ignored, created_at FROM friend_requests WHERE from_id = ? AND to_id "
        "= ?");
    find.Bind(1, fromId).Bind(2, toId);
    // An ignored request is found here too, so sending again neither revives it nor notifies the
    // receiver a second time.
    if (find.Step()) {
        return FriendRequestOutcome::AlreadySent;
    }
    // The same lookup the other way, as its own statement (a cached one cannot be bound twice).
    auto other = conn->Prepare(
        "SELECT id, from_id, to_id, is_ignored, created_at FROM friend_requests WHERE to_id = ? AND from_id "
        "= ?");
    other.Bind(1, fromId).Bind(2, toId);
    // Say player 1 has asked player 2, and now 2 asks 1. The call has fromId 2 and toId 1, this
    // query looks for to_id 2 and from_id 1, and finds the first request. It is accepted instead
    // of storing a second one, even if it had been ignored.
    if (other.Step()) {
        const FriendRequestRecord crossing{other.Int(0), other.Int(1), other.Int(2), other.Int(3) != 0,
                                           other.Int(4)};
        // The row was copied above because stepping on makes its columns unavailable. The loop
        // finishes the read before AcceptWithin deletes from the same table.
        while (other.Step()) {
        }
        AcceptWithin(*conn, crossing, now);
        tx.Commit();
        return FriendRequestOutcome::BecameFriends;
    }
    auto s = conn->Prepare("INSERT INTO friend_requests (from_id, to_id, created_at) VALUES (?, ?, ?)");
    s.Bind(1, fromId).Bind(2, toId).Bind(3, now);
    s.Run();
    // The notification goes to the receiver, with the sender as its origin. Request and
    // notification commit together, so neither exists without the other.
    auto n =
        conn->Prepare("INSERT INTO notifications (user_id, from_id, type, created_at) VALUES (?, ?, ?, ?)");
    n.Bind(1, toId).Bind(2, fromId).Bind(3, static_cast<std::int64_t>(NotificationType::FriendshipRequest));
    n.Bind(4, now);
    n.Run();
    tx.Commit();
    return FriendRequestOutcome::Sent;
}

void SqliteStore::AcceptRequest(const FriendRequestRecord& request, std::int64_t now) {
    std::lock_guard lock(writeMutex);
    auto conn = Acquire();
    Transaction tx(*conn);
    AcceptWithin(*conn, request, now);
    tx.Commit();
}

// The shared part of accepting, for AcceptRequest and a crossing SendRequest. It takes no lock and
// opens no transaction: the caller must already hold writeMutex and a Transaction on this same
// connection, and must commit afterwards.
void SqliteStore::AcceptWithin(SqliteConnection& conn, const FriendRequestRecord& request, std::int64_t now) {
    auto del = conn.Prepare("DELETE FROM friend_requests WHERE id = ?");
    del.Bind(1, request.id);
    del.Run();
    // The delete doubles as the check that the request is still open. Of two calls accepting the
    // same request, the later one deletes no row and throws, and its transaction rolls back, so
    // there is no second notification. Changes must be read before the next write replaces the
    // count.
    if (conn.Changes() == 0) {
        throw StoreConflict("friendship request no longer exists");
    }
    // A crossing request the other way is settled by the same friendship.
    auto cross = conn.Prepare("DELETE FROM friend_requests WHERE from_id = ? AND to_id = ?");
    cross.Bind(1, request.toId).Bind(2, request.fromId);
    cross.Run();
    // A request from 3 to 8 gives the rows (3, 8) and (8, 3), so each side's list needs only its
    // own user_id. A pair that is already there is left alone and keeps its created_at.
    for (const auto& [a, b] :
         {std::pair{request.fromId, request.toId}, std::pair{request.toId, request.fromId}}) {
        auto f =
            conn.Prepare("INSERT OR IGNORE INTO friends (user_id, friend_id, created_at) VALUES (?, ?, ?)");
        f.Bind(1, a).Bind(2, b).Bind(3, now);
        f.Run();
    }
    auto n =
        conn.Prepare("INSERT INTO notifications (user_id, from_id, type, created_at) VALUES (?, ?, ?, ?)");
    // Here the direction turns round: the player who asked is told, and the one who accepted is
    // the origin.
    n.Bind(1, request.fromId).Bind(2, request.toId);
    n.Bind(3, static_cast<std::int64_t>(NotificationType::FriendshipAccepted)).Bind(4, now);
    n.Run();
}

void SqliteStore::IgnoreRequest(std::int64_t requestId) {
    // Only the flag changes. The row keeps blocking a repeated request, and the sender is not
    // notified.
    Execute("UPDATE friend_requests SET is_ignored = 1 WHERE id = ?", requestId);
}

void SqliteStore::DeleteRequest(std::int64_t requestId) {
    Execute("DELETE FROM friend_requests WHERE id = ?", requestId);
}

void SqliteStore::RemoveFriendship(std::int64_t a, std::int64_t b) {
    // Both rows go in one statement, so no half of a friendship can remain. The numbered
    // parameters let each id be used twice while it is bound once.
    Execute(
        "DELETE FROM friends WHERE (user_id = ?1 AND friend_id = ?2) OR (user_id = ?2 AND friend_id = ?1)", a,
        b);
}

std::vector<FriendRequestRow> SqliteStore::ListRequests(std::int64_t userId, bool fromMe, bool ignored,
                                                        bool byName, const std::string& gameCode) {
    auto conn = Acquire();
    std::vector<FriendRequestRecord> requests;
    {
        // The rows are collected first and the statement is closed at the end of this block. The
        // user lookups that follow then run with no list query open on the connection.
        auto s =
            conn->Prepare(fromMe ? "SELECT id, from_id, to_id, is_ignored, created_at FROM friend_requests "
                                   "WHERE from_id = ? AND is_ignored = ? ORDER BY created_at DESC, id DESC"
                                 : "SELECT id, from_id, to_id, is_ignored, created_at FROM friend_requests "
                                   "WHERE to_id = ? AND is_ignored = ? ORDER BY created_at DESC, id DESC");
        s.Bind(1, userId).Bind(2, std::int64_t{ignored});
        while (s.Step()) {
            requests.push_back({s.Int(0), s.Int(1), s.Int(2), s.Int(3) != 0, s.Int(4)});
        }
    }
    std::vector<FriendRequestRow> rows;
    for (const auto& r : requests) {
        auto from = FindUserForGame(*conn, r.fromId, gameCode);
        auto to = FindUserForGame(*conn, r.toId, gameCode);
        // A request is listed only if both players were found, so callers can rely on both records
        // being filled.
        if (from && to) {
            rows.push_back({r, std::move(*from), std::move(*to)});
        }
    }
    // The query's order, newest first, stands unless names are asked for. The names are known only
    // after the lookups above, so that sort is done here and not in SQL.
    if (byName) {
        SortRequestsByOtherName(rows, fromMe);
    }
    return rows;
}

std::vector<UserRecord> SqliteStore::ListFriends(std::int64_t userId, bool byCreation,
                                                 const std::string& gameCode) {
    auto conn = Acquire();
    // Friends without a first and last name sort by user name. The trim covers a single missing
    // part: a first name "Ada" with no last name gives "Ada " and sorts as "Ada". NOCASE folds
    // only ASCII letters, and the id settles ties.
    auto s = conn->Prepare(
        std::string(kUserSelect) + "JOIN friends f ON f.friend_id = u.id WHERE f.user_id = ?2 " +
        (byCreation ? "ORDER BY f.created_at DESC, u.id"
                    : "ORDER BY CASE WHEN u.first_name = '' AND u.last_name = '' THEN u.user_name "
                      "ELSE trim(u.first_name || ' ' || u.last_name) END COLLATE NOCASE, u.id"));
    s.Bind(1, gameCode).Bind(2, userId);
    std::vector<UserRecord> result;
    while (s.Step()) {
        result.push_back(ReadUser(s, 0));
    }
    return result;
}

// --- notifications

std::vector<NotificationRow> SqliteStore::ListNotifications(std::int64_t userId, std::optional<bool> seen,
                                                            const std::string& gameCode) {
    auto conn = Acquire();
    std::vector<NotificationRow> rows;
    // Runs parallel to rows: fromIds[i] is the sender of rows[i]. Both get one entry per step, so
    // they stay the same length.
    std::vector<std::int64_t> fromIds;
    {
        auto s = conn->Prepare(
            "SELECT id, type, is_seen, created_at, from_id FROM notifications "
            "WHERE user_id = ?1 AND (?2 IS NULL OR is_seen = ?2) ORDER BY created_at DESC, id DESC LIMIT "
            "200");
        s.Bind(1, userId);
        // NULL switches the condition off and lists seen and unseen alike. The LIMIT applies after
        // this filter, so asking for unseen ones gives up to 200 unseen.
        if (seen) {
            s.Bind(2, std::int64_t{*seen});
        } else {
            s.BindNull(2);
        }
        while (s.Step()) {
            NotificationRow row;
            row.id = s.Int(0);
            row.type = static_cast<NotificationType>(s.Int(1));
            row.isSeen = s.Int(2) != 0;
            row.createdAt = s.Int(3);
            rows.push_back(row);
            fromIds.push_back(s.Int(4));
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // If the sender is not found, the notification stays in the list with a default user,
        // unlike ListRequests, which drops such rows.
        if (auto from = FindUserForGame(*conn, fromIds[i], gameCode)) {
            rows[i].from = std::move(*from);
        }
    }
    return rows;
}

void SqliteStore::MarkNotificationsSeen(std::int64_t userId) {
    // The is_seen = 0 test keeps rows that are already marked from being written again.
    Execute("UPDATE notifications SET is_seen = 1 WHERE user_id = ? AND is_seen = 0", userId);
}

// --- scores

void SqliteStore::PostScore(std::int64_t boardId, std::int64_t userId, std::int64_t score,
                            const std::string& os, std::int64_t now, const std::vector<PeriodKey>& windows) {
    // A post is handed to `posts` instead of being written here. WritePosts is the method that
    // stores such records, taking a whole batch in one transaction.
    posts.Run(ScorePost{boardId, userId, score, os, now, windows});
}

void SqliteStore::WritePosts(const std::vector<const ScorePost*>& batch) {
    std::lock_guard lock(writeMutex);
    auto conn = Acquire();
    // One commit serves the whole batch, which spares a commit per score. It also ties the posts
    // together: if one fails, for example on a user id that breaks the foreign key, the exception
    // rolls back all of them.
    Transaction tx(*conn);
    for (const ScorePost* p : batch) {
        // Each post is recorded here as it came, whether or not it is a new best. The lists and
        // ranks read only score_best.
        auto post = conn->Prepare(
            "INSERT INTO score_posts (board_id, user_id, score, os, posted_at) VALUES (?, ?, ?, ?, ?)");
        post.Bind(1, p->boardId).Bind(2, p->userId).Bind(3, p->score).Bind(4, p->os).Bind(5, p->postedAt);
        post.Run();
        for (const auto& w : p->windows) {
            // Keeps one best row per player, board and window. With 50 stored, a post of 40 or of
            // 50 changes nothing, and 70 replaces score, time and os together. The strict
            // comparison matters for ties: equalling a best keeps the earlier achieved_at, and
            // with it the better rank.
            auto best = conn->Prepare(
                "INSERT INTO score_best (board_id, kind, period_start, user_id, score, achieved_at, os) "
                "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT(board_id, kind, period_start, user_id) DO UPDATE "
                "SET score = excluded.score, achieved_at = excluded.achieved_at, os = excluded.os "
                "WHERE excluded.score > score_best.score");
            best.Bind(1, p->boardId)
                .Bind(2, static_cast<std::int64_t>(w.kind))
                .Bind(3, w.start)
                .Bind(4, p->userId);
            best.Bind(5, p->score).Bind(6, p->postedAt).Bind(7, p->os);
            best.Run();
        }
    }
    tx.Commit();
}

std::vector<ScoreRow> SqliteStore::ListScores(std::int64_t boardId, const PeriodKey& window,
                                              const ScoreFilter& filter, int limit,
                                              const std::string& gameCode) {
    auto conn = Acquire();
    // The user columns come first so ReadUser can use its fixed offsets.
    const std::string sql = "SELECT b.score, b.os, " + std::string(kUserSelect).substr(7) +
                            "JOIN score_best b ON b.user_id = u.id "
                            "WHERE b.board_id = ?2 AND b.kind = ?3 AND b.period_start = ?4 " +
                            kScoreFilter + "ORDER BY b.score DESC, b.achieved_at, b.user_id LIMIT ?7";
    // The parameters are numbered across the joined pieces: ?1 is the game for level and balance,
    // ?2 to ?4 choose board and window, ?5 and ?6 are the filter, ?7 is the limit. The index
    // score_best_rank has the same columns in the same order as this search and sort.
    auto s = conn->Prepare(sql);
    s.Bind(1, gameCode)
        .Bind(2, boardId)
        .Bind(3, static_cast<std::int64_t>(window.kind))
        .Bind(4, window.start);
    BindFilter(s, filter);
    s.Bind(7, std::int64_t{limit});
    std::vector<ScoreRow> rows;
    while (s.Step()) {
        ScoreRow row;
        row.score = s.Int(0);
        row.os = s.Text(1);
        // Score and os hold columns 0 and 1, so the user's columns start at 2.
        row.user = ReadUser(s, 2);
        rows.push_back(std::move(row));
    }
    return rows;
}

PositionRow SqliteStore::Position(std::int64_t boardId, const PeriodKey& window, std::int64_t userId,
                                  const ScoreFilter& filter) {
    auto conn = Acquire();
    // The player's own row is read without the filter. A player outside the chosen country still
    // gets a position, counted against the players who are in it.
    auto mine = conn->Prepare(
        "SELECT score, achieved_at FROM score_best "
        "WHERE board_id = ? AND kind = ? AND period_start = ? AND user_id = ?");
    mine.Bind(1, boardId)
        .Bind(2, static_cast<std::int64_t>(window.kind))
        .Bind(3, window.start)
        .Bind(4, userId);
    // With no score in this window there is no rank, and the default row says so.
    if (!mine.Step()) {
        return {};
    }
    const std::int64_t score = mine.Int(0);
    const std::int64_t achieved = mine.Int(1);
    // Ranked as the list orders: higher score first, then who reached it first, then the older account.
    auto ahead =
        conn->Prepare(std::string("SELECT COUNT(*) FROM score_best b JOIN users u ON u.id = b.user_id "
                                  "WHERE b.board_id = ?1 AND b.kind = ?2 AND b.period_start = ?3 ") +
                      kScoreFilter +
                      "AND (b.score > ?7 OR (b.score = ?7 AND (b.achieved_at < ?8 OR (b.achieved_at = ?8 AND "
                      "b.user_id < ?4))))");
    ahead.Bind(1, boardId)
        .Bind(2, static_cast<std::int64_t>(window.kind))
        .Bind(3, window.start)
        .Bind(4, userId);
    BindFilter(ahead, filter);
    ahead.Bind(7, score).Bind(8, achieved);
    ahead.Step();
    // The position is one more than the number of rows ahead. For a score of 70 reached at time
    // 100, against 90, 70 at time 80, 70 at time 120 and 50, the first two are ahead and the
    // position is 3. The player's own row is never ahead of itself, as the comparisons are strict.
    return {score, ahead.Int(0) + 1};
}

std::int64_t SqliteStore::CountScorePosts(std::int64_t boardId) {
    auto conn = Acquire();
    // Counts posts, not players: three scores by one player count as three.
    auto s = conn->Prepare("SELECT COUNT(*) FROM score_posts WHERE board_id = ?");
    s.Bind(1, boardId);
    s.Step();
    return s.Int(0);
}

// --- game status

std::optional<GameStatusRecord> SqliteStore::FindGameStatus(std::int64_t userId,
                                                            const std::string& gameCode) {
    auto conn = Acquire();
    auto s = conn->Prepare(
        "SELECT level, balance, data, updated_at FROM game_status WHERE user_id = ? AND game_code = ?");
    s.Bind(1, userId).Bind(2, gameCode);
    if (!s.Step()) {
        return std::nullopt;
    }
    GameStatusRecord r;
    r.level = s.Int(0);
    r.balance = s.Int(1);
    // Text turns NULL into an empty string, so NULL is tested first. That keeps "no document
    // uploaded" apart from stored text.
    if (!s.IsNull(2)) {
        r.data = s.Text(2);
    }
    r.updatedAt = s.Int(3);
    return r;
}

void SqliteStore::PutGameStatus(std::int64_t userId, const std::string& gameCode,
                                const GameStatusRecord& status) {
    std::lock_guard lock(writeMutex);
    auto conn = Acquire();
    // Writes the complete status: on an existing row all four values are replaced, and an absent
    // document sets data to NULL. A caller that wants to keep a value must pass it back, as
    // GameStatusNew does by loading the record first.
    auto s = conn->Prepare(
        "INSERT INTO game_status (user_id, game_code, level, balance, data, updated_at) VALUES (?, ?, ?, ?, "
        "?, ?) "
        "ON CONFLICT(user_id, game_code) DO UPDATE SET level = excluded.level, balance = excluded.balance, "
        "data = excluded.data, updated_at = excluded.updated_at");
    s.Bind(1, userId)
        .Bind(2, gameCode)
        .Bind(3, status.level)
        .Bind(4, status.balance)
        .BindOptional(5, status.data);
    s.Bind(6, status.updatedAt);
    s.Run();
}

// --- countries

std::vector<CountryRecord> SqliteStore::ListCountries(int limit) {
    auto conn = Acquire();
    // The limit is applied after sorting, so a small one gives the first names of the alphabet.
    auto s = conn->Prepare("SELECT id, name, iso2, iso3 FROM countries ORDER BY name COLLATE NOCASE LIMIT ?");
    s.Bind(1, std::int64_t{limit});
    std::vector<CountryRecord> result;
    while (s.Step()) {
        result.push_back({s.Int(0), s.Text(1), s.Text(2), s.Text(3)});
    }
    return result;
}

bool SqliteStore::CountryExists(const std::string& iso2) {
    auto conn = Acquire();
    // The comparison is exact, including upper and lower case, so the code must be in the form in
    // which it is stored.
    auto s = conn->Prepare("SELECT 1 FROM countries WHERE iso2 = ?");
    s.Bind(1, iso2);
    return s.Step();
}

}  // namespace WordRaceServer
