/*
 * Declares the PostgreSQL implementation of Store together with the pool its connections come
 * from. An operation takes a Lease from Acquire, runs its statements through it, and the lease's
 * destructor passes the connection to Release. A connection is owned either by the idle list or by
 * one lease, which keeps a PgConnection with one user at a time. Work that spans several
 * statements in a transaction has to stay on a single lease, because a transaction belongs to its
 * connection.
 */
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/pg_connection.h"
#include "server/store.h"

namespace WordRaceServer {

// The store on a PostgreSQL server, for several server processes (on one or many machines) sharing one
// database. Each call runs on a pooled libpq connection; what must not interleave (a friendship request
// and its crossing one, a migration) is serialised in the database itself, so it holds across processes.
class PostgresStore final : public Store {
public:
    // Connects with a libpq connection string or postgresql:// address and brings the schema up to date;
    // throws StoreError when that fails.
    explicit PostgresStore(std::string conninfo);
    ~PostgresStore() override;

    void AddClient(const ClientRecord& client) override;
    std::optional<ClientRecord> FindClient(const std::string& clientId) override;
    std::vector<ClientRecord> ListClients() override;
    void AddScoreboard(const ScoreboardRecord& board) override;
    std::optional<ScoreboardRecord> FindScoreboard(const std::string& code) override;
    std::vector<ScoreboardRecord> ListScoreboards(const std::optional<std::string>& gameCode,
                                                  bool byCreation) override;

    std::optional<UserRecord> FindUser(std::int64_t id) override;
    std::optional<UserRecord> FindUserByEmail(const std::string& email) override;
    std::optional<UserRecord> FindUserByName(const std::string& userName) override;
    std::optional<UserRecord> FindDeviceUser(const std::string& deviceId) override;
    std::int64_t CreateUser(const UserRecord& user, const std::optional<std::string>& deviceId) override;
    void UpdateUser(const UserRecord& user) override;
    void TouchUser(std::int64_t userId, std::int64_t now) override;

    void AddToken(const std::string& tokenHash, const TokenRecord& token) override;
    std::optional<TokenRecord> FindToken(const std::string& tokenHash) override;
    std::optional<SessionRecord> FindSession(const std::string& tokenHash) override;
    void DeleteToken(const std::string& tokenHash) override;
    void DeleteUserTokens(std::int64_t userId) override;
    void DeleteExpiredTokens(std::int64_t userId, std::int64_t before) override;

    void PutCode(std::int64_t userId, CodeKind kind, const CodeRecord& code) override;
    std::optional<CodeRecord> FindCode(std::int64_t userId, CodeKind kind) override;
    void CountCodeAttempt(std::int64_t userId, CodeKind kind) override;
    void DeleteCode(std::int64_t userId, CodeKind kind) override;

    std::optional<FriendRequestRecord> FindRequest(std::int64_t fromId, std::int64_t toId) override;
    bool AreFriends(std::int64_t a, std::int64_t b) override;
    // Sender first, then receiver. Both are plain integers, so the compiler does not notice a
    // swap; FindRequest takes the same order.
    FriendRequestOutcome SendRequest(std::int64_t fromId, std::int64_t toId, std::int64_t now) override;
    void AcceptRequest(const FriendRequestRecord& request, std::int64_t now) override;
    void IgnoreRequest(std::int64_t requestId) override;
    void DeleteRequest(std::int64_t requestId) override;
    void RemoveFriendship(std::int64_t a, std::int64_t b) override;
    // Three flags of the same type follow each other, so check their order at each call: a swapped
    // pair still compiles.
    std::vector<FriendRequestRow> ListRequests(std::int64_t userId, bool fromMe, bool ignored, bool byName,
                                               const std::string& gameCode) override;
    std::vector<UserRecord> ListFriends(std::int64_t userId, bool byCreation,
                                        const std::string& gameCode) override;

    // seen has three states: true, false and not given. Test whether it holds a value before
    // reading it.
    std::vector<NotificationRow> ListNotifications(std::int64_t userId, std::optional<bool> seen,
                                                   const std::string& gameCode) override;
    void MarkNotificationsSeen(std::int64_t userId) override;

    // One post carries a list of windows, in the form WindowsContaining returns: one key each for
    // day, week, month and all time.
    void PostScore(std::int64_t boardId, std::int64_t userId, std::int64_t score, const std::string& os,
                   std::int64_t now, const std::vector<PeriodKey>& windows) override;
    std::vector<ScoreRow> ListScores(std::int64_t boardId, const PeriodKey& window, const ScoreFilter& filter,
                                     int limit, const std::string& gameCode) override;
    PositionRow Position(std::int64_t boardId, const PeriodKey& window, std::int64_t userId,
                         const ScoreFilter& filter) override;
    std::int64_t CountScorePosts(std::int64_t boardId) override;

    std::optional<GameStatusRecord> FindGameStatus(std::int64_t userId, const std::string& gameCode) override;
    void PutGameStatus(std::int64_t userId, const std::string& gameCode,
                       const GameStatusRecord& status) override;

    std::vector<CountryRecord> ListCountries(int limit) override;
    bool CountryExists(const std::string& iso2) override;

    std::int64_t CountEvent(const std::string& key, std::int64_t windowStart, std::int64_t amount) override;
    void DropEventsBefore(std::int64_t windowStart) override;
    int SchemaVersion() override;

private:
    // A pooled connection, handed back when the lease ends (dropped when it broke).
    class Lease {
    public:
        // Takes over the connection. It must not be null when used, since the operators below
        // dereference it unchecked.
        Lease(PostgresStore& owner, std::unique_ptr<PgConnection> connection)
            : store(owner), conn(std::move(connection)) {}
        // Hands the connection back on a normal return and on an exception alike. A destructor is
        // noexcept by default, so an exception leaving Release would end the process.
        ~Lease() { store.Release(std::move(conn)); }
        // A lease can be neither copied nor moved, so one connection is not handed back twice.
        // Acquire can still return one by value, because C++17 builds it directly in the caller's
        // variable.
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        // The pointer and the reference are good only while the lease lives; afterwards another
        // thread may be using the connection.
        PgConnection* operator->() { return conn.get(); }
        PgConnection& operator*() { return *conn; }

    private:
        // The store must outlive its leases, since the destructor calls back into it.
        PostgresStore& store;
        std::unique_ptr<PgConnection> conn;
    };

    // Keep the result in a named variable for more than one statement: a temporary lease ends with
    // its full expression. Declare a PgTransaction after the lease, so that it is destroyed first
    // and rolls back before the connection goes back.
    Lease Acquire();
    void Release(std::unique_ptr<PgConnection> connection);
    void Migrate();
    void SeedCountries();
    std::optional<UserRecord> FindUserWhere(const std::string& where, const std::string& key);
    // Static and given a connection, so it runs inside whatever transaction the caller has open. A
    // second lease would be another session, which cannot see the caller's uncommitted rows.
    static std::optional<UserRecord> FindUserForGame(PgConnection& conn, std::int64_t id,
                                                     const std::string& gameCode);
    // Takes the caller's connection for the same reason: its changes commit or roll back together
    // with the caller's.
    static void AcceptWithin(PgConnection& conn, const FriendRequestRecord& request, std::int64_t now);

    std::string conninfo;
    std::mutex poolMutex;
    // Owns the connections no lease holds; destroying the list closes them through the
    // PgConnection destructor.
    std::vector<std::unique_ptr<PgConnection>> idle;
};

}  // namespace WordRaceServer
