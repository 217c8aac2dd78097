// Signature, routing and parameter checks every request goes through.
#include "server_fixture.h"

namespace WordRaceServerTest {
namespace {

// Adds nothing to the fixture but its own suite name, which also becomes part of the temporary
// directory's name.
class RequestChecks : public ServerFixture {};

TEST_F(RequestChecks, SignedPostAndSignedGetWithRepeatedCommonParametersAreAccepted) {
    const std::string a = Guest("device-a");
    const std::string b = Guest("device-b");
    const Json sent =
        Call("POST", "send-friendship-request", {{"user_id", std::to_string(UserId(b))}}, As(a));
    EXPECT_TRUE(sent["status"].get<bool>()) << sent.dump();

    // The GET carries client_id, device_id, ui_lang and access_token twice, with equal values.
    const auto request =
        BuildRequest("GET", "friendship-requests",
                     {{"type", "to_me"}, {"is_ignored", "0"}, {"order_by", "create_date"}}, As(b));
    ASSERT_NE(request.query.find("client_signature="), std::string::npos);
    // The search starts at the signature, so it skips the access_token that stands before it and
    // succeeds only if the token is repeated afterwards.
    EXPECT_NE(request.query.find("access_token", request.query.find("client_signature=")), std::string::npos);
    const Json listed = Send(request);
    ASSERT_TRUE(listed["status"].get<bool>()) << listed.dump();
    // The one item is the request that device-a sent to device-b above.
    EXPECT_EQ(listed["data"]["items"].size(), 1u);
}

TEST_F(RequestChecks, ReservedCharactersArriveUnchangedUnderAValidSignature) {
    const std::string token = Guest("device-a");
    // Each character here would change under a wrong round of decoding: a bare & splits the form,
    // a bare + reads as a space, and %41 turns into A if it is decoded twice. The text must also
    // be a JSON object, since it is stored as game status data.
    const std::string document = R"({"note":"a&b+c=d %41 ü"})";
    const Json saved = Call("POST", "game-status-new", {{"data", document}}, As(token, true));
    ASSERT_TRUE(saved["status"].get<bool>()) << saved.dump();
    const Json read = Call("GET", "game-status", {}, As(token, true));
    EXPECT_EQ(read["data"]["data"]["note"], "a&b+c=d %41 ü");

    // The same characters in a GET value (after the signature) are checked as they were signed.
    const Json check = Call("GET", "check-email", {{"email", "x&y+z@example.com"}});
    EXPECT_TRUE(check["status"].get<bool>()) << check.dump();
    // No account with this address has been made in this test, so the check succeeds and reports
    // that it does not exist.
    EXPECT_FALSE(check["data"]["exists"].get<bool>());
}

TEST_F(RequestChecks, RefusesWhatTheSignatureDoesNotCover) {
    const std::string token = Guest("device-a");
    struct Case {
        const char* what;
        std::function<void(WordRaceServer::HttpRequestData&)> change;
    };
    // Each change is applied after signing, so the signature still describes the request as it was
    // built. The tampered score keeps the length of the form, 8 characters for 8. Cutting the
    // query at the signature loses nothing else, because on a POST the signature is its last
    // parameter.
    const std::vector<Case> cases = {
        {"tampered form value", [](auto& r) { r.body.replace(r.body.find("score=10"), 8, "score=99"); }},
        {"other host", [](auto& r) { r.host = "evil.test"; }},
        {"signature removed",
         [](auto& r) { r.query = r.query.substr(0, r.query.find("&client_signature=")); }},
        {"second, different signature", [](auto& r) { r.query += "&client_signature=abc"; }},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that one change cannot leak into the next.
        auto request =
            BuildRequest("POST", "scores", {{"scoreboard_code", "main"}, {"score", "10"}}, As(token));
        c.change(request);
        const Json reply = Send(request);
        EXPECT_EQ(Code(reply), "access_denied") << c.what;
    }
}

TEST_F(RequestChecks, RefusesForeignSecretsUnknownClientsAndForeignGameCodes) {
    // Only the secret differs: the request still names client-a but is signed with the key of
    // client-b.
    CallOptions otherSecret;
    otherSecret.secret = "secret-of-client-b-5678";
    EXPECT_EQ(Code(Call("POST", "auth", {}, otherSecret)), "access_denied");

    CallOptions unknown;
    unknown.clientId = "nobody";
    unknown.secret = "secret-of-nobody-0000";
    EXPECT_EQ(Code(Call("POST", "auth", {}, unknown)), "access_denied");
    // A client registered while the server runs is honoured at once: not finding it was not remembered.
    store->AddClient({"nobody", "secret-of-nobody-0000", kGameCode, "linux"});
    // The options are the same as in the refused call, so only the new registration can explain
    // the success.
    EXPECT_EQ(Code(Call("POST", "auth", {}, unknown)), "(success)");

    // client-b signs correctly but asks with the game code of client-a.
    CallOptions foreignGame;
    foreignGame.clientId = "client-b";
    foreignGame.secret = "secret-of-client-b-5678";
    // No login here issued this token, yet the expected code is access_denied and not
    // auth_required: the game code is refused whatever the token.
    foreignGame.token = "0";
    foreignGame.gameCode = true;
    EXPECT_EQ(Code(Call("GET", "game-status", {}, foreignGame)), "access_denied");
    // Send overwrites this field on each call, so it has to be read before the next request.
    EXPECT_EQ(lastHttpStatus, 403);
}

TEST_F(RequestChecks, DifferingRepeatsOfAParameterAreRefused) {
    // BuildRequest already puts the email in the query, so the line below makes a second one with
    // another value. The expected code is invalid_value, whereas a second, different signature
    // gives access_denied.
    auto request = BuildRequest("GET", "check-email", {{"email", "a@b.co"}}, {});
    request.query += "&email=c@d.co";
    EXPECT_EQ(Code(Send(request)), "invalid_value");
}

TEST_F(RequestChecks, StatusCodesForBadRequests) {
    const std::string token = Guest("device-a");
    struct Case {
        std::string method, path;
        Params own;
        std::string token;
        bool game;
        std::string expected;
    };
    // An empty token means that no access_token is sent, while f00d is sent but was never issued;
    // both must end in auth_required. A limit of 1001 is one above the 1000 that the countries
    // test in the scores suite uses with success. The text [1,2] is valid JSON but an array, and
    // game status data has to be an object.
    const std::vector<Case> cases = {
        {"GET", "auth", {}, "", false, "invalid_method"},
        {"POST", "no-such-thing", {}, "", false, "not_found"},
        {"POST", "scores", {{"scoreboard_code", "main"}}, token, false, "missing_parameter"},
        {"POST", "scores", {{"scoreboard_code", "main"}, {"score", "12x"}}, token, false, "invalid_value"},
        {"POST", "scores", {{"scoreboard_code", "main"}, {"score", "-1"}}, token, false, "invalid_value"},
        {"POST",
         "scores",
         {{"scoreboard_code", "main"}, {"score", "5"}, {"extra", "1"}},
         token,
         false,
         "unknown_parameter"},
        {"POST", "scores", {{"scoreboard_code", "nope"}, {"score", "5"}}, token, false, "not_found"},
        {"GET",
         "scores",
         {{"scoreboard_code", "main"}, {"period", "forever"}, {"source", "all"}, {"limit", "20"}},
         token,
         false,
         "invalid_value"},
        {"GET", "countries", {{"limit", "1001"}}, token, false, "invalid_value"},
        {"GET", "check-user-name", {{"user_name", "no spaces"}}, "", false, "invalid_value"},
        {"POST",
         "register",
         {{"email", "x@y.co"}, {"user_name", std::string(40, 'a')}, {"password", "secret1"}},
         "",
         false,
         "invalid_value"},
        {"POST", "game-status-new", {{"data", "[1,2]"}}, token, true, "invalid_value"},
        {"GET", "game-status", {}, token, false, "missing_parameter"},
        {"GET", "user-info", {}, "", false, "auth_required"},
        {"GET", "user-info", {}, "f00d", false, "auth_required"},
    };
    for (const auto& c : cases) {
        CallOptions o;
        o.token = c.token;
        o.gameCode = c.game;
        const Json reply = Call(c.method, c.path, c.own, o);
        EXPECT_FALSE(reply["status"].get<bool>()) << c.path;
        // Code gives "(success)" when the reply has no status_code, so a wrongly accepted request
        // shows up here by that text.
        EXPECT_EQ(Code(reply), c.expected) << c.method << " " << c.path << ": " << reply.dump();
        // The default is an empty string, so a reply without a message fails just like one with an
        // empty message.
        EXPECT_FALSE(reply.value("message", std::string()).empty()) << c.path;
    }
}

TEST_F(RequestChecks, FailureEnvelopeSpeaksTheRequestedLanguage) {
    CallOptions tr;
    tr.uiLang = "tr";
    // Handle is called directly because the exact bytes of the body are compared, key order
    // included. Send would parse them, and nlohmann::json sorts object keys.
    const WordRaceServer::Reply reply = service->Handle(BuildRequest("GET", "user-info", {}, tr));
    EXPECT_EQ(reply.body,
              R"({"status":false,"status_code":"auth_required","message":"Lütfen önce giriş yapın."})");
    EXPECT_EQ(reply.httpStatus, 401);
    const Json en = Call("GET", "user-info", {});
    EXPECT_EQ(en["message"], "Please log in first.");
}

TEST_F(RequestChecks, MalformedTransportInputIsRefusedNotGuessed) {
    struct Case {
        const char* what;
        std::function<void(WordRaceServer::HttpRequestData&)> change;
        const char* expected;
    };
    // These changes also come after signing, but the expected codes are invalid_value and
    // not_found instead of access_denied: the form of a request and its path are judged before its
    // signature.
    const std::vector<Case> cases = {
        {"broken escape", [](auto& r) { r.query += "&x=%4"; }, "invalid_value"},
        {"form sent as JSON", [](auto& r) { r.contentType = "application/json"; }, "invalid_value"},
        {"too many parameters",
         [](auto& r) {
             // The names run from p0 to p59 and all differ, so the refusal comes from their number
             // and not from a repeated parameter.
             for (int i = 0; i < 60; ++i) {
                 r.query += "&p" + std::to_string(i) + "=1";
             }
         },
         "invalid_value"},
        {"path outside the api", [](auto& r) { r.path = "/etc/passwd"; }, "not_found"},
    };
    for (const auto& c : cases) {
        auto request = BuildRequest("POST", "auth", {{"email", "a@b.co"}, {"password", "secret1"}}, {});
        c.change(request);
        EXPECT_EQ(Code(Send(request)), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace WordRaceServerTest
