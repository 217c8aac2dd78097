// The HTTP front under hostile clients: slow, oversized, malformed and idle connections, on loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "raw_http_client.h"
#include "server/http_server.h"
#include "server/service.h"
#include "server/sqlite_store.h"
#include "server_fixture.h"

namespace WordRaceServerTest {
namespace {

using namespace std::chrono_literals;

// Ends with the blank line that completes a request. It asks for no closing of the connection, so
// under HTTP/1.1 one connection can carry it several times.
const char* const kDateRequest =
    "GET /api/social-api/v1/json/tur/date?client_id=x&device_id=d&ui_lang=en HTTP/1.1\r\nHost: h\r\n\r\n";

// Holds a server whose limits each test chooses. SetUp builds just the store and the service; a
// test then calls Start with its options, and raw sockets send what a normal HTTP client would
// not.
class HttpLimits : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("wr-limits-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        store = std::make_unique<WordRaceServer::SqliteStore>((dir / "social.db").string());
        WordRaceServer::ServiceOptions serviceOptions;
        serviceOptions.log = [](std::string_view) {};
        service = std::make_unique<WordRaceServer::Service>(*store, nullptr, serviceOptions);
    }

    void Start(WordRaceServer::HttpServerOptions options) {
        // Called from server threads, hence the mutex. The view is copied into a string because
        // the text behind it need not outlive the call.
        options.log = [this](std::string_view line) {
            std::lock_guard lock(logMutex);
            logLines.emplace_back(line);
        };
        http = std::make_unique<WordRaceServer::HttpServer>(*service, options);
        port = http->Bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        serving = std::thread([this] { http->Listen(); });
    }

    // Few threads and 400 ms timeouts, so that a timeout shows within a short test. Tests that
    // need unfinished connections to stay open raise headerTimeout before Start.
    static WordRaceServer::HttpServerOptions Quick() {
        WordRaceServer::HttpServerOptions options;
        options.threads = 2;
        options.ioThreads = 1;
        options.headerTimeout = 400ms;
        options.bodyTimeout = 400ms;
        options.idleTimeout = 400ms;
        options.writeTimeout = 400ms;
        return options;
    }

    void TearDown() override {
        // Null when the test did not call Start. Otherwise the thread is joined before the server
        // is released, because its function still uses `http`.
        if (http) {
            http->Stop();
            serving.join();
            http.reset();
        }
        service.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }

    // A full request on a fresh connection; the envelope of its reply.
    std::string Ask(const std::string& request) {
        RawClient client(port);
        EXPECT_TRUE(client.connected);
        client.Write(request);
        return client.ReadReply();
    }

    std::filesystem::path dir;
    std::unique_ptr<WordRaceServer::SqliteStore> store;
    std::unique_ptr<WordRaceServer::Service> service;
    std::unique_ptr<WordRaceServer::HttpServer> http;
    std::thread serving;
    int port = 0;
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

TEST_F(HttpLimits, SlowAndIdleClientsDoNotKeepOthersWaiting) {
    auto options = Quick();
    // Longer than the 1000 ms each question below may take. If a question had to wait until the
    // slow connections timed out, it would miss that bound.
    options.headerTimeout = 1500ms;
    Start(options);
    // Far more trickling and idle connections than threads.
    std::vector<std::unique_ptr<RawClient>> slow;
    // Odd connections send part of a request line and even ones send nothing, 20 of each. Below,
    // slow[1] stands for the first kind and slow[0] for the second.
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<RawClient>(port));
        ASSERT_TRUE(slow.back()->connected);
        slow.back()->Write(i % 2 ? "GET /api/soc" : "");
    }
    for (int i = 0; i < 5; ++i) {
        const auto asked = std::chrono::steady_clock::now();
        const std::string reply = Ask(kDateRequest);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 1000ms);
        EXPECT_EQ(StatusOf(reply), 403) << reply;  // unknown client: the service itself answered
        EXPECT_EQ(EnvelopeOf(reply)["status_code"], "access_denied");
    }
    // A header that is not finished in time is answered "too slow", whatever it trickled.
    const std::string late = slow[1]->ReadReply(3000ms);
    EXPECT_EQ(StatusOf(late), 408) << late;
    EXPECT_EQ(EnvelopeOf(late)["status"], false);
    EXPECT_EQ(EnvelopeOf(late)["status_code"], "unknown_error");
    // One that never sent a byte is just closed.
    EXPECT_TRUE(slow[0]->ClosedWithin(3000ms));
}

TEST_F(HttpLimits, KeptAliveConnectionsServeManyRequestsAndCloseWhenIdle) {
    Start(Quick());
    RawClient client(port);
    // All three requests use one connection. The wait after them then exceeds the 400 ms idle
    // limit, and the server has to close it.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(client.Write(kDateRequest));
        EXPECT_EQ(StatusOf(client.ReadReply()), 403);
    }
    EXPECT_TRUE(client.ClosedWithin(2000ms));
}

TEST_F(HttpLimits, EveryRefusalIsAnEnvelopeWithAFittingStatus) {
    Start(Quick());
    struct Case {
        const char* what;
        std::string request;
        int status;
        const char* code;
    };
    const std::string path = "/api/social-api/v1/json/tur/game-status-new?ui_lang=tr";
    // The first case sends headers alone, so the announced length must be enough for a refusal.
    // The second announces no total: its chunk size 40000 is hexadecimal, 262144 bytes, and the
    // excess shows only as the data arrives.
    const std::vector<Case> cases = {
        {"announced 20 MB body", "POST " + path + " HTTP/1.1\r\nHost: h\r\nContent-Length: 20000000\r\n\r\n",
         413, "invalid_value"},
        {"sent body over the limit",
         "POST " + path + " HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n40000\r\n" +
             std::string(0x40000, 'a') + "\r\n0\r\n\r\n",
         413, "invalid_value"},
        {"address too long",
         "GET /api/social-api/v1/json/tur/date?x=" + std::string(12000, 'a') + " HTTP/1.1\r\nHost: h\r\n\r\n",
         414, "invalid_value"},
        {"header bytes", "GET / HTTP/1.1\r\nHost: h\r\nX-Big: " + std::string(20000, 'b') + "\r\n\r\n", 431,
         "invalid_value"},
        {"not HTTP", "HELLO THERE\r\n\r\n", 400, "invalid_value"},
        {"broken path escape", "GET /api/%zz HTTP/1.1\r\nHost: h\r\n\r\n", 400, "invalid_value"},
        {"unknown path", "GET /nowhere HTTP/1.1\r\nHost: h\r\n\r\n", 404, "not_found"},
    };
    for (const auto& c : cases) {
        const auto asked = std::chrono::steady_clock::now();
        const std::string reply = Ask(c.request);
        EXPECT_EQ(StatusOf(reply), c.status) << c.what << ": " << reply.substr(0, 200);
        const auto envelope = EnvelopeOf(reply);
        EXPECT_EQ(envelope["status"], false) << c.what;
        EXPECT_EQ(envelope["status_code"], c.code) << c.what;
        EXPECT_FALSE(envelope.value("message", "").empty()) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 1500ms) << c.what << " was not refused at once";
    }
    // These 100 fields add just 990 bytes, far less than the 20000 in the table, so here it is the
    // number of headers that is refused, not their size.
    std::string many = "GET / HTTP/1.1\r\nHost: h\r\n";
    for (int i = 0; i < 100; ++i) {
        many += "X-F" + std::to_string(i) + ": 1\r\n";
    }
    EXPECT_EQ(StatusOf(Ask(many + "\r\n")), 431);
    // The language of the address is honoured where it could be read.
    EXPECT_EQ(EnvelopeOf(Ask(cases[0].request))["message"], "İstek çok büyük.");
}

TEST_F(HttpLimits, AccessLogEscapesControlCharacters) {
    Start(Quick());
    // The escapes decode to an escape character, a bracket and a line feed. The log must show the
    // two control characters as \x1b and \x0a and leave the bracket, so one request can't produce
    // two lines.
    Ask("GET /x%1b%5b31m%0aforged HTTP/1.1\r\nHost: h\r\n\r\n");
    Ask("GET /secret?access_token=tok123 HTTP/1.1\r\nHost: h\r\n\r\n");
    // A line is written once its reply has gone out, which may be just after the client read it.
    for (int i = 0; i < 100 &&
                    [&] {
                        // The lock lives inside the lambda and is released before the sleep, so
                        // the server threads can add their lines. The loop gives up after 100
                        // rounds of 10 ms.
                        std::lock_guard lock(logMutex);
                        return logLines.size() < 2;
                    }();
         ++i) {
        std::this_thread::sleep_for(10ms);
    }
    std::lock_guard lock(logMutex);
    ASSERT_EQ(logLines.size(), 2u);
    // rfind with position 0 tests for a prefix, so the rest of the line is left open.
    EXPECT_EQ(logLines[0].rfind("GET /x\\x1b[31m\\x0aforged 404 ", 0), 0u) << logLines[0];
    EXPECT_EQ(logLines[1].find("tok123"), std::string::npos) << logLines[1];
}

TEST_F(HttpLimits, ConnectionsBeyondTheCapAreToldTheServerIsBusy) {
    auto options = Quick();
    options.maxConnections = 2;
    // Keeps the two unfinished requests below, and with them both places, alive while the third
    // client asks.
    options.headerTimeout = 3000ms;
    Start(options);
    RawClient a(port), b(port);
    ASSERT_TRUE(a.connected && b.connected);
    a.Write("G");
    b.Write("G");
    // Gives the server time to accept and count both connections before the third one arrives.
    std::this_thread::sleep_for(100ms);
    const std::string reply = Ask(kDateRequest);
    EXPECT_EQ(StatusOf(reply), 503) << reply;
    EXPECT_EQ(EnvelopeOf(reply)["status_code"], "system_error");
}

}  // namespace
}  // namespace WordRaceServerTest

namespace WordRaceServerTest {
namespace {

// The address the abuse limits count: a trusted proxy's X-Forwarded-For, anyone else's peer address.
class ForwardedAddresses : public ServerFixture {
protected:
    int Start(std::vector<std::string> trusted) {
        WordRaceServer::ServiceOptions options;
        // Two checks per address within 3600 on the service's clock; the third gets
        // too_many_requests. The tests below leave the clock alone, so their checks fall into one
        // window.
        options.limits.checksPerAddress = {2, 3600};
        options.clock = [this] { return now.load(); };
        options.log = [](std::string_view) {};
        service = std::make_unique<WordRaceServer::Service>(*store, &mail, options);
        WordRaceServer::HttpServerOptions http;
        http.threads = 2;
        http.ioThreads = 1;
        http.accessLog = false;
        http.trustedProxies = std::move(trusted);
        server = std::make_unique<WordRaceServer::HttpServer>(*service, http);
        const int port = server->Bind("127.0.0.1", 0);
        serving = std::thread([this] { server->Listen(); });
        return port;
    }
    void TearDown() override {
        // Empty when a test returned early for lack of a store. The server goes before the base
        // fixture's TearDown, because it works on the service and store kept there.
        if (server) {
            server->Stop();
            serving.join();
            server.reset();
        }
        ServerFixture::TearDown();
    }
    std::string Check(int port, const std::string& forwardedFor) {
        std::string request = ToHttp(BuildRequest("GET", "check-user-name", {{"user_name", "someone"}}, {}));
        // Position of the first line break plus 2 is the start of the second line, so the header
        // lands right behind the request line.
        request.insert(request.find("\r\n") + 2, "X-Forwarded-For: " + forwardedFor + "\r\n");
        RawClient client(port);
        EXPECT_TRUE(client.Write(request));
        // A successful envelope has no status_code, so the fallback text stands for success.
        return EnvelopeOf(client.ReadReply()).value("status_code", std::string("(success)"));
    }
    std::unique_ptr<WordRaceServer::HttpServer> server;
    std::thread serving;
};

TEST_F(ForwardedAddresses, OnlyATrustedProxyNamesTheClient) {
    if (!store) {
        return;
    }
    // The test connects over loopback, and listing that address makes the test itself the proxy.
    // The first two checks count for the same address, since the last entry in the list decides
    // and the one before it is ignored. The third is then over the limit, while a new address
    // starts its own count.
    const int port = Start({"127.0.0.1"});
    ASSERT_GT(port, 0);
    EXPECT_EQ(Check(port, "192.0.2.1"), "(success)");
    EXPECT_EQ(Check(port, "198.51.100.9, 192.0.2.1"), "(success)") << "the hop the proxy saw counts";
    EXPECT_EQ(Check(port, "192.0.2.1"), "too_many_requests");
    EXPECT_EQ(Check(port, "192.0.2.2"), "(success)") << "another player behind the proxy";
}

TEST_F(ForwardedAddresses, AForgedHeaderFromAnyoneElseIsIgnored) {
    if (!store) {
        return;
    }
    // With no proxy listed the header has no effect and the peer address is counted. Three
    // different header values therefore share one count, and the third check is refused.
    const int port = Start({});
    ASSERT_GT(port, 0);
    EXPECT_EQ(Check(port, "192.0.2.1"), "(success)");
    EXPECT_EQ(Check(port, "192.0.2.2"), "(success)");
    EXPECT_EQ(Check(port, "192.0.2.3"), "too_many_requests") << "all three came from 127.0.0.1";
}

}  // namespace
}  // namespace WordRaceServerTest
