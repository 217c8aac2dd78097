#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "server/abuse_guard.h"
#include "server/mail_sink.h"
#include "server/recent_cache.h"
#include "server/request_parser.h"
#include "server/status.h"
#include "server/store.h"

namespace WordRaceServer {

struct ServiceOptions {
    std::int64_t tokenLifetime = 30 * 24 * 3600;  // seconds an access token stays valid
    int passwordIterations = 210000;              // PBKDF2-HMAC-SHA256 rounds for new hashes
    std::int64_t codeLifetime = 30 * 60;          // seconds a mailed code stays valid
    int maxCodeAttempts = 5;                      // wrong tries before a code is dead
    AbuseLimits limits;                           // rate limits on guessing and hashing
    // Error lines (never parameters, tokens or secrets); stderr when empty.
    std::function<void(std::string_view)> log;
    // Unix seconds; the system clock when empty. Tests move it to expire tokens and change periods.
    std::function<std::int64_t()> clock;
};

// The reply to one request: the envelope text and the HTTP status sent with it.
struct Reply {
    int httpStatus = 200;
    std::string body;
};

// The social backend without its transport: takes what the HTTP layer read, checks the signature, the
// session and every parameter, runs the operation against the store and builds the envelope. Safe to call
// from many threads at once.
class Service {
public:
    // `mail` may be null: then codes cannot be delivered and the operations that send one say so.
    Service(Store& store, MailSink* mail, ServiceOptions options = {});

    Reply Handle(const HttpRequestData& request);

    std::int64_t Now() const;

private:
    using Data = std::optional<nlohmann::ordered_json>;

    // What every handler gets: the checked request, its client and, on token operations, its user.
    struct Context {
        const ParsedRequest& req;
        ClientRecord client;
        std::optional<UserRecord> user;
        std::string tokenHash;
        std::int64_t now = 0;
        std::string peer;  // the client address the abuse limits count by
        const UserRecord& Me() const { return *user; }
    };

    Data Dispatch(Context& ctx);
    ClientRecord CheckSignature(const ParsedRequest& req);
    void CheckSession(Context& ctx);

    // accounts
    Data Auth(Context& ctx);
    Data Register(Context& ctx);
    Data UpdateProfile(Context& ctx);
    Data CheckUserName(Context& ctx);
    Data CheckEmail(Context& ctx);
    Data VerifyEmail(Context& ctx);
    Data SendVerificationEmail(Context& ctx);
    Data UserInfo(Context& ctx);
    Data Logout(Context& ctx);
    Data ResetPassword1(Context& ctx);
    Data ResetPassword2(Context& ctx);

    // friends and notifications
    Data FriendshipAction(Context& ctx, EndpointId action);
    Data FriendshipRequests(Context& ctx);
    Data MyFriends(Context& ctx);
    Data Notifications(Context& ctx);
    Data MarkNotifications(Context& ctx);

    // scores, reference data, game status
    Data Scoreboards(Context& ctx);
    Data ScoresList(Context& ctx);
    Data ScoreboardPosition(Context& ctx);
    Data ScoresPost(Context& ctx);
    Data Countries(Context& ctx);
    Data Date(Context& ctx);
    Data GameStatus(Context& ctx);
    Data GameStatusNew(Context& ctx);

    // shared steps
    nlohmann::ordered_json IssueLogin(Context& ctx, std::int64_t userId);
    void SendCode(const UserRecord& user, CodeKind kind, const std::string& uiLang, bool required);
    void CheckCode(const UserRecord& user, CodeKind kind, const std::string& code, std::int64_t now);
    std::string NewGuestName();
    ScoreboardRecord FindBoard(Context& ctx);
    std::string CountryParam(const Context& ctx);
    void Log(std::string_view line) const;

    Store& store;
    MailSink* mail;
    ServiceOptions options;
    AbuseGuard guard;
    // Every request names its client and most name a board; both are only ever added.
    RecentCache<ClientRecord> clients{std::chrono::seconds(10)};
    RecentCache<ScoreboardRecord> boards{std::chrono::seconds(10)};
};

}  // namespace WordRaceServer
