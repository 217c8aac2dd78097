#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WordRaceServer {

// A game build allowed to call the server; the secret signs its requests.
struct ClientRecord {
    std::string clientId;
    std::string secret;
    std::string gameCode;
    std::string os;  // platform its scores are tagged with
};

struct ScoreboardRecord {
    std::int64_t id = 0;
    std::string code;
    std::string name;
    std::string gameCode;  // empty: shared by every game
    std::string beginsOn;
    std::string endsOn;
    std::string scoreDescription;
    std::int64_t createdAt = 0;
};

struct UserRecord {
    std::int64_t id = 0;
    std::string userName;
    std::string email;  // empty for a device (guest) account
    std::string passwordHash;
    std::string firstName;
    std::string lastName;
    std::string birthday;
    std::string gender;
    std::string countryCode;
    bool emailIsVerified = false;
    bool isSuspended = false;
    std::int64_t profileLikes = 0;
    std::int64_t feedLikes = 0;
    std::int64_t createdAt = 0;
    std::int64_t lastSeen = 0;
    // Filled only where a game is known: the user's uploaded game status.
    std::int64_t level = 0;
    std::int64_t balance = 0;
};

struct TokenRecord {
    std::int64_t userId = 0;
    std::string clientId;
    std::int64_t expiresAt = 0;
};

// A token with its user, as every signed-in request looks them up.
struct SessionRecord {
    TokenRecord token;
    UserRecord user;
};

enum class CodeKind { Verify, Reset };

struct CodeRecord {
    std::string codeHash;
    std::int64_t expiresAt = 0;
    int attempts = 0;
};

struct FriendRequestRecord {
    std::int64_t id = 0;
    std::int64_t fromId = 0;
    std::int64_t toId = 0;
    bool isIgnored = false;
    std::int64_t createdAt = 0;
};

struct FriendRequestRow {
    FriendRequestRecord request;
    UserRecord from;
    UserRecord to;
};

// What a friendship request came to. A request that crosses one the other way makes the two friends at
// once, however the two arrive, so two players who ask each other end up with one friendship.
enum class FriendRequestOutcome { Sent, BecameFriends, AlreadyFriends, AlreadySent };

enum class NotificationType { FriendshipRequest, FriendshipAccepted };

struct NotificationRow {
    std::int64_t id = 0;
    NotificationType type = NotificationType::FriendshipRequest;
    bool isSeen = false;
    std::int64_t createdAt = 0;
    UserRecord from;
};

// A score window: the kind of period and the Unix second it starts at (0 for all time).
enum class PeriodKind { Day = 0, Week = 1, Month = 2, AllTime = 3 };

struct PeriodKey {
    PeriodKind kind = PeriodKind::AllTime;
    std::int64_t start = 0;
};

// One score post as the stores write it: the post and the windows whose best it may raise.
struct ScorePost {
    std::int64_t boardId = 0;
    std::int64_t userId = 0;
    std::int64_t score = 0;
    std::string os;
    std::int64_t postedAt = 0;
    std::vector<PeriodKey> windows;
};

// Which players a list or a rank counts.
struct ScoreFilter {
    std::optional<std::int64_t> friendsOf;  // that user and their friends
    std::optional<std::string> countryCode;
};

struct ScoreRow {
    std::int64_t score = 0;
    std::string os;
    UserRecord user;
};

struct PositionRow {
    std::int64_t score = 0;
    std::int64_t position = 0;  // 0: no score in that window
};

struct GameStatusRecord {
    std::int64_t level = 0;
    std::int64_t balance = 0;
    std::optional<std::string> data;  // JSON object text
    std::int64_t updatedAt = 0;
};

struct CountryRecord {
    std::int64_t id = 0;
    std::string name;
    std::string iso2;
    std::string iso3;
};

// The server's storage. SQLite is the default; a PostgreSQL store can take its place behind the same calls.
// Every call is safe from any worker thread. Failures throw StoreError; refused unique writes throw
// StoreConflict.
class Store {
public:
    virtual ~Store() = default;

    // clients and scoreboards (admin)
    virtual void AddClient(const ClientRecord& client) = 0;
    virtual std::optional<ClientRecord> FindClient(const std::string& clientId) = 0;
    virtual std::vector<ClientRecord> ListClients() = 0;
    virtual void AddScoreboard(const ScoreboardRecord& board) = 0;
    virtual std::optional<ScoreboardRecord> FindScoreboard(const std::string& code) = 0;
    // Boards of that game and boards shared by all games; by name or by creation.
    virtual std::vector<ScoreboardRecord> ListScoreboards(const std::optional<std::string>& gameCode,
                                                          bool byCreation) = 0;

    // users
    virtual std::optional<UserRecord> FindUser(std::int64_t id) = 0;
    virtual std::optional<UserRecord> FindUserByEmail(const std::string& email) = 0;  // case-insensitive
    virtual std::optional<UserRecord> FindUserByName(const std::string& userName) = 0;
    virtual std::optional<UserRecord> FindDeviceUser(const std::string& deviceId) = 0;
    // Creates the user (id assigned) and, when given, links the device to it.
    virtual std::int64_t CreateUser(const UserRecord& user, const std::optional<std::string>& deviceId) = 0;
    virtual void UpdateUser(const UserRecord& user) = 0;
    virtual void TouchUser(std::int64_t userId, std::int64_t now) = 0;

    // access tokens, kept by their SHA-256
    virtual void AddToken(const std::string& tokenHash, const TokenRecord& token) = 0;
    virtual std::optional<TokenRecord> FindToken(const std::string& tokenHash) = 0;
    // The token and its user in one lookup (no game's level and balance with the user).
    virtual std::optional<SessionRecord> FindSession(const std::string& tokenHash) = 0;
    virtual void DeleteToken(const std::string& tokenHash) = 0;
    virtual void DeleteUserTokens(std::int64_t userId) = 0;
    // Drops the user's tokens that expired before `before`.
    virtual void DeleteExpiredTokens(std::int64_t userId, std::int64_t before) = 0;

    // one-time codes, kept by their SHA-256; one live code per user and kind
    virtual void PutCode(std::int64_t userId, CodeKind kind, const CodeRecord& code) = 0;
    virtual std::optional<CodeRecord> FindCode(std::int64_t userId, CodeKind kind) = 0;
    virtual void CountCodeAttempt(std::int64_t userId, CodeKind kind) = 0;
    virtual void DeleteCode(std::int64_t userId, CodeKind kind) = 0;

    // friendships; the game code picks the level and balance shown with each user
    virtual std::optional<FriendRequestRecord> FindRequest(std::int64_t fromId, std::int64_t toId) = 0;
    virtual bool AreFriends(std::int64_t a, std::int64_t b) = 0;
    // In one step: when they are friends or the request exists, nothing; when the other has asked first,
    // that request is accepted (friends, the other notified); otherwise the request is stored and the
    // addressee notified.
    virtual FriendRequestOutcome SendRequest(std::int64_t fromId, std::int64_t toId, std::int64_t now) = 0;
    // Drops the request, makes both friends and notifies the sender, together.
    virtual void AcceptRequest(const FriendRequestRecord& request, std::int64_t now) = 0;
    virtual void IgnoreRequest(std::int64_t requestId) = 0;
    virtual void DeleteRequest(std::int64_t requestId) = 0;
    virtual void RemoveFriendship(std::int64_t a, std::int64_t b) = 0;
    virtual std::vector<FriendRequestRow> ListRequests(std::int64_t userId, bool fromMe, bool ignored,
                                                       bool byName, const std::string& gameCode) = 0;
    virtual std::vector<UserRecord> ListFriends(std::int64_t userId, bool byCreation,
                                                const std::string& gameCode) = 0;

    // notifications
    virtual std::vector<NotificationRow> ListNotifications(std::int64_t userId, std::optional<bool> seen,
                                                           const std::string& gameCode) = 0;
    virtual void MarkNotificationsSeen(std::int64_t userId) = 0;

    // scores
    // Records the post and raises the user's best of each window that contains it; returns once the
    // post is committed.
    virtual void PostScore(std::int64_t boardId, std::int64_t userId, std::int64_t score,
                           const std::string& os, std::int64_t now,
                           const std::vector<PeriodKey>& windows) = 0;
    virtual std::vector<ScoreRow> ListScores(std::int64_t boardId, const PeriodKey& window,
                                             const ScoreFilter& filter, int limit,
                                             const std::string& gameCode) = 0;
    virtual PositionRow Position(std::int64_t boardId, const PeriodKey& window, std::int64_t userId,
                                 const ScoreFilter& filter) = 0;
    // Every post ever stored on the board (the load test checks it).
    virtual std::int64_t CountScorePosts(std::int64_t boardId) = 0;

    // game status per user and game
    virtual std::optional<GameStatusRecord> FindGameStatus(std::int64_t userId,
                                                           const std::string& gameCode) = 0;
    virtual void PutGameStatus(std::int64_t userId, const std::string& gameCode,
                               const GameStatusRecord& status) = 0;

    // countries
    virtual std::vector<CountryRecord> ListCountries(int limit) = 0;
    virtual bool CountryExists(const std::string& iso2) = 0;

    // abuse counters, shared by every server on the database: adds `amount` to the count of `key` in
    // the window that starts at `windowStart` and returns the new count (amount 0 only reads it)
    virtual std::int64_t CountEvent(const std::string& key, std::int64_t windowStart,
                                    std::int64_t amount) = 0;
    // Forgets the windows that started before `windowStart`.
    virtual void DropEventsBefore(std::int64_t windowStart) = 0;

    // The schema version the store was brought to when it opened.
    virtual int SchemaVersion() = 0;
};

}  // namespace WordRaceServer
