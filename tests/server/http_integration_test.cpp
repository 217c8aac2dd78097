// The server on a loopback port, driven through the game's own request layer and HTTP client.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/core/logger.h"
#include "engine/core/main_thread_queue.h"
#include "engine/platform/http_client.h"
#include "server/http_server.h"
#include "server/service.h"
#include "server/sqlite_store.h"
#include "social/api/settings.h"
#include "social/api/social_base.h"

namespace WordRaceServerTest {
namespace {

using namespace std::chrono_literals;
using Vemra::SocialApi::HTTPMethod;
using Vemra::SocialApi::Settings;
using Vemra::SocialApi::SocialBase;
using Vemra::SocialApi::SocialCall;
using Vemra::SocialApi::StatusResponse;
using Vemra::SocialApi::Values;

// Stored for client-7 in SetUp and also placed in the environment map the client layer reads, so
// both ends sign with the same value until a test calls SetSecret.
constexpr const char* kSecret = "live-secret-of-client-7";
constexpr const char* kOtherSecret = "live-secret-of-client-8";
// Seven days in seconds, 604800. The service gets it as the token lifetime and the expiry test
// adds it to the clock, so both have to use this one constant.
constexpr std::int64_t kTtl = 7 * 86400;

// Runs a real server on its own thread and lets a test talk to it through the static SocialBase
// layer. SetUp builds store, service and server in that order, then points the layer's settings at
// the chosen port. The providers read the fixture's fields when a request is built, so a test
// changes player, device or language by assigning to a field. Replies reach the test through the
// main-thread queue, which Wait drains.
class LiveServer : public ::testing::Test {
protected:
    void SetUp() override {
        // Test name plus process id keeps the database apart from those of other tests, even when
        // several test processes run at the same moment.
        dir = std::filesystem::temp_directory_path() /
              ("wr-live-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        store = std::make_unique<WordRaceServer::SqliteStore>((dir / "social.db").string());
        store->AddClient({"client-7", kSecret, "wordrace", "linux"});
        store->AddClient({"client-8", kOtherSecret, "wordrace", "linux"});
        store->AddScoreboard({0, "main", "Main", "", "", "", "", 1});
        WordRaceServer::ServiceOptions options;
        options.passwordIterations = 1000;
        options.tokenLifetime = kTtl;
        // Token ages are measured on this counter instead of the wall clock, so a test can let a
        // week pass with one addition.
        options.clock = [this] { return now.load(); };
        options.log = [](std::string_view) {};
        service = std::make_unique<WordRaceServer::Service>(*store, nullptr, options);
        WordRaceServer::HttpServerOptions httpOptions;
        httpOptions.threads = 4;
        httpOptions.accessLog = false;
        http = std::make_unique<WordRaceServer::HttpServer>(*service, httpOptions);
        // Port 0 lets the system pick a free port, and Bind returns the one it got. Binding here,
        // before the thread starts, makes the number available for the settings below.
        port = http->Bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        serving = std::thread([this] { http->Listen(); });

        SocialBase::Reset();
        UseServer(port, false);
        // The loader reads `resource` each time it is called, so UseServer can change the text
        // without installing a new loader. A path other than the settings path yields nullopt.
        Settings::SetResourceLoader([this](std::string_view path) -> std::optional<std::string> {
            if (path != Settings::kResourcePath) {
                return std::nullopt;
            }
            return resource;
        });
        Settings::SetUserFile({});
        environment["WORDRACE_SOCIAL_SECRET"] = kSecret;
        // The returned pointer refers to the string inside the map and is valid until that entry
        // is changed. SetEnv and SetSecret therefore call Settings::Invalidate right after they
        // assign.
        Settings::SetEnvironment([this](const char* name) -> const char* {
            const auto it = environment.find(name);
            return it == environment.end() ? nullptr : it->second.c_str();
        });
        Engine::Logger::SetEchoToStderr(false);
    }

    // Tears down from the outside in: the HTTP client goes first and what it queued is drained
    // while the fixture still exists. Then the server stops, its thread is joined, and server,
    // service and store are released in the reverse of their building order. The directory is
    // removed last, once the database in it is closed.
    void TearDown() override {
        client.Shutdown();
        Engine::MainThreadQueue::Main().Drain();
        http->Stop();
        // When the port assertion in SetUp fails, the thread was not started yet, and joining such
        // a thread would throw.
        if (serving.joinable()) {
            serving.join();
        }
        Engine::Logger::SetEchoToStderr(true);
        // The layer and the settings are static and hold lambdas that capture this fixture, so
        // they are reset before the fixture is destroyed.
        SocialBase::Reset();
        Settings::ResetSources();
        http.reset();
        service.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }

    // Points the client layer at another server and can be called in the middle of a test, as the
    // HTTPS test does. The port becomes part of serverURL and `https` becomes the JSON literal
    // true or false. Reset comes before the setters so that it can't undo them, and Invalidate
    // comes last so that the next request sees the new resource text.
    void UseServer(int serverPort, bool https) {
        resource = std::string(R"({"useHttps":)") + (https ? "true" : "false") +
                   R"(,"serverURL":"127.0.0.1:)" + std::to_string(serverPort) +
                   R"(","clientAndroidID":"client-7","gameCode":"wordrace"})";
        SocialBase::Reset();
        SocialBase::SetAccessTokenProvider([this] { return token; });
        SocialBase::SetDeviceIdProvider([this] { return device; });
        SocialBase::SetUiLanguageProvider([this] { return language; });
        SocialBase::SetTransport(&client);
        Settings::Invalidate();
    }

    // Changes the fixture's own map, not the environment of the process, so nothing leaks into
    // other tests. Without Invalidate, settings that were already read could stay in use.
    void SetEnv(const std::string& name, const std::string& value) {
        environment[name] = value;
        Settings::Invalidate();
    }

    void SetSecret(const std::string& secret) {
        environment["WORDRACE_SOCIAL_SECRET"] = secret;
        Settings::Invalidate();
    }

    // Makes an asynchronous call look synchronous. No game loop runs here, so this loop drains the
    // main-thread queue itself, pausing 1 ms between rounds. The shared optional has no lock,
    // which relies on the callback running on this thread, inside Drain.
    StatusResponse Wait(const std::function<void(SocialBase::Callback)>& start) {
        // Shared, so a reply that comes after the deadline lands in a live place.
        auto reply = std::make_shared<std::optional<StatusResponse>>();
        start([reply](const StatusResponse& r) { *reply = r; });
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!*reply && std::chrono::steady_clock::now() < deadline) {
            Engine::MainThreadQueue::Main().Drain();
            std::this_thread::sleep_for(1ms);
        }
        // After 30 seconds without a reply the caller gets a failed response with a readable
        // message, so the test reports a failure instead of hanging.
        return reply->value_or(StatusResponse{false, "no reply within 30 s", "", {}, {}});
    }

    // The parameter `token` is a switch that hides the member of the same name: it says whether to
    // attach an access token, while the token's text comes from the provider. Leaving `values` out
    // sends a call without parameters of its own.
    StatusResponse Send(const std::string& path, HTTPMethod method, bool token, bool game,
                        std::optional<Values> values = std::nullopt) {
        SocialCall call;
        call.apiRequest = path;
        call.method = method;
        call.addAccessToken = token;
        call.addGameCode = game;
        call.values = std::move(values);
        return Wait([&](SocialBase::Callback done) { SocialBase::Send(call, std::move(done)); });
    }

    // A guest login on `deviceId`; the session's token becomes the one the layer sends.
    std::int64_t LoginGuest(const std::string& deviceId) {
        // Set before sending, because the device provider is asked while the request is being
        // built.
        device = deviceId;
        const StatusResponse reply = Send("auth", HTTPMethod::POST, false, false);
        // A plain EXPECT, since the ASSERT macros return without a value and can't be used in a
        // function that returns the user id.
        EXPECT_TRUE(reply.isSuccess) << reply.messageDeveloper << " / " << reply.messageUI;
        token = reply.json["data"]["access_token"].get<std::string>();
        return reply.json["data"]["user_info"]["user_id"].get<std::int64_t>();
    }

    std::filesystem::path dir;
    // Atomic because server threads read it through the service's clock while the test thread may
    // advance it.
    std::atomic<std::int64_t> now{1798632000};
    std::unique_ptr<WordRaceServer::SqliteStore> store;
    std::unique_ptr<WordRaceServer::Service> service;
    std::unique_ptr<WordRaceServer::HttpServer> http;
    std::thread serving;
    int port = 0;
    std::map<std::string, std::string> environment;
    // JSON text served as the settings resource; UseServer rewrites it.
    std::string resource;
    std::string token;
    std::string device = "device-1";
    std::string language = "en";
    // Declared last and so destroyed first, before the strings and the map that the providers
    // read.
    Engine::HttpClient client;
};

TEST_F(LiveServer, FriendsAndScoresThroughSignedPostsAndGets) {
    const std::int64_t ann = LoginGuest("device-ann");
    // Each login overwrites `token`, so both are kept here. From now on the test changes player by
    // setting `token` and `device` together.
    const std::string annToken = token;
    const std::int64_t bob = LoginGuest("device-bob");
    const std::string bobToken = token;

    // The signed form of a friendship request.
    token = annToken;
    device = "device-ann";
    const StatusResponse sent = Send("send-friendship-request", HTTPMethod::POST, true, false,
                                     Values{{"user_id", std::to_string(bob)}});
    ASSERT_TRUE(sent.isSuccess) << sent.messageDeveloper << " / " << sent.messageUI;

    // A signed GET with own parameters carries the common ones twice.
    token = bobToken;
    device = "device-bob";
    const StatusResponse requests =
        Send("friendship-requests", HTTPMethod::GET, true, false,
             Values{{"type", "to_me"}, {"is_ignored", "0"}, {"order_by", "create_date"}});
    ASSERT_TRUE(requests.isSuccess) << requests.messageDeveloper << " / " << requests.messageUI;
    ASSERT_EQ(requests.json["data"]["items"].size(), 1u);
    EXPECT_EQ(requests.json["data"]["items"][0]["user_from"]["user_id"], ann);
    // The request is accepted by Bob, and user_id names the player who sent it. Only after this
    // does the my_friends list below have someone other than Ann to show.
    ASSERT_TRUE(Send("accept-friendship-request", HTTPMethod::POST, true, false,
                     Values{{"user_id", std::to_string(ann)}})
                    .isSuccess);

    // Still Bob's session, so 300 is his score; Ann posts 200 after the switch below.
    ASSERT_TRUE(
        Send("scores", HTTPMethod::POST, true, false, Values{{"scoreboard_code", "main"}, {"score", "300"}})
            .isSuccess);
    token = annToken;
    device = "device-ann";
    ASSERT_TRUE(
        Send("scores", HTTPMethod::POST, true, false, Values{{"scoreboard_code", "main"}, {"score", "200"}})
            .isSuccess);

    const StatusResponse list = Send(
        "scores", HTTPMethod::GET, true, true,
        Values{
            {"scoreboard_code", "main"}, {"period", "all_time"}, {"source", "my_friends"}, {"limit", "20"}});
    ASSERT_TRUE(list.isSuccess) << list.messageDeveloper << " / " << list.messageUI;
    // Ann asks for her friends' scores and gets two rows, Bob's and her own, with the higher score
    // first: 300, then 200.
    ASSERT_EQ(list.json["data"]["items"].size(), 2u);
    EXPECT_EQ(list.json["data"]["items"][0]["user"]["user_id"], bob);
    EXPECT_EQ(list.json["data"]["items"][1]["score"], 200);

    const StatusResponse position = Send("scoreboard-position", HTTPMethod::GET, true, false,
                                         Values{{"scoreboard_code", "main"}, {"source", "all"}});
    ASSERT_TRUE(position.isSuccess) << position.messageDeveloper;
    // Ann's 200 stands behind Bob's 300, which puts her second. The clock has not moved since her
    // post, so the same 200 is also today's score.
    EXPECT_EQ(position.json["data"]["all_time"]["position"], 2);
    EXPECT_EQ(position.json["data"]["today"]["score"], 200);
}

TEST_F(LiveServer, ReservedCharactersArriveUnchanged) {
    LoginGuest("device-ann");
    // Each piece breaks a different mistake in the encoding: & and = would split the pair, + would
    // turn into a space, %41 would become A if decoded twice, and the last two bytes are one
    // non-ASCII letter in UTF-8.
    const std::string tricky = "a&b+c d=%41/\xC3\xBC";
    const StatusResponse updated =
        Send("update-profile", HTTPMethod::POST, true, false, Values{{"first_name", tricky}});
    ASSERT_TRUE(updated.isSuccess) << updated.messageDeveloper << " / " << updated.messageUI;
    EXPECT_EQ(updated.json["data"]["user_info"]["first_name"], tricky);

    // And in a GET value, after the signature.
    const StatusResponse checked =
        Send("check-email", HTTPMethod::GET, false, false, Values{{"email", "a+b&c@example.com"}});
    ASSERT_TRUE(checked.isSuccess) << checked.messageDeveloper << " / " << checked.messageUI;
    // Only a guest has logged in, so no account has this address. A bare & in the value would have
    // cut it short at `a+b`.
    EXPECT_FALSE(checked.json["data"]["exists"].get<bool>());
}

TEST_F(LiveServer, TamperedOrForeignSignaturesAreRefused) {
    LoginGuest("device-ann");
    SocialCall call;
    call.apiRequest = "scores";
    call.method = HTTPMethod::POST;
    call.addAccessToken = true;
    call.values = Values{{"scoreboard_code", "main"}, {"score", "10"}};
    // The request is complete and signed at this point. The loop below then changes the score in
    // the form from 10 to 999999 and leaves the signature as it was, so the two no longer match.
    Engine::HttpRequest request = SocialBase::BuildRequest(call);
    for (auto& [key, value] : request.form) {
        if (key == "score") {
            value = "999999";
        }
    }
    const StatusResponse tampered = Wait([&](SocialBase::Callback done) {
        // Goes straight to the HTTP client, because SocialBase::Send would build and sign a new
        // request. GetStatusResponse then turns the raw reply into the form the other tests
        // compare.
        client.Send(request,
                    [done](const Engine::HttpResponse& r) { done(SocialBase::GetStatusResponse(r)); });
    });
    EXPECT_FALSE(tampered.isSuccess);
    EXPECT_EQ(tampered.messageDeveloper, "This user is not allowed for requested data or requested action.");

    // client-7's id signed with client-8's secret.
    SetSecret(kOtherSecret);
    const StatusResponse foreign = Send("user-info", HTTPMethod::GET, true, false);
    EXPECT_FALSE(foreign.isSuccess);
    EXPECT_EQ(foreign.messageDeveloper, "This user is not allowed for requested data or requested action.");
    // Checks the database as well as the reply: the altered score must not have been stored before
    // the refusal.
    EXPECT_EQ(store->CountScorePosts(store->FindScoreboard("main")->id), 0);
}

TEST_F(LiveServer, FailureMessagesForTheClientAndTokenExpiry) {
    // No session yet.
    const StatusResponse anonymous = Send("user-info", HTTPMethod::GET, true, false);
    EXPECT_FALSE(anonymous.isSuccess);
    EXPECT_EQ(anonymous.messageDeveloper, "Access token is required.");
    EXPECT_EQ(anonymous.messageUI, "Please log in first.");
    language = "TR";
    // The upper-case language code still selects the Turkish text, so the case of the code must
    // not matter.
    EXPECT_EQ(Send("user-info", HTTPMethod::GET, true, false).messageUI, "Lütfen önce giriş yapın.");
    language = "en";

    const StatusResponse unknown = Send("no-such-request", HTTPMethod::GET, false, false);
    EXPECT_EQ(unknown.messageDeveloper, "Requested object not found (eg the category or the product).");
    // The path exists, as LoginGuest posts to it, so this has to be told apart from the unknown
    // path above.
    const StatusResponse wrongMethod = Send("auth", HTTPMethod::GET, false, false);
    EXPECT_EQ(
        wrongMethod.messageDeveloper,
        "The method of the HTTP-request doesn’t fit specified request (eg GET requested instead of necessary "
        "POST).");

    LoginGuest("device-ann");
    EXPECT_TRUE(Send("date", HTTPMethod::GET, true, false).isSuccess);
    // The clock stood still since the login, so the token's age is now exactly 604800 seconds. The
    // token must already be refused at that age, not one second later; the same request passed at
    // age 0.
    now += kTtl;
    const StatusResponse expired = Send("date", HTTPMethod::GET, true, false);
    EXPECT_FALSE(expired.isSuccess);
    EXPECT_EQ(expired.messageDeveloper,
              "Received access token is not valid any more. It’s required to get a new access token by new "
              "authentication request, and then to repeat current request with a new token.");
}

// A JSON object of exactly `bytes` bytes, dense in characters the form encoding escapes.
std::string JsonObjectOfSize(std::size_t bytes) {
    // `bytes` must be at least 24: the opening takes 11 bytes, the text that starts the padding 11
    // and the end 2. With less, the unsigned subtraction below would wrap around.
    std::string text = "{\"levels\":[";
    // Stops with room to spare. An entry takes 15 bytes plus the digits of i, so 20 for a
    // five-digit i. The loop body runs only while at least 61 bytes are left, so at least 41
    // remain for the 13 closing bytes and some padding.
    for (int i = 0; text.size() + 60 < bytes; ++i) {
        text += "[" + std::to_string(i) + ",{\"a\":\"b c\"}],";
    }
    // Every entry above ends in a comma, which JSON does not allow before a closing bracket, so an
    // empty array takes the last place.
    text += "[]],\"pad\":\"";
    // The 2 leaves room for the closing quote and brace, which brings the total to exactly
    // `bytes`.
    text += std::string(bytes - text.size() - 2, 'x');
    text += "\"}";
    return text;
}

TEST_F(LiveServer, GameStatusOf64KiBIsStoredAndLargerIsRefusedWithTheEnvelope) {
    LoginGuest("device-ann");
    const std::string document = JsonObjectOfSize(64 * 1024);
    ASSERT_EQ(document.size(), 65536u);
    const StatusResponse stored =
        Send("game-status-new", HTTPMethod::POST, true, true, Values{{"level", "7"}, {"data", document}});
    ASSERT_TRUE(stored.isSuccess) << stored.messageDeveloper << " / " << stored.messageUI;
    const StatusResponse read = Send("game-status", HTTPMethod::GET, true, true);
    ASSERT_TRUE(read.isSuccess) << read.messageDeveloper;
    // Works out the padding's length from the text. The last `:"` stands at p, just before the
    // padding; those two characters and the final two are not padding, so its length is size - p -
    // 4. Adding 1 on the left gives size - p - 3 on the right.
    EXPECT_EQ(read.json["data"]["data"]["pad"].get<std::string>().size() + 1,
              document.size() - document.rfind(":\"") - 3);

    // 65537 is one byte past the largest document accepted above. 307200 is more than the whole
    // body the HTTP front takes, so that request is refused earlier. The client must see the same
    // message from both places.
    for (const std::size_t size : {std::size_t{64 * 1024 + 1}, std::size_t{300 * 1024}}) {
        const StatusResponse refused =
            Send("game-status-new", HTTPMethod::POST, true, true, Values{{"data", JsonObjectOfSize(size)}});
        EXPECT_FALSE(refused.isSuccess) << size;
        EXPECT_EQ(refused.messageDeveloper,
                  "Some of request parameters contains wrong data or it couldn’t be accepted.")
            << size;
        EXPECT_NE(refused.messageUI, "SERVER ERROR") << size;
    }
}

// A self-signed certificate for 127.0.0.1 that is its own authority, written as PEM files.
bool WriteSelfSignedCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* cert = X509_new();
    // Every step below depends on `ok`, so a failure falls through to the frees at the end, which
    // accept null.
    bool ok = key && cert;
    if (ok) {
        // The field counts from zero, so 2 means X.509 version 3, the version that has extensions.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from one minute ago, so it is already in force when the client connects, and for
        // one hour from now.
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, as a self-signed certificate requires.
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        // A client that connects to an IP address compares it with the alternative name, not with
        // CN. CA:TRUE and keyCertSign let the same file serve as the authority that vouches for
        // it.
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                         std::pair{NID_key_usage, "critical,keyCertSign,digitalSignature"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            // X509_add_ext stores a copy, so the extension is freed here whether or not it was
            // added.
            ok = ok && ext && X509_add_ext(cert, ext, -1) == 1;
            X509_EXTENSION_free(ext);
        }
        // Signing comes after the last extension because the signature covers them all. The call
        // returns the signature's length, hence the test for more than 0.
        ok = ok && X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        BIO* certOut = BIO_new_file(certFile.c_str(), "w");
        BIO* keyOut = BIO_new_file(keyFile.c_str(), "w");
        // The key is written without a cipher, so the server can load it without a passphrase.
        ok = certOut && keyOut && PEM_write_bio_X509(certOut, cert) == 1 &&
             PEM_write_bio_PrivateKey(keyOut, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        BIO_free(certOut);
        BIO_free(keyOut);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

TEST_F(LiveServer, HttpsServerIsTrustedOnlyThroughItsCaFile) {
    ASSERT_TRUE(WriteSelfSignedCertificate(dir / "cert.pem", dir / "key.pem"));
    WordRaceServer::HttpServerOptions options;
    options.tlsCert = (dir / "cert.pem").string();
    options.tlsKey = (dir / "key.pem").string();
    options.threads = 2;
    options.accessLog = false;
    // A second server over the same service; the fixture's plain one keeps running beside it.
    WordRaceServer::HttpServer https(*service, options);
    ASSERT_TRUE(https.IsValid());
    const int httpsPort = https.Bind("127.0.0.1", 0);
    ASSERT_GT(httpsPort, 0);
    std::thread thread([&] { https.Listen(); });
    UseServer(httpsPort, true);

    const StatusResponse untrusted = Send("auth", HTTPMethod::POST, false, false);
    EXPECT_FALSE(untrusted.isSuccess);
    EXPECT_NE(untrusted.messageUI, "SERVER ERROR") << "a certificate failure is a transport failure";
    EXPECT_FALSE(untrusted.messageUI.empty());

    // The server's own certificate is named as the CA file. The same login that failed above must
    // now succeed, with no other setting changed.
    SetEnv("WORDRACE_SOCIAL_CA_FILE", (dir / "cert.pem").string());
    const StatusResponse trusted = Send("auth", HTTPMethod::POST, false, false);
    EXPECT_TRUE(trusted.isSuccess) << trusted.messageDeveloper << " / " << trusted.messageUI;

    // The thread has to be joined before it and the server go out of scope, since destroying a
    // joinable thread ends the process.
    https.Stop();
    thread.join();
}

TEST(ServerTls, MissingCertificateFilesMakeAnInvalidServer) {
    WordRaceServer::HttpServerOptions options;
    options.tlsCert = "/nonexistent/cert.pem";
    options.tlsKey = "/nonexistent/key.pem";
    const auto dir = std::filesystem::temp_directory_path() / ("wr-tls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The inner block closes the store before the directory that holds it is removed.
        WordRaceServer::SqliteStore store((dir / "db").string());
        WordRaceServer::Service service(store, nullptr);
        WordRaceServer::HttpServer server(service, options);
        EXPECT_FALSE(server.IsValid());
        // An invalid server answers Bind with -1 instead of a port, so a caller that tests for a
        // positive number notices.
        EXPECT_EQ(server.Bind("127.0.0.1", 0), -1);
    }
    std::filesystem::remove_all(dir);
}

TEST(ServerStop, AStopAtAnyMomentEndsListen) {
    const auto dir = std::filesystem::temp_directory_path() / ("wr-stop-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        WordRaceServer::SqliteStore store((dir / "db").string());
        WordRaceServer::Service service(store, nullptr);
        // Stops before, during and after the listening loop starts; a lost stop hangs here.
        for (int i = 0; i < 30; ++i) {
            WordRaceServer::HttpServerOptions options;
            options.threads = 1;
            options.accessLog = false;
            WordRaceServer::HttpServer server(service, options);
            ASSERT_GT(server.Bind("127.0.0.1", 0), 0);
            // The remainder picks the moment, ten rounds each. At 0 the stop comes before Listen
            // is even called and must still be remembered; at 1 it races with the start of the
            // thread; at 2 the loop gets 2 ms to settle first.
            if (i % 3 == 0) {
                server.Stop();
            }
            std::thread loop([&] { server.Listen(); });
            if (i % 3 == 2) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // In the rounds with remainder 0 this is the second Stop, so calling it twice must do
            // no harm.
            server.Stop();
            loop.join();
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace WordRaceServerTest
