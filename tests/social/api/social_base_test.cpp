/*
 * Checks the requests that SocialBase builds from a SocialCall: which parameters go into the
 * address and which into the form, in what order, and what the signature covers. Most tests build
 * a request without sending it, compare its parts with lists written out here, and let
 * ServerAcceptsSignature recompute the signature from the request alone. Others look at the
 * address text from CreateUrl or at the log. Configuration comes from the fixture, and a test
 * changes it before it builds its request, since settings, token and language are read at that
 * time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "social/api/sha1_util.h"
#include "social/api/social_fixture.h"

namespace Vemra::SocialApi::Testing {
namespace {

using Protocol::Parameters;

// Leaving out `values` gives an empty optional, which stands for a call without parameters of its
// own.
SocialCall Call(std::string path, HTTPMethod method, bool token, bool game,
                std::optional<Values> values = {}) {
    SocialCall call;
    call.apiRequest = std::move(path);
    call.method = method;
    call.addAccessToken = token;
    call.addGameCode = game;
    call.values = std::move(values);
    return call;
}

// A SHA-1 digest has 20 bytes, hence 40 hex digits. Upper-case digits are refused because the
// signature is compared as text.
bool IsLowerHex40(const std::string& text) {
    return text.size() == 40 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

using SocialBaseTest = SocialFixture;

TEST_F(SocialBaseTest, SignedPostSendsOwnThenCommonParametersAndSignsTheSortedSet) {
    const Engine::HttpRequest request = SocialBase::BuildRequest(
        Call("send-friendship-request", HTTPMethod::POST, true, false, Values{{"user_id", "42"}}));

    EXPECT_EQ(request.method, Engine::HttpMethod::Post);
    // The lists are compared in order: the call's own value comes first, then the common ones. The
    // address below carries the same common values in another order, with access_token last before
    // the signature.
    const Parameters expectedForm = {{"user_id", "42"},
                                     {"access_token", kToken},
                                     {"client_id", "client-7"},
                                     {"device_id", "device-1"},
                                     {"ui_lang", "en"}};
    EXPECT_EQ(request.form, expectedForm);

    // Worked out by hand: three line feeds, then the sorted, unescaped set; secret and a line feed at the
    // end.
    const std::string base =
        "POST\n/api/social-api/v1/json/tur/send-friendship-request\nsocial.example.test:8443\n"
        "access_token=tok/en+1&x&client_id=client-7&device_id=device-1&ui_lang=en&user_id=42";
    // The hash input is the base, a line feed, the secret and a line feed. The token goes in
    // unescaped as tok/en+1&x, while the address carries it as tok%2Fen%2B1%26x, so escaping
    // before hashing would change the signature.
    const std::string signature = SHA1Util::SHA1HashStringForUTF8String(base + "\n" + kSecret + "\n");
    EXPECT_TRUE(IsLowerHex40(signature));
    EXPECT_EQ(
        request.url,
        "https://social.example.test:8443/api/social-api/v1/json/tur/send-friendship-request"
        "?client_id=client-7&device_id=device-1&ui_lang=en&access_token=tok%2Fen%2B1%26x&client_signature=" +
            signature);
    EXPECT_TRUE(ServerAcceptsSignature(request, kSecret));
    EXPECT_FALSE(ServerAcceptsSignature(request, "another-secret"));
}

TEST_F(SocialBaseTest, GetWithoutOwnParametersEndsWithTheSignature) {
    const Engine::HttpRequest request =
        SocialBase::BuildRequest(Call("user-info", HTTPMethod::GET, true, false));
    EXPECT_EQ(request.method, Engine::HttpMethod::Get);
    EXPECT_TRUE(request.form.empty());
    const SplitUrl url = Split(request.url);
    ASSERT_FALSE(url.query.empty());
    EXPECT_EQ(url.query.back().first, "client_signature");
    EXPECT_TRUE(IsLowerHex40(url.query.back().second));
    // The last entry is the signature, checked above, so the rest can be compared as a whole.
    const Parameters head(url.query.begin(), url.query.end() - 1);
    const Parameters expected = {
        {"client_id", "client-7"}, {"device_id", "device-1"}, {"ui_lang", "en"}, {"access_token", kToken}};
    EXPECT_EQ(head, expected);
    EXPECT_TRUE(ServerAcceptsSignature(request, kSecret));
}

TEST_F(SocialBaseTest, SignedGetRepeatsTheCommonParametersAfterItsOwn) {
    const Engine::HttpRequest request = SocialBase::BuildRequest(Call(
        "scores", HTTPMethod::GET, true, true,
        Values{{"scoreboard_code", "main"}, {"period", "this_week"}, {"source", "all"}, {"limit", "20"}}));
    const SplitUrl url = Split(request.url);
    // In a signed GET with own values the signature sits in the middle of the query, so it has to
    // be searched for. The common parameters stand before it, and the own values followed by the
    // common ones again stand after it.
    const auto at = std::find_if(url.query.begin(), url.query.end(),
                                 [](const auto& p) { return p.first == "client_signature"; });
    ASSERT_NE(at, url.query.end());
    const Parameters before(url.query.begin(), at);
    const Parameters after(at + 1, url.query.end());
    const Parameters expectedBefore = {{"client_id", "client-7"},
                                       {"device_id", "device-1"},
                                       {"ui_lang", "en"},
                                       {"access_token", kToken},
                                       {"game_code", "wordrace"}};
    // The own values keep the order in which the call gave them. The repeated common ones start
    // with access_token and game_code here, whereas before the signature those two come last.
    const Parameters expectedAfter = {{"scoreboard_code", "main"},
                                      {"period", "this_week"},
                                      {"source", "all"},
                                      {"limit", "20"},
                                      {"access_token", kToken},
                                      {"game_code", "wordrace"},
                                      {"client_id", "client-7"},
                                      {"device_id", "device-1"},
                                      {"ui_lang", "en"}};
    EXPECT_EQ(before, expectedBefore);
    EXPECT_EQ(after, expectedAfter);
    // The verifier folds the repeated parameters into one set before hashing, so access_token
    // counts once although the query holds it twice.
    EXPECT_TRUE(ServerAcceptsSignature(request, kSecret));
}

TEST_F(SocialBaseTest, ReservedCharactersArriveUnchangedAndStillVerify) {
    // Holds characters with a meaning of their own in a query, such as &, +, =, %, ? and #, a
    // space, and a two-byte UTF-8 letter. One missed or doubled escape would change the value that
    // comes back.
    const std::string tricky = "a&b+c d=e%f?g#h/\xC3\xBC";
    for (HTTPMethod method : {HTTPMethod::GET, HTTPMethod::POST}) {
        const Engine::HttpRequest request = SocialBase::BuildRequest(
            Call("check-user-name", method, false, false, Values{{"user_name", tricky}}));
        Parameters received = Split(request.url).query;
        if (method == HTTPMethod::POST) {
            // A POST carries its own values in the form and not in the address, so the form is
            // encoded as for sending and parsed again.
            received = *Protocol::ParseForm(Engine::HttpForm::EncodeFields(request.form));
        }
        EXPECT_EQ(Protocol::FindParameter(received, "user_name"), tricky);
        EXPECT_TRUE(ServerAcceptsSignature(request, kSecret));
    }
}

TEST_F(SocialBaseTest, TamperedParameterNoLongerVerifies) {
    Engine::HttpRequest request = SocialBase::BuildRequest(
        Call("scores", HTTPMethod::POST, true, false, Values{{"scoreboard_code", "main"}, {"score", "10"}}));
    ASSERT_TRUE(ServerAcceptsSignature(request, kSecret));
    // Own values come first in the given order, so index 0 is scoreboard_code and index 1 is
    // score. Changing 10 to 99999 leaves the old signature in the address, which no longer fits
    // the form.
    request.form[1].second = "99999";
    EXPECT_FALSE(ServerAcceptsSignature(request, kSecret));
}

TEST_F(SocialBaseTest, TestModeReplacesDeviceClientAndSecret) {
    SetResource(R"({"serverURL":"social.example.test:8443","clientAndroidID":"client-7","gameCode":"wordrace",
                    "testMode":true,"testDeviceID":"test-device","testClientID":"test-client"})");
    // The test secret comes from the environment too. The normal secret is still set by the
    // fixture, so the last check shows that test mode signs with the other one.
    SetEnv("WORDRACE_SOCIAL_TEST_SECRET", "test-secret");
    const Engine::HttpRequest request = SocialBase::BuildRequest(
        Call("send-friendship-request", HTTPMethod::POST, true, false, Values{{"user_id", "42"}}));
    const SplitUrl url = Split(request.url);
    EXPECT_EQ(Protocol::FindParameter(url.query, "client_id"), "test-client");
    EXPECT_EQ(Protocol::FindParameter(url.query, "device_id"), "test-device");
    EXPECT_EQ(Protocol::FindParameter(request.form, "client_id"), "test-client");
    EXPECT_EQ(Protocol::FindParameter(request.form, "device_id"), "test-device");
    EXPECT_TRUE(ServerAcceptsSignature(request, "test-secret"));
    EXPECT_FALSE(ServerAcceptsSignature(request, kSecret));
}

TEST_F(SocialBaseTest, PlainHttpSwitchLastsForTheRun) {
    SetResource(R"({"useHttps":false,"serverURL":"127.0.0.1:8080","clientAndroidID":"c","gameCode":"g"})");
    EXPECT_EQ(SocialBase::CreateUrl("date", HTTPMethod::GET, true, false, nullptr)
                  .rfind("http://127.0.0.1:8080/api/social-api/v1/json/tur/date?", 0),
              0u);
    SetResource(R"({"useHttps":true,"serverURL":"127.0.0.1:8080","clientAndroidID":"c","gameCode":"g"})");
    EXPECT_EQ(SocialBase::CreateUrl("date", HTTPMethod::GET, true, false, nullptr).rfind("http://", 0), 0u);
}

TEST_F(SocialBaseTest, WithoutSecretTheRequestIsUnsignedAndValuesStayAsGiven) {
    // Without a secret there is no client_signature in the address. The values are passed by
    // pointer, and the comparison after the call shows that the unsigned path adds nothing to
    // them.
    ClearEnv("WORDRACE_SOCIAL_SECRET");
    Values values = {{"email", "a@b.co"}};
    const std::string url =
        SocialBase::CreateUrl("reset-password/step-1", HTTPMethod::POST, false, false, &values);
    EXPECT_EQ(url,
              "https://social.example.test:8443/api/social-api/v1/json/tur/reset-password/step-1"
              "?client_id=client-7&device_id=device-1&ui_lang=en");
    EXPECT_EQ(values, (Values{{"email", "a@b.co"}}));
    // An unsigned POST without own parameters sends an empty form.
    EXPECT_TRUE(SocialBase::BuildRequest(Call("logout", HTTPMethod::POST, true, false)).form.empty());
}

TEST_F(SocialBaseTest, SignedPostWithoutOwnParametersCarriesTheCommonOnes) {
    const Engine::HttpRequest request =
        SocialBase::BuildRequest(Call("logout", HTTPMethod::POST, true, false));
    // The same logout call has an empty form when unsigned. With a secret, the form holds the four
    // common parameters even though the call has none of its own.
    const Parameters expected = {
        {"access_token", kToken}, {"client_id", "client-7"}, {"device_id", "device-1"}, {"ui_lang", "en"}};
    EXPECT_EQ(request.form, expected);
    EXPECT_TRUE(ServerAcceptsSignature(request, kSecret));
}

TEST_F(SocialBaseTest, MissingSettingsAndMissingIdsAreLoggedButTheRequestStillGoesOut) {
    SetResource(std::nullopt);
    const std::string url = SocialBase::CreateUrl("user-info", HTTPMethod::GET, true, true, nullptr);
    EXPECT_EQ(url,
              "https:///api/social-api/v1/json/tur/user-info?client_id=&device_id=device-1&ui_lang=en"
              "&access_token=tok%2Fen%2B1%26x&game_code=");
    EXPECT_NE(AllLogs().find("error: Create Settings File!! --> SocialApi/Resources/Settings"),
              std::string::npos);
    EXPECT_NE(AllLogs().find("error: Please set Client IDs and GameCode!! --> SocialApi/Resources/Settings"),
              std::string::npos);

    // The earlier messages would satisfy or spoil the next searches. This time the settings exist
    // but lack the client id, so only the second message may appear, even though gameCode is set.
    logs.clear();
    SetResource(R"({"serverURL":"h","gameCode":"g"})");
    SocialBase::CreateUrl("user-info", HTTPMethod::GET, false, false, nullptr);
    EXPECT_EQ(AllLogs().find("Create Settings File"), std::string::npos);
    EXPECT_NE(AllLogs().find("Please set Client IDs and GameCode!!"), std::string::npos);
}

TEST_F(SocialBaseTest, TokenAndLanguageAreReadAtEveryRequest) {
    std::string token = "first";
    // The lambda captures the variable by reference, so assigning "second" below changes what the
    // next request gets without setting a new provider.
    SocialBase::SetAccessTokenProvider([&] { return token; });
    SocialBase::SetUiLanguageProvider([] { return std::string("TR"); });
    // The closing & makes the search match the whole token value; it is there because another
    // parameter follows.
    EXPECT_NE(SocialBase::CreateUrl("user-info", HTTPMethod::GET, true, false, nullptr)
                  .find("&access_token=first&"),
              std::string::npos);
    token = "second";
    const std::string url = SocialBase::CreateUrl("user-info", HTTPMethod::GET, true, false, nullptr);
    EXPECT_NE(url.find("&access_token=second&"), std::string::npos);
    EXPECT_NE(url.find("ui_lang=tr"), std::string::npos);
    // The provider returned "TR"; the language is kept in lower case, both in the query and in
    // this shared field.
    EXPECT_EQ(SocialBase::uiLanguage, "tr");
    EXPECT_EQ(SocialBase::vemraUrl, "social.example.test:8443");
}

TEST_F(SocialBaseTest, SendHandsTheParsedReplyToTheCallback) {
    std::vector<StatusResponse> replies;
    SocialBase::Send(Call("user-info", HTTPMethod::GET, true, false),
                     [&](const StatusResponse& r) { replies.push_back(r); });
    // The recording transport does not reply by itself, so the request must have been stored
    // before Answer can reach its callback at index 0.
    ASSERT_EQ(transport.requests.size(), 1u);
    Engine::HttpResponse response;
    response.transportOk = true;
    response.statusCode = 200;
    response.body = R"({"status":true,"data":{"user":{"user_id":42}}})";
    transport.Answer(0, response);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies[0].isSuccess);
    EXPECT_EQ(replies[0].json["data"]["user"]["user_id"], 42);
}

TEST_F(SocialBaseTest, NoSecretOrTokenReachesTheLog) {
    SetResource(
        R"({"serverURL":"h","clientAndroidID":"c","gameCode":"g","clientSecretAndroid":"shipped-secret"})");
    // This call is signed and carries the token, so the secret and the token are both in use while
    // the log is being collected.
    SocialBase::BuildRequest(Call("scores", HTTPMethod::POST, true, true, Values{{"score", "1"}}));
    const std::string all = AllLogs();
    EXPECT_NE(all.find("clientSecretAndroid"), std::string::npos);  // the refused field is named...
    EXPECT_EQ(all.find("shipped-secret"), std::string::npos);       // ...its value never appears
    EXPECT_EQ(all.find(kSecret), std::string::npos);
    EXPECT_EQ(all.find("tok/en"), std::string::npos);
}

}  // namespace
}  // namespace Vemra::SocialApi::Testing
