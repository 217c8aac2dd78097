// The server on a loopback port, driven through the game's own request layer and HTTP client.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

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

constexpr const char* kSecret = "live-secret-of-client-7";
constexpr const char* kOtherSecret = "live-secret-of-client-8";
constexpr std::int64_t kTtl = 7 * 86400;

class LiveServer : public ::testing::Test {
protected:
    void SetUp() override {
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
        options.clock = [this] { return now.load(); };
        options.log = [](std::string_view) {};
        service = std::make_unique<WordRaceServer::Service>(*store, nullptr, options);
        WordRaceServer::HttpServerOptions httpOptions;
        httpOptions.threads = 4;
        httpOptions.accessLog = false;
        http = std::make_unique<WordRaceServer::HttpServer>(*service, httpOptions);
        port = http->Bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        serving = std::thread([this] { http->Listen(); });

        SocialBase::Reset();
        Settings::SetResourceLoader([this](std::string_view path) -> std::optional<std::string> {
            if (path != Settings::kResourcePath) {
                return std::nullopt;
            }
            return R"({"useHttps":false,"serverURL":"127.0.0.1:)" + std::to_string(port) +
                   R"(","clientAndroidID":"client-7","gameCode":"wordrace","scoreBoard":"main"})";
        });
        Settings::SetUserFile({});
        environment["WORDRACE_SOCIAL_SECRET"] = kSecret;
        Settings::SetEnvironment([this](const char* name) -> const char* {
            const auto it = environment.find(name);
            return it == environment.end() ? nullptr : it->second.c_str();
        });
        SocialBase::SetAccessTokenProvider([this] { return token; });
        SocialBase::SetDeviceIdProvider([this] { return device; });
        SocialBase::SetUiLanguageProvider([this] { return language; });
        SocialBase::SetTransport(&client);
        Engine::Logger::SetEchoToStderr(false);
    }

    void TearDown() override {
        client.Shutdown();
        Engine::MainThreadQueue::Main().Drain();
        http->Stop();
        if (serving.joinable()) {
            serving.join();
        }
        Engine::Logger::SetEchoToStderr(true);
        SocialBase::Reset();
        Settings::ResetSources();
        http.reset();
        service.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }

    void SetSecret(const std::string& secret) {
        environment["WORDRACE_SOCIAL_SECRET"] = secret;
        Settings::Invalidate();
    }

    StatusResponse Wait(const std::function<void(SocialBase::Callback)>& start) {
        std::optional<StatusResponse> reply;
        start([&](const StatusResponse& r) { reply = r; });
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!reply && std::chrono::steady_clock::now() < deadline) {
            Engine::MainThreadQueue::Main().Drain();
            std::this_thread::sleep_for(1ms);
        }
        return reply.value_or(StatusResponse{false, "no reply within 10 s", "", {}});
    }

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
        device = deviceId;
        const StatusResponse reply = Send("auth", HTTPMethod::POST, false, false);
        EXPECT_TRUE(reply.isSuccess) << reply.messageDeveloper << " / " << reply.messageUI;
        token = reply.json["data"]["access_token"].get<std::string>();
        return reply.json["data"]["user_info"]["user_id"].get<std::int64_t>();
    }

    std::filesystem::path dir;
    std::atomic<std::int64_t> now{1798632000};
    std::unique_ptr<WordRaceServer::SqliteStore> store;
    std::unique_ptr<WordRaceServer::Service> service;
    std::unique_ptr<WordRaceServer::HttpServer> http;
    std::thread serving;
    int port = 0;
    std::map<std::string, std::string> environment;
    std::string token;
    std::string device = "device-1";
    std::string language = "en";
    Engine::HttpClient client;
};

TEST_F(LiveServer, FriendsAndScoresThroughSignedPostsAndGets) {
    const std::int64_t ann = LoginGuest("device-ann");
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
    ASSERT_TRUE(Send("accept-friendship-request", HTTPMethod::POST, true, false,
                     Values{{"user_id", std::to_string(ann)}})
                    .isSuccess);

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
    ASSERT_EQ(list.json["data"]["items"].size(), 2u);
    EXPECT_EQ(list.json["data"]["items"][0]["user"]["user_id"], bob);
    EXPECT_EQ(list.json["data"]["items"][1]["score"], 200);

    const StatusResponse position = Send("scoreboard-position", HTTPMethod::GET, true, false,
                                         Values{{"scoreboard_code", "main"}, {"source", "all"}});
    ASSERT_TRUE(position.isSuccess) << position.messageDeveloper;
    EXPECT_EQ(position.json["data"]["all_time"]["position"], 2);
    EXPECT_EQ(position.json["data"]["today"]["score"], 200);
}

TEST_F(LiveServer, ReservedCharactersArriveUnchanged) {
    LoginGuest("device-ann");
    const std::string tricky = "a&b+c d=%41/\xC3\xBC";
    const StatusResponse updated =
        Send("update-profile", HTTPMethod::POST, true, false, Values{{"first_name", tricky}});
    ASSERT_TRUE(updated.isSuccess) << updated.messageDeveloper << " / " << updated.messageUI;
    EXPECT_EQ(updated.json["data"]["user_info"]["first_name"], tricky);

    // And in a GET value, after the signature.
    const StatusResponse checked =
        Send("check-email", HTTPMethod::GET, false, false, Values{{"email", "a+b&c@example.com"}});
    ASSERT_TRUE(checked.isSuccess) << checked.messageDeveloper << " / " << checked.messageUI;
    EXPECT_FALSE(checked.json["data"]["exists"].get<bool>());
}

TEST_F(LiveServer, TamperedOrForeignSignaturesAreRefused) {
    LoginGuest("device-ann");
    SocialCall call;
    call.apiRequest = "scores";
    call.method = HTTPMethod::POST;
    call.addAccessToken = true;
    call.values = Values{{"scoreboard_code", "main"}, {"score", "10"}};
    Engine::HttpRequest request = SocialBase::BuildRequest(call);
    for (auto& [key, value] : request.form) {
        if (key == "score") {
            value = "999999";
        }
    }
    const StatusResponse tampered = Wait([&](SocialBase::Callback done) {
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
    EXPECT_EQ(store->CountScorePosts(store->FindScoreboard("main")->id), 0);
}

TEST_F(LiveServer, FailureMessagesForTheClientAndTokenExpiry) {
    // No session yet.
    const StatusResponse anonymous = Send("user-info", HTTPMethod::GET, true, false);
    EXPECT_FALSE(anonymous.isSuccess);
    EXPECT_EQ(anonymous.messageDeveloper, "Access token is required.");
    EXPECT_EQ(anonymous.messageUI, "Please log in first.");
    language = "TR";
    EXPECT_EQ(Send("user-info", HTTPMethod::GET, true, false).messageUI, "Lütfen önce giriş yapın.");
    language = "en";

    const StatusResponse unknown = Send("no-such-request", HTTPMethod::GET, false, false);
    EXPECT_EQ(unknown.messageDeveloper, "Requested object not found (eg the category or the product).");
    const StatusResponse wrongMethod = Send("auth", HTTPMethod::GET, false, false);
    EXPECT_EQ(
        wrongMethod.messageDeveloper,
        "The method of the HTTP-request doesn’t fit specified request (eg GET requested instead of necessary "
        "POST).");

    LoginGuest("device-ann");
    EXPECT_TRUE(Send("date", HTTPMethod::GET, true, false).isSuccess);
    now += kTtl;
    const StatusResponse expired = Send("date", HTTPMethod::GET, true, false);
    EXPECT_FALSE(expired.isSuccess);
    EXPECT_EQ(expired.messageDeveloper,
              "Received access token is not valid any more. It’s required to get a new access token by new "
              "authentication request, and then to repeat current request with a new token.");
}

}  // namespace
}  // namespace WordRaceServerTest
