/*
 * Runs the connection watcher against a small HTTP server on the loopback and checks when it
 * warns, when it asks again and which address it asks first. The server answers on its own threads
 * while the test steps simulated frames, so waits are bounded by wall time and the request log is
 * guarded by a mutex. Listeners on the watcher's two events count failures and reconnections, and
 * the tests compare those counts with the visible dialog and the logged requests.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/platform/network_reachability.h"
#include "first_run_fixture.h"
#include "framework/core/check_internet_manager.h"

namespace {

// The two probe endpoints on the loopback, stoppable and startable again on the same port.
class ProbeServer {
public:
    // A std::thread destroyed while still joinable ends the program, so the server is stopped even
    // when an assertion leaves the test early.
    ~ProbeServer() { Stop(); }

    // siteStatus: what HEAD / answers.
    int Start(int port = 0, int siteStatus = 200) {
        server = std::make_unique<httplib::Server>();
        // One request per connection, so stopping never waits for an idle keep-alive.
        server->set_keep_alive_max_count(1);
        // The library routes HEAD requests to the Get handlers too, so the log keeps the method to
        // tell "HEAD /" from "GET /".
        server->Get("/", [this, siteStatus](const httplib::Request& request, httplib::Response& response) {
            Record(request.method + " " + request.path);
            response.status = siteStatus;
        });
        server->Get("/generate_204", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request.method + " " + request.path);
            response.status = 204;
        });
        if (port == 0) {
            port = server->bind_to_any_port("127.0.0.1");
        } else if (!server->bind_to_port("127.0.0.1", port)) {
            return -1;
        }
        serving = std::thread([this] { server->listen_after_bind(); });
        // The socket is already bound, but Stop relies on the accept loop being up: a stop sent
        // before that could be missed and the join would then wait forever.
        while (!server->is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return port;
    }
    void Stop() {
        if (server) {
            // The order matters: stop makes the listening call return, join waits for the thread
            // that uses the server, and only then is the server freed. A second call finds no
            // server and does nothing.
            server->stop();
            serving.join();
            server.reset();
        }
    }
    // Returns a copy made under the lock, since the handlers may add lines while a test reads. The
    // log lives on through a stop and a new start.
    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex);
        return requests;
    }

private:
    void Record(std::string line) {
        std::lock_guard lock(mutex);
        requests.push_back(std::move(line));
    }
    std::unique_ptr<httplib::Server> server;
    std::thread serving;
    std::mutex mutex;
    std::vector<std::string> requests;
};

class ConnectivityTest : public FirstRunFixture {
protected:
    void TearDown() override {
        // The probe is shared by the whole process, so the test's answer must not stay behind for
        // the next test.
        Engine::NetworkReachability::SetProbe({});
        FirstRunFixture::TearDown();
    }

    // The watcher of the scene, probing the loopback port. Unless the device reports a network, the
    // watch looks again every 0.2 s while it runs.
    Utilities::CheckInternetManager& StartWatcher(int port, bool deviceOnline = false) {
        Engine::NetworkReachability::SetProbe([deviceOnline] { return deviceOnline; });
        Engine::Object& object = Engine::Object::Create("CheckInternet");
        // Kept inactive until the addresses, the interval and the listeners are set, so that the
        // first check already uses them.
        object.SetActive(false);
        auto& manager = object.AddComponent<Utilities::CheckInternetManager>();
        const std::string base = "http://127.0.0.1:" + std::to_string(port);
        manager.webSiteUrl = base + "/";
        manager.checkUrl = base + "/generate_204";
        manager.checkTime = 0.2f;
        manager.onConnectionFailed.AddListener([this] { ++failed; });
        manager.onConnectionAgain.AddListener([this] { ++again; });
        object.SetActive(true);
        return manager;
    }
    // Frames until `done` or 10 s of wall time (the probes are real requests).
    static bool FramesUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            Frame();
            // Simulated frames pass far faster than real requests; the short sleep gives the
            // server's threads time to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static bool WarningShown() { return PointerTaps::DrawnAt("BtnClose").has_value(); }
    // Settles: the dialog's show animation ends and any stray probe has had time to answer.
    static void Settle() {
        // The sleeps alone take at least 180 ms of wall time, beside the 90 frames that the
        // animation needs.
        for (int frame = 0; frame < 90; ++frame) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // The port of a server that was just stopped: connections are refused.
    static int RefusingPort() {
        // Starting once on a free port yields a number that nothing listens on after the stop. The
        // offline test later starts a server on this same port.
        ProbeServer probe;
        const int port = probe.Start();
        probe.Stop();
        return port;
    }

    int failed = 0;
    int again = 0;
};

TEST_F(ConnectivityTest, OfflineWarnsOnceRechecksOnCloseAndReportsTheReconnection) {
    const int port = RefusingPort();
    Utilities::CheckInternetManager& manager = StartWatcher(port);
    // The counts tell the story: failed goes to 1 at the start and to 2 after the first close, and
    // again goes to 1 once the server is back.
    ASSERT_TRUE(FramesUntil([&] { return failed == 1; }));
    Settle();
    EXPECT_TRUE(WarningShown());
    EXPECT_EQ(TextOf(ui->Owner(), "Message"),
              "No internet connection. The game checks again when you close this message.");
    EXPECT_FALSE(manager.routine.IsRunning()) << "the watch waits for the player";
    EXPECT_EQ(failed, 1) << "one warning however long it stays up";

    ASSERT_TRUE(Tap("BtnClose"));
    ASSERT_TRUE(FramesUntil([&] { return failed == 2; })) << "still offline: the check warns again";
    Settle();
    EXPECT_TRUE(WarningShown());
    EXPECT_EQ(again, 0);

    ProbeServer back;
    // Comparing with the port also catches -1, when the port could not be bound again.
    ASSERT_EQ(back.Start(port), port);
    ASSERT_TRUE(Tap("BtnClose"));
    ASSERT_TRUE(FramesUntil([&] { return again == 1; }));
    Settle();
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(manager.routine.IsRunning()) << "watching again";
}

TEST_F(ConnectivityTest, TheCheckEndpointStandsInWhenTheSiteFails) {
    ProbeServer probe;
    const int port = probe.Start(0, 404);
    StartWatcher(port);
    // The device reports no network, so the watch may repeat every 0.2 s and log more than two
    // requests. Only the first two are compared.
    ASSERT_TRUE(FramesUntil([&] { return probe.Requests().size() >= 2; }));
    Settle();
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(WarningShown());
    const std::vector<std::string> requests = probe.Requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0], "HEAD /") << "the site first";
    EXPECT_EQ(requests[1], "GET /generate_204");
}

TEST_F(ConnectivityTest, OnlineAtStartAsksTheSiteOnce) {
    ProbeServer probe;
    StartWatcher(probe.Start(), true);
    ASSERT_TRUE(FramesUntil([&] { return !probe.Requests().empty(); }));
    Settle();
    // The whole log is compared after settling, so a second request or a fallback to the other
    // address would fail here.
    EXPECT_EQ(probe.Requests(), std::vector<std::string>{"HEAD /"});
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(WarningShown());
}

}  // namespace
