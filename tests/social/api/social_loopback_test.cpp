/*
 * Sends real HTTP requests from SocialBase through Engine::HttpClient to a small server on
 * loopback, and checks what survives the wire. The server runs in its own thread, recomputes each
 * signature from the received bytes and echoes the decoded parameters. Replies reach the test only
 * while it drains the main thread queue or steps the runtime, so every wait is a loop with a
 * deadline. Start and stop follow a fixed order, because the port is known only after binding and
 * the thread ends only after the server stops.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/core/main_thread_queue.h"
#include "engine/core/routine_runner.h"
#include "engine/core/runtime.h"
#include "engine/platform/http_client.h"
#include "social/api/social_fixture.h"
#include "social/protocol/envelope.h"

namespace Vemra::SocialApi::Testing {
namespace {

using namespace std::chrono_literals;

// A backend stand-in on loopback that checks signatures the way the reference server does, from what
// actually arrived on the wire, and echoes the parameters it decoded.
class SocialLoopbackTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // Each connection closes after one request, so an idle one does not keep a server worker
        // waiting.
        server.set_keep_alive_max_count(1);
        auto handler = [](const httplib::Request& request, httplib::Response& response) {
            // Takes the query from the raw target and not from httplib's decoded parameters, so
            // the protocol's own parser sees the escapes as sent. Without a question mark, npos +
            // 1 wraps to 0 and the whole target is parsed.
            const std::string query = request.target.substr(request.target.find('?') + 1);
            const auto queryParameters = Protocol::ParseQuery(query);
            // A GET yields an empty list and not an empty optional, so the test on `form` below
            // fails only for a POST body that cannot be parsed.
            const auto form =
                request.method == "POST" ? Protocol::ParseForm(request.body) : Protocol::Parameters{};
            const auto all = queryParameters && form
                                 ? Protocol::CollectSignedParameters(*queryParameters, *form)
                                 : std::nullopt;
            const auto signature = queryParameters
                                       ? Protocol::FindParameter(*queryParameters, "client_signature")
                                       : std::nullopt;
            const std::string prefix = "/api/social-api/v1/json/tur/";
            bool valid = false;
            if (all && signature && request.path.rfind(prefix, 0) == 0) {
                const std::string host = request.get_header_value("Host");
                const std::string base = Protocol::BuildSignatureBase(
                    request.method, "v1", "json", "tur", request.path.substr(prefix.size()), host, *all);
                valid = Protocol::SignaturesEqual(Protocol::Sign(base, kSecret), *signature);
            }
            if (!valid) {
                response.set_content(Protocol::MakeFailure("access_denied", "bad signature"),
                                     "application/json");
                return;
            }
            nlohmann::ordered_json data;
            // Repeats are already folded, so each name is echoed once with its decoded value.
            for (const auto& [k, v] : *all) {
                data[k] = v;
            }
            response.set_content(Protocol::MakeSuccess(data), "application/json");
        };
        server.Get(R"(/api/social-api/.*)", handler);
        server.Post(R"(/api/social-api/.*)", handler);
        server.Get("/html", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html>oops</html>", "text/html");
        });
        // The system picks a free port, so test runs do not compete for a fixed one.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // listen_after_bind blocks until the server is stopped, hence the separate thread; the
        // loop below waits until it is running before a test may send.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
        // Has to follow the bind, since the port goes into the server address. HTTPS is off
        // because the server speaks plain HTTP.
        SetResource(R"({"useHttps":false,"serverURL":"127.0.0.1:)" + std::to_string(port) +
                    R"(","clientAndroidID":"client-7","gameCode":"wordrace"})");
        SocialBase::SetTransport(&client);
    }
    void TearDown() override {
        // The client goes first so that it adds no more replies, then Drain runs those already
        // queued while the fixture still exists. The queue is shared by the process, and leftovers
        // would otherwise run in a later test. Stopping the server lets its thread return, so join
        // can finish.
        client.Shutdown();
        Engine::MainThreadQueue::Main().Drain();
        server.stop();
        thread.join();
        SocialFixture::TearDown();
    }

    // Sends the call and drains the main queue about every millisecond until the callback has
    // filled `reply`. After five seconds it returns a failed status with its own text, so a lost
    // reply fails the test instead of hanging it.
    StatusResponse SendAndWait(const SocialCall& call) {
        std::optional<StatusResponse> reply;
        SocialBase::Send(call, [&](const StatusResponse& r) { reply = r; });
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!reply && std::chrono::steady_clock::now() < deadline) {
            Engine::MainThreadQueue::Main().Drain();
            std::this_thread::sleep_for(1ms);
        }
        return reply.value_or(StatusResponse{false, "no reply within 5 s", "", {}, {}});
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    Engine::HttpClient client;
};

TEST_F(SocialLoopbackTest, ReservedCharactersCrossTheWireAndTheSignatureHolds) {
    // The literal %41 would turn into the letter A if anything decoded the value twice.
    const std::string tricky = "a&b+c d=%41/\xC3\xBC";
    SocialCall post;
    post.apiRequest = "update-profile";
    post.method = HTTPMethod::POST;
    post.addAccessToken = true;
    post.values = Values{{"first_name", tricky}};
    const StatusResponse posted = SendAndWait(post);
    ASSERT_TRUE(posted.isSuccess) << posted.messageDeveloper << " / " << posted.messageUI;
    EXPECT_EQ(posted.json["data"]["first_name"], tricky);
    EXPECT_EQ(posted.json["data"]["access_token"], kToken);

    SocialCall get;
    get.apiRequest = "scores";
    get.addAccessToken = true;
    get.addGameCode = true;
    get.values = Values{{"scoreboard_code", tricky}, {"limit", "20"}};
    const StatusResponse got = SendAndWait(get);
    ASSERT_TRUE(got.isSuccess) << got.messageDeveloper << " / " << got.messageUI;
    EXPECT_EQ(got.json["data"]["scoreboard_code"], tricky);
    EXPECT_EQ(got.json["data"]["game_code"], "wordrace");
}

TEST_F(SocialLoopbackTest, OperationRoutineAwaitsTheStatus) {
    std::optional<StatusResponse> status;
    // The lambda is kept in a variable because a coroutine lambda reads its captures through the
    // lambda object, which must still exist when the routine resumes after co_await.
    auto operation = [&]() -> Engine::Routine {
        SocialCall call;
        call.apiRequest = "send-friendship-request";
        call.method = HTTPMethod::POST;
        call.addAccessToken = true;
        call.values = Values{{"user_id", "42"}};
        status = co_await SocialBase::Fetch(call);
    };
    Engine::RoutineRunner::Run(operation());
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!status && std::chrono::steady_clock::now() < deadline) {
        // Advances the runtime by one frame of a sixtieth of a second; the routine gets its chance
        // to resume here, so this takes the place of draining the queue by hand.
        Engine::Runtime::Step(1.0f / 60.0f);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->isSuccess) << status->messageUI;
    EXPECT_EQ(status->json["data"]["user_id"], "42");
    Engine::Runtime::Reset();
}

TEST_F(SocialLoopbackTest, WrongSecretIsRefusedByTheServer) {
    // The handler checks against kSecret whatever the environment says, so the request arrives
    // with a signature that is present but does not match.
    SetEnv("WORDRACE_SOCIAL_SECRET", "not-the-right-one");
    SocialCall call;
    call.apiRequest = "user-info";
    call.addAccessToken = true;
    const StatusResponse reply = SendAndWait(call);
    EXPECT_FALSE(reply.isSuccess);
    // The code access_denied is translated into this developer text, while the server's own
    // message goes unchanged to messageUI.
    EXPECT_EQ(reply.messageDeveloper, "This user is not allowed for requested data or requested action.");
    EXPECT_EQ(reply.messageUI, "bad signature");
}

TEST_F(SocialLoopbackTest, TransportFailureGivesCurlsTextInBothMessages) {
    // With the server stopped nobody listens on the port, so the connection itself fails and there
    // is no HTTP reply to parse.
    server.stop();
    thread.join();
    // TearDown joins the thread in every case, and joining one that was already joined throws, so
    // a thread with nothing to do takes its place.
    thread = std::thread([] {});
    SocialCall call;
    call.apiRequest = "date";
    const StatusResponse reply = SendAndWait(call);
    EXPECT_FALSE(reply.isSuccess);
    // The wording is libcurl's own, so a library update that rephrases it makes this test fail.
    EXPECT_EQ(reply.messageUI, "Couldn't connect to server");
    EXPECT_EQ(reply.messageDeveloper, "Couldn't connect to server");
}

}  // namespace
}  // namespace Vemra::SocialApi::Testing
