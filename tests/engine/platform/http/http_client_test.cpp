/*
 * Runs the HTTP client against a server on the loopback interface. Send hands its reply to the
 * main-thread queue, and the callback runs when the test drains that queue; SendBlocking returns
 * the reply directly and leaves the queue alone. The tests therefore pump the queue, or step the
 * runtime for routines, until an answer arrives or five seconds pass. The TLS tests do the same
 * with a certificate made for each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

#include "engine/core/main_thread_queue.h"
#include "engine/core/routine_runner.h"
#include "engine/core/runtime.h"
#include "engine/platform/http/loopback_server.h"
#include "engine/platform/http/self_signed_certificate.h"
#include "engine/platform/http_client.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// A request for `url`; tests set the rest by name.
HttpRequest Req(std::string url, HttpMethod method = HttpMethod::Get) {
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    return request;
}

// Takes and returns the request by value, so it can be wrapped around Req within a single
// expression.
HttpRequest WithTimeout(HttpRequest request, std::chrono::milliseconds timeout) {
    request.timeout = timeout;
    return request;
}

HttpRequest WithCa(HttpRequest request, std::filesystem::path caFile) {
    request.caFile = std::move(caFile);
    return request;
}

// Drains the main-thread queue until `done` holds or five seconds pass.
template <class Predicate>
bool PumpUntil(Predicate done) {
    // The steady clock is not moved by changes to the system time, so the limit holds.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // Callbacks run inside this call on the test's own thread, which is why they may write to
        // plain locals without a lock.
        MainThreadQueue::Main().Drain();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Sends through the client and waits on the main thread for the callback.
std::optional<HttpResponse> Fetch(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> result;
    client.Send(std::move(request), [&](const HttpResponse& response) { result = response; });
    if (!PumpUntil([&] { return result.has_value(); })) {
        // Empty means that no callback came at all. A failed transfer still gives a response, with
        // transportOk false.
        return std::nullopt;
    }
    return result;
}

// Starts a fresh server for each test with routes that echo what they receive. The client is
// declared after the server and so is destroyed first, while the server still exists.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& routes = server.Routes();
        routes.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Echo", request.get_param_value("q"));
            response.set_content("hi " + request.get_param_value("q"), "text/plain");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content(R"({"status":false})", "application/json");
        });
        routes.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 201;
            // Joins the content type, the raw body and the decoded note with bars, so one
            // comparison checks both how the form was encoded and how a server reads it.
            response.set_content(request.get_header_value("Content-Type") + "|" + request.body + "|" +
                                     request.get_param_value("note"),
                                 "text/plain");
        });
        routes.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            // Longer than the 200 ms timeout and the 100 ms shutdown wait used below, yet well
            // within the five-second pump limit.
            std::this_thread::sleep_for(1500ms);
            response.set_content("late", "text/plain");
        });
        // Routes are registered before the server starts, so no request can arrive ahead of them.
        ASSERT_TRUE(server.Start());
    }

    TestSupport::LoopbackServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetDeliversBodyStatusAndHeadersOnTheMainThread) {
    std::optional<HttpResponse> result;
    std::thread::id callbackThread;
    client.Send(Req(server.BaseUrl() + "/hello?q=there"), [&](const HttpResponse& response) {
        result = response;
        callbackThread = std::this_thread::get_id();
    });
    // Nothing runs behind the game's back: the reply waits for the frame's drain.
    std::this_thread::sleep_for(200ms);
    // A loopback reply has had ample time to arrive by now, so a callback run outside the drain
    // would show here.
    EXPECT_FALSE(result);
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(result->transportOk);
    EXPECT_EQ(result->statusCode, 200);
    EXPECT_EQ(result->body, "hi there");
    // The server sent "X-Echo", so this also checks that header names are matched without regard
    // to case.
    EXPECT_EQ(result->Header("x-echo"), "there");
    EXPECT_EQ(result->error, "");
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, RoutineAwaitsTheReplyAcrossFrames) {
    std::vector<std::string> steps;
    // The lambda needs a name: its captures live in the closure object, not in the coroutine
    // frame. A temporary closure would be gone by the time the routine resumes and touches steps
    // or client.
    auto routine = [&]() -> Routine {
        steps.push_back("sent");
        const HttpResponse reply = co_await client.Fetch(Req(server.BaseUrl() + "/hello?q=routine"));
        steps.push_back(reply.body);
    };
    RoutineRunner::Run(routine());
    // Run executes the routine up to its first wait at once, so "sent" is there before any frame
    // has passed.
    EXPECT_EQ(steps, std::vector<std::string>{"sent"});
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (steps.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        // The routine carries on as frames pass, so this loop steps the runtime where the other
        // tests only drain the queue.
        Runtime::Step(1.0f / 60.0f);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"sent", "hi routine"}));
    // The runtime is shared by the whole process; resetting it keeps this routine's state out of
    // later tests.
    Runtime::Reset();
}

TEST_F(HttpClientTest, ErrorStatusIsStillATransportSuccess) {
    const auto result = Fetch(client, Req(server.BaseUrl() + "/missing"));
    ASSERT_TRUE(result);
    // transportOk says only that an answer arrived. Whether the answer is good news is left to
    // statusCode.
    EXPECT_TRUE(result->transportOk);
    EXPECT_EQ(result->statusCode, 404);
    EXPECT_EQ(result->body, R"({"status":false})");
}

TEST_F(HttpClientTest, PostSendsEncodedFormInOrder) {
    const auto result = Fetch(client, [&] {
        HttpRequest request = Req(server.BaseUrl() + "/form", HttpMethod::Post);
        // The note holds the characters that break a careless encoder: a bare & would end the
        // value after "a", and a bare + would be read as a space. They travel as %26 and %2B, the
        // space as %20, and the server's decoded copy matches the input again.
        request.form = {{"user_id", "42"}, {"note", "a&b+c d"}};
        return request;
    }());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->statusCode, 201);
    EXPECT_EQ(result->body,
              "application/x-www-form-urlencoded; charset=UTF-8|user_id=42&note=a%26b%2Bc%20d|a&b+c d");
}

TEST_F(HttpClientTest, HeadHasStatusAndNoBody) {
    const auto result = Fetch(client, Req(server.BaseUrl() + "/hello", HttpMethod::Head));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->transportOk);
    EXPECT_EQ(result->statusCode, 200);
    EXPECT_EQ(result->body, "");
    // The header still describes the body that a GET would have brought.
    EXPECT_TRUE(result->Header("Content-Length"));
}

TEST_F(HttpClientTest, TimeoutFailsInTransport) {
    const auto result = Fetch(client, WithTimeout(Req(server.BaseUrl() + "/slow"), 200ms));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->transportOk);
    // No status line was received, so the code stays 0.
    EXPECT_EQ(result->statusCode, 0);
    EXPECT_EQ(result->error, "Timeout was reached");
}

TEST_F(HttpClientTest, ManyRequestsInFlightAllComplete) {
    constexpr int kCount = 24;
    std::atomic<int> done = 0;
    int ok = 0;
    for (int i = 0; i < kCount; ++i) {
        client.Send(Req(server.BaseUrl() + "/hello?q=" + std::to_string(i)),
                    [&, i](const HttpResponse& response) {
                        // Each reply is compared with its own number, captured by value, so
                        // replies that were swapped between requests would lower the count. The
                        // success is counted before done goes up, so ok is complete once the wait
                        // ends.
                        ok += response.body == "hi " + std::to_string(i) ? 1 : 0;
                        ++done;
                    });
    }
    ASSERT_TRUE(PumpUntil([&] { return done == kCount; }));
    EXPECT_EQ(ok, kCount);
}

TEST_F(HttpClientTest, SendBlockingReturnsOnTheCallingThread) {
    const HttpResponse response = client.SendBlocking(Req(server.BaseUrl() + "/hello?q=now"));
    EXPECT_TRUE(response.transportOk);
    EXPECT_EQ(response.body, "hi now");
    // The blocking call must not also post its reply to the queue.
    EXPECT_EQ(MainThreadQueue::Main().Pending(), 0u);
}

TEST_F(HttpClientTest, ShutdownAnswersUnfinishedAndLaterRequestsWithAFailure) {
    std::optional<HttpResponse> slow;
    client.Send(Req(server.BaseUrl() + "/slow"), [&](const HttpResponse& r) { slow = r; });
    // Gives the slow request time to get under way, so that Shutdown meets a transfer in progress.
    std::this_thread::sleep_for(100ms);
    client.Shutdown();
    // A second call must be harmless.
    client.Shutdown();
    std::optional<HttpResponse> after;
    client.Send(Req(server.BaseUrl() + "/hello"), [&](const HttpResponse& r) { after = r; });
    // Both callbacks still come through the queue after shutdown, so code waiting for a reply is
    // not left hanging.
    ASSERT_TRUE(PumpUntil([&] { return slow && after; }));
    EXPECT_FALSE(slow->transportOk);
    EXPECT_FALSE(after->transportOk);
    EXPECT_NE(after->error, "");
}

TEST(HttpClientFailureTest, TransportFailuresCarryCurlsText) {
    // A port that was just free and has nothing listening.
    int closedPort = 0;
    {
        TestSupport::LoopbackServer probe;
        ASSERT_TRUE(probe.Start());
        closedPort = probe.Port();
    }
    HttpClient client;
    struct Case {
        std::string url;
        std::string error;
    };
    // The texts are libcurl's own wording for its error codes, so they have to change here if the
    // library rewords them. The file address names an existing kind of resource but is refused by
    // its scheme: the client must not read local files.
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", "Couldn't connect to server"},
        {"file:///etc/hostname", "Unsupported protocol"},
        {"", "URL using bad/illegal format or missing URL"},
    };
    for (const auto& c : cases) {
        const auto result = Fetch(client, Req(c.url));
        ASSERT_TRUE(result) << c.url;
        EXPECT_FALSE(result->transportOk) << c.url;
        EXPECT_EQ(result->error, c.error) << c.url;
        EXPECT_FALSE(result->errorDetail.empty()) << c.url;
        // The blocking path has to report the same text as the queued one.
        EXPECT_EQ(client.SendBlocking(Req(c.url)).error, c.error) << c.url;
    }
}

// Serves one route over TLS with a certificate written to a folder of its own.
class HttpClientTlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test processes running at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() /
                 ("wr_http_tls_" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(certificate.WriteTo(folder));
        // The server takes file paths, so it can be built only once the certificate and key are on
        // disk; hence the optional member.
        server.emplace(certificate.certificateFile.string(), certificate.keyFile.string());
        server->Routes().Get("/secure", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("private", "text/plain");
        });
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override {
        // The server goes first, so its files are not removed while it is still running.
        server.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    TestSupport::SelfSignedCertificate certificate;
    std::optional<TestSupport::LoopbackServer> server;
};

TEST_F(HttpClientTlsTest, SelfSignedServerIsRejectedUntilItsCaIsTrusted) {
    HttpClient client;
    const std::string url = server->BaseUrl() + "/secure";

    // The refusals have to be tested first, because SetCaFile further down changes every later
    // request of this client.
    const auto refused = Fetch(client, Req(url));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->transportOk);
    EXPECT_EQ(refused->error, "SSL peer certificate or SSH remote key was not OK");
    EXPECT_FALSE(client.SendBlocking(Req(url)).transportOk);

    // Per request.
    const auto perRequest = Fetch(client, WithCa(Req(url), certificate.certificateFile));
    ASSERT_TRUE(perRequest);
    EXPECT_TRUE(perRequest->transportOk) << perRequest->errorDetail;
    EXPECT_EQ(perRequest->body, "private");

    // For the whole client.
    client.SetCaFile(certificate.certificateFile);
    // This request names no CA file itself, so it succeeds only through the client-wide setting.
    const auto trusted = Fetch(client, Req(url));
    ASSERT_TRUE(trusted);
    EXPECT_TRUE(trusted->transportOk) << trusted->errorDetail;
    EXPECT_EQ(client.SendBlocking(Req(url)).body, "private");
}

}  // namespace
}  // namespace Engine
