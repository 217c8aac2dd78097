/*
 * Carries one request from parsing to the reply envelope. Handle parses it, checks the signature,
 * loads the session where the endpoint wants one, and lets Dispatch pick the handler; a refusal at
 * any of these steps is thrown as ApiFailure and becomes a reply in one place. The later functions
 * are steps for the handlers to share, such as issuing a login or mailing and checking codes.
 * Access tokens and mailed codes reach the store only as SHA-256 hashes.
 */
#include "server/service.h"

#include <chrono>
#include <cstdio>

#include "server/json_views.h"
#include "server/log_text.h"
#include "server/secrets.h"
#include "server/sqlite_connection.h"
#include "social/protocol/envelope.h"
#include "social/protocol/signature.h"

namespace WordRaceServer {

namespace Protocol = Vemra::SocialApi::Protocol;

// Members are built in the order the class declares them, so `options` has to stay ahead of
// `guard`, which reads its limits from the member because `opts` has been moved from by then. The
// store and the mail sink must outlive the service.
Service::Service(Store& storage, MailSink* mailSink, ServiceOptions opts)
    : store(storage), mail(mailSink), options(std::move(opts)), guard(storage, options.limits) {}

std::int64_t Service::Now() const {
    if (options.clock) {
        return options.clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Service::Log(std::string_view text) const {
    // What a client sent (a path, a store error quoting a value) must not reach a terminal raw.
    const std::string line = EscapeForLog(text, 1024);
    if (options.log) {
        options.log(line);
    } else {
        std::fprintf(stderr, "wordrace-social: %s\n", line.c_str());
    }
}

Reply Service::Handle(const HttpRequestData& request) {
    // Parsing itself can fail and still needs a language for its message, so a guess stands in
    // until the parsed value replaces it.
    std::string uiLang = GuessUiLang(request);
    try {
        const ParsedRequest req = ParseRequest(request);
        uiLang = req.uiLang;
        // The signature is checked while the context is being built, so no context exists for a
        // request that fails it. The clock is read once here, which lets session expiry and new
        // token lifetimes share one instant.
        Context ctx{req, CheckSignature(req), std::nullopt, {}, Now(), request.peer};
        // Me() dereferences the user without a test, so a handler that calls it must belong to an
        // endpoint with this flag set.
        if (req.endpoint->token) {
            CheckSession(ctx);
        }
        const Data data = Dispatch(ctx);
        return {200, data ? Protocol::MakeSuccess(*data) : Protocol::MakeSuccess()};
    } catch (const ApiFailure& failure) {
        return {HttpStatusFor(failure.code),
                Protocol::MakeFailure(StatusCodeName(failure.code), failure.message.For(uiLang))};
    } catch (const std::exception& error) {
        // Store and other internal failures: the details stay in the server log.
        Log(std::string("request to ") + request.path.substr(0, 100) + " failed: " + error.what());
        const Message text{"Something went wrong on the server. Please try again later.",
                           "Sunucuda bir sorun oluştu. Lütfen daha sonra tekrar deneyin."};
        return {500, Protocol::MakeFailure(StatusCodeName(StatusCode::SystemError), text.For(uiLang))};
    }
}

// Recomputes the signature with the client's stored secret over the text the parser rebuilt. An
// unknown client and a wrong signature get the same reply text.
ClientRecord Service::CheckSignature(const ParsedRequest& req) {
    const Message denied{"This request is not allowed.", "Bu isteğe izin verilmiyor."};
    const std::string clientId = req.Text("client_id");
    auto client = clients.Get(clientId, [&] { return store.FindClient(clientId); });
    if (!client) {
        throw ApiFailure(StatusCode::AccessDenied, denied);
    }
    const std::string expected = Protocol::Sign(req.signatureBase, client->secret);
    if (req.signature.empty() || !Protocol::SignaturesEqual(expected, req.signature)) {
        throw ApiFailure(StatusCode::AccessDenied, denied);
    }
    const std::string gameCode = req.Text("game_code");
    if (!gameCode.empty() && gameCode != client->gameCode) {
        throw ApiFailure(StatusCode::AccessDenied, {"This game code does not belong to this client.",
                                                    "Bu oyun kodu bu istemciye ait değil."});
    }
    return *client;
}

void Service::CheckSession(Context& ctx) {
    const std::string token = ctx.req.Text("access_token");
    if (token.empty()) {
        throw ApiFailure(StatusCode::AuthRequired, {"Please log in first.", "Lütfen önce giriş yapın."});
    }
    // Kept in the context because Logout and UpdateProfile delete the current session by this
    // hash.
    ctx.tokenHash = Sha256Hex(token);
    auto session = store.FindSession(ctx.tokenHash);
    // A token of another client (another game or platform) is no session here.
    if (!session || session->token.clientId != ctx.client.clientId) {
        throw ApiFailure(StatusCode::AuthRequired, {"Your session has ended. Please log in again.",
                                                    "Oturumunuz sona erdi. Lütfen tekrar giriş yapın."});
    }
    // Expired tokens stay until the user's next login, so a retry keeps getting "token_expired".
    if (session->token.expiresAt <= ctx.now) {
        // The limit is inclusive: a token with expiresAt 1000 still works at 999 and is refused at
        // 1000.
        throw ApiFailure(StatusCode::TokenExpired, {"Your session has expired. Please log in again.",
                                                    "Oturumunuzun süresi doldu. Lütfen tekrar giriş yapın."});
    }
    ctx.user = std::move(session->user);
    // Presence is kept to the minute so that reads do not each cost a write.
    if (ctx.now - ctx.user->lastSeen >= 60) {
        // With lastSeen at 1000, requests up to 1059 write nothing and the one at 1060 does.
        store.TouchUser(ctx.user->id, ctx.now);
        ctx.user->lastSeen = ctx.now;
    }
}

Service::Data Service::Dispatch(Context& ctx) {
    switch (ctx.req.endpoint->id) {
        case EndpointId::Auth:
            return Auth(ctx);
        case EndpointId::Register:
            return Register(ctx);
        case EndpointId::UpdateProfile:
            return UpdateProfile(ctx);
        case EndpointId::CheckUserName:
            return CheckUserName(ctx);
        case EndpointId::CheckEmail:
            return CheckEmail(ctx);
        case EndpointId::VerifyEmail:
            return VerifyEmail(ctx);
        case EndpointId::SendVerificationEmail:
            return SendVerificationEmail(ctx);
        case EndpointId::UserInfo:
            return UserInfo(ctx);
        case EndpointId::Logout:
            return Logout(ctx);
        case EndpointId::ResetPassword1:
            return ResetPassword1(ctx);
        case EndpointId::ResetPassword2:
            return ResetPassword2(ctx);
        case EndpointId::SendFriendshipRequest:
        case EndpointId::AcceptFriendshipRequest:
        case EndpointId::IgnoreFriendshipRequest:
        case EndpointId::CancelFriendshipRequest:
        case EndpointId::RemoveFriendship:
            return FriendshipAction(ctx, ctx.req.endpoint->id);
        case EndpointId::FriendshipRequests:
            return FriendshipRequests(ctx);
        case EndpointId::MyFriends:
            return MyFriends(ctx);
        case EndpointId::Notifications:
            return Notifications(ctx);
        case EndpointId::MarkNotifications:
            return MarkNotifications(ctx);
        case EndpointId::Scoreboards:
            return Scoreboards(ctx);
        case EndpointId::ScoresList:
            return ScoresList(ctx);
        case EndpointId::ScoreboardPosition:
            return ScoreboardPosition(ctx);
        case EndpointId::ScoresPost:
            return ScoresPost(ctx);
        case EndpointId::Countries:
            return Countries(ctx);
        case EndpointId::Date:
            return Date(ctx);
        case EndpointId::GameStatus:
            return GameStatus(ctx);
        case EndpointId::GameStatusNew:
            return GameStatusNew(ctx);
    }
    // Reached only by an id without a case above.
    throw ApiFailure(StatusCode::NotFound, {"Unknown request.", "Bilinmeyen istek."});
}

// Called once the caller has settled who the user is; it checks no credentials itself. The plain
// token appears only in this reply, as the store gets its hash.
nlohmann::ordered_json Service::IssueLogin(Context& ctx, std::int64_t userId) {
    store.DeleteExpiredTokens(userId, ctx.now);
    const std::string token = RandomHex(32);
    // Stored as an absolute time, while the client is told a duration: the default lifetime is 30
    // * 24 * 3600 = 2592000 seconds.
    store.AddToken(Sha256Hex(token),
                   TokenRecord{userId, ctx.client.clientId, ctx.now + options.tokenLifetime});
    // Read back from the store so that the reply shows what callers have just written.
    auto user = store.FindUser(userId);
    if (!user) {
        throw StoreError("user vanished while logging in");
    }
    nlohmann::ordered_json data;
    data["access_token"] = token;
    data["expires_in"] = options.tokenLifetime;
    data["user_info"] = UserJson(*user, ctx.now);
    return data;
}

// `required` marks a code the user asked for: then a missing mail sink or a failed delivery is an
// error. Otherwise the mail accompanies a change already stored, and a failed delivery must not
// turn that change into an error reply.
void Service::SendCode(const UserRecord& user, CodeKind kind, const std::string& uiLang, bool required) {
    if (!mail) {
        if (required) {
            throw ApiFailure(StatusCode::SystemError,
                             {"This server cannot send e-mail.", "Bu sunucu e-posta gönderemiyor."});
        }
        return;
    }
    // Asked-for codes are limited; one that comes with a registration or a new address is only counted.
    const std::string key =
        std::string(kind == CodeKind::Verify ? "codes-verify:" : "codes-reset:") + std::to_string(user.id);
    if (required) {
        guard.Take(guard.Limits().codesPerAccount, key, Now());
    } else {
        guard.Count(guard.Limits().codesPerAccount, key, Now());
    }
    const std::string code = RandomDigits(6);
    // Stored before mailing, so a code that arrives can be checked at once. The final 0 starts the
    // count of wrong tries afresh.
    store.PutCode(user.id, kind, CodeRecord{Sha256Hex(code), Now() + options.codeLifetime, 0});
    const bool tr = uiLang == "tr";
    const std::string subject = kind == CodeKind::Verify
                                    ? (tr ? "E-posta doğrulama kodu" : "E-mail verification code")
                                    : (tr ? "Şifre sıfırlama kodu" : "Password reset code");
    // Deliver has to stand left of the &&, or a code that is not required would never be sent.
    if (!mail->Deliver(user.email, subject, code) && required) {
        throw ApiFailure(StatusCode::SystemError,
                         {"The e-mail could not be sent. Please try again later.",
                          "E-posta gönderilemedi. Lütfen daha sonra tekrar deneyin."});
    }
}

// Returns only when the code is right, deleting it so that it works once, and throws otherwise;
// callers act on the next line without a test.
void Service::CheckCode(const UserRecord& user, CodeKind kind, const std::string& code, std::int64_t now) {
    // Wrong tries count across every code of the window, so asking for a new code brings no new ones;
    // once they are spent even the right code waits for the window to end.
    const std::string triesKey =
        std::string(kind == CodeKind::Verify ? "code-tries-verify:" : "code-tries-reset:") +
        std::to_string(user.id);
    guard.Check(guard.Limits().codeTriesPerAccount, triesKey, now);
    auto record = store.FindCode(user.id, kind);
    if (!record) {
        throw ApiFailure(StatusCode::InvalidValue, {"The code is wrong.", "Kod hatalı."});
    }
    if (record->expiresAt <= now) {
        // The next try finds no record and is told the code is wrong instead of expired.
        store.DeleteCode(user.id, kind);
        throw ApiFailure(StatusCode::InvalidValue, {"The code has expired. Please ask for a new one.",
                                                    "Kodun süresi doldu. Lütfen yeni bir kod isteyin."});
    }
    // With the default limit of 5, a record with 4 wrong tries still reaches the comparison; one
    // with 5 is refused even for the right code.
    if (record->attempts >= options.maxCodeAttempts) {
        throw ApiFailure(StatusCode::InvalidValue,
                         {"Too many wrong codes. Please ask for a new one.",
                          "Çok fazla hatalı kod girildi. Lütfen yeni bir kod isteyin."});
    }
    if (!Protocol::SignaturesEqual(record->codeHash, Sha256Hex(code))) {
        store.CountCodeAttempt(user.id, kind);
        guard.Count(guard.Limits().codeTriesPerAccount, triesKey, now);
        throw ApiFailure(StatusCode::InvalidValue, {"The code is wrong.", "Kod hatalı."});
    }
    store.DeleteCode(user.id, kind);
}

std::string Service::NewGuestName() {
    // Four random bytes give names such as "guest_1a2b3c4d". The loop is bounded, so repeated
    // clashes end in an error instead of an endless search.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string name = "guest_" + RandomHex(4);
        if (!store.FindUserByName(name)) {
            return name;
        }
    }
    throw StoreError("no free guest name");
}

// Returns an empty string when no country was sent, which Register and UpdateProfile take as
// leaving the field alone.
std::string Service::CountryParam(const Context& ctx) {
    std::string code = ctx.req.Text("country_code");
    for (char& c : code) {
        // Only ASCII letters are raised, whatever the locale, so "tr" is looked up as "TR".
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    if (!code.empty() && !store.CountryExists(code)) {
        throw ApiFailure(StatusCode::InvalidValue, {"The value of \"country_code\" is not a known country.",
                                                    "\"country_code\" bilinen bir ülke değil."});
    }
    return code;
}

}  // namespace WordRaceServer
