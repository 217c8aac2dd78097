// Two wordrace-social processes on one PostgreSQL database, as behind a proxy: whatever one server
// did, the other sees.
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <thread>

#include "raw_http_client.h"
#include "server_fixture.h"

namespace WordRaceServerTest {
namespace {

// One server process on the test database; stopped with SIGTERM like a deployment would.
class ServerProcess {
public:
    // Returns once the server has printed its first line, which carries the port it listens on. If
    // the pipe, the start or the line fails, port stays 0, and the fixture checks for that.
    ServerProcess(const std::string& db, const std::vector<std::string>& extra) {
        int out[2];
        if (::pipe(out) != 0) {
            return;
        }
        pid = ::fork();
        if (pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            // Port 0 lets the system choose, so two servers never compete for a fixed number.
            std::vector<std::string> args = {WR_SOCIAL_BINARY, "--db",        db,
                                             "--listen",       "127.0.0.1:0", "--quiet"};
            args.insert(args.end(), extra.begin(), extra.end());
            std::vector<char*> argv;
            for (auto& a : args) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            ::execv(WR_SOCIAL_BINARY, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        // The parent closed its own write end above, so a child that dies without printing a line
        // ends this loop with end of file instead of leaving it waiting forever. Reading byte by
        // byte stops exactly at the line break.
        std::string line;
        char c = 0;
        while (::read(out[0], &c, 1) == 1 && c != '\n') {
            line.push_back(c);
        }
        ::close(out[0]);
        const auto colon = line.rfind(':');
        if (line.rfind("wordrace-social listening on http://", 0) == 0 && colon != std::string::npos) {
            port = std::stoi(line.substr(colon + 1));
        }
    }
    // Waiting after the signal reaps the child and makes sure that the server is gone when the
    // destructor returns.
    ~ServerProcess() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
    }
    // A copy would signal and wait for the same process a second time.
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Must not reach kill while it is -1, since that value addresses every process the user may
    // signal; the destructor tests for it.
    pid_t pid = -1;
    int port = 0;
};

// Two server processes and a store in the test itself share one new database. The store lets a
// test look at the rows directly, without asking either server.
class TwoInstances : public ServerFixture {
protected:
    void SetUp() override {
        auto& postgres = TestPostgres::Get();
        if (postgres.Missing()) {
            GTEST_SKIP() << postgres.Problem();
        }
        ASSERT_TRUE(postgres.Running()) << postgres.Problem();
        const std::string db = postgres.NewDatabase();
        {
            // The client and the scoreboard are in place, and this store is closed again, before
            // the servers start. They therefore find a finished schema and the rows that the
            // requests depend on.
            WordRaceServer::PostgresStore admin(db);
            admin.AddClient({kClientId, kSecret, kGameCode, "android"});
            admin.AddScoreboard({0, "main", "Main", "", "", "", "", 1});
        }
        store = std::make_unique<WordRaceServer::PostgresStore>(db);
        // The last part of the test counts on the 4 given here.
        const std::vector<std::string> limits = {"--limit", "checks-per-address=4/3600"};
        for (auto& server : servers) {
            server = std::make_unique<ServerProcess>(db, limits);
            ASSERT_GT(server->port, 0) << "a server did not start";
        }
    }

    // GoogleTest calls this after a skipped or failed SetUp too, when some pointers are still
    // null; reset does nothing on those. The servers stop before the test's own store is closed.
    void TearDown() override {
        for (auto& server : servers) {
            server.reset();
        }
        store.reset();
    }

    // A signed request to server `which` (0 or 1) over a fresh connection; the envelope of the reply.
    Json On(int which, const std::string& method, const std::string& path, const Params& own = {},
            const CallOptions& options = {}) {
        RawClient client(servers[which]->port);
        EXPECT_TRUE(client.connected);
        client.Write(ToHttp(BuildRequest(method, path, own, options)));
        return EnvelopeOf(client.ReadReply());
    }

    // Signs in with nothing but a device id and returns the access token for later calls. It uses
    // EXPECT because ASSERT works only in functions that return void.
    std::string GuestOn(int which, const std::string& device) {
        CallOptions o;
        o.deviceId = device;
        const Json reply = On(which, "POST", "auth", {}, o);
        EXPECT_TRUE(reply.value("status", false)) << reply.dump();
        return reply["data"]["access_token"].get<std::string>();
    }

    std::unique_ptr<ServerProcess> servers[2];
};

// Work is spread over both servers throughout, so anything that one process kept to itself would
// show up as a wrong answer from the other.
TEST_F(TwoInstances, SessionsScoresFriendshipsAndLimitsHoldAcrossServers) {
    // A token issued by one server is honoured by the other.
    const std::string ann = GuestOn(0, "device-ann");
    const Json me = On(1, "GET", "user-info", {}, As(ann));
    ASSERT_TRUE(me.value("status", false)) << me.dump();
    const std::int64_t annId = me["data"]["user_id"];
    const std::string bob = GuestOn(1, "device-bob");
    const std::int64_t bobId = On(0, "GET", "user-info", {}, As(bob))["data"]["user_id"];

    // Scores posted through both add up, and both rank the same.
    std::vector<std::thread> posting;
    // The parity of i picks the server and i < 10 picks the player, so each player posts five
    // scores through each server: ann 100 to 109, bob 110 to 119.
    for (int i = 0; i < 20; ++i) {
        // i is captured by value because the loop changes it while the threads run. The rest is
        // captured by reference and outlives the joins below.
        posting.emplace_back([&, i] {
            const Json r =
                On(i % 2, "POST", "scores", {{"scoreboard_code", "main"}, {"score", std::to_string(100 + i)}},
                   As(i < 10 ? ann : bob));
            EXPECT_TRUE(r.value("status", false)) << r.dump();
        });
    }
    for (auto& t : posting) {
        t.join();
    }
    // Read from the database itself: no post may be lost or stored twice.
    EXPECT_EQ(store->CountScorePosts(store->FindScoreboard("main")->id), 20);
    for (int which : {0, 1}) {
        const Json list =
            On(which, "GET", "scores",
               {{"scoreboard_code", "main"}, {"period", "all_time"}, {"source", "all"}, {"limit", "10"}},
               As(ann, true));
        // Twenty posts give two rows, one for each player with the best score: bob's 119 before
        // ann's 109.
        ASSERT_EQ(list["data"]["items"].size(), 2u) << list.dump();
        EXPECT_EQ(list["data"]["items"][0]["score"], 119);
        EXPECT_EQ(list["data"]["items"][1]["score"], 109);
    }

    // Crossing friendship requests, one on each server at the same moment, make one friendship.
    for (int round = 0; round < 10; ++round) {
        // A gate for the two threads: each adds itself and spins until both have arrived, so the
        // requests leave almost together. A new counter each round closes the gate again.
        std::atomic<int> ready{0};
        // Each thread writes its own element, and the elements are read after both joins, so no
        // lock is needed.
        Json replies[2];
        auto send = [&](int which, const std::string& token, std::int64_t to) {
            ++ready;
            while (ready < 2) {
            }
            replies[which] =
                On(which, "POST", "send-friendship-request", {{"user_id", std::to_string(to)}}, As(token));
        };
        std::thread a(send, 0, ann, bobId);
        std::thread b(send, 1, bob, annId);
        a.join();
        b.join();
        EXPECT_TRUE(replies[0].value("status", false)) << replies[0].dump();
        EXPECT_TRUE(replies[1].value("status", false)) << replies[1].dump();
        // A count of 1 rules out both a missed match and a friendship stored twice. The server
        // that answers changes every round.
        const Json friends = On(round % 2, "GET", "my-friends", {{"order_by", "full_name"}}, As(ann));
        ASSERT_EQ(friends["data"]["total_count"], 1) << round;
        // No request may be left over in either direction once the two are friends.
        EXPECT_FALSE(store->FindRequest(annId, bobId).has_value()) << round;
        EXPECT_FALSE(store->FindRequest(bobId, annId).has_value()) << round;
        // Undoes the friendship so that the next round starts with none.
        ASSERT_TRUE(On(round % 2, "POST", "remove-friendship", {{"user_id", std::to_string(annId)}}, As(bob))
                        .value("status", false));
    }

    // Abuse limits count on the database, not per server: four checks in all, whichever server.
    for (int i = 0; i < 4; ++i) {
        // Each server handles two of these four checks. If each kept its own count, the fifth and
        // sixth requests below would be only the third on their server, under the limit of 4, and
        // would pass.
        EXPECT_TRUE(On(i % 2, "GET", "check-user-name", {{"user_name", "someone"}}).value("status", false))
            << i;
    }
    EXPECT_EQ(On(0, "GET", "check-user-name", {{"user_name", "someone"}})["status_code"],
              "too_many_requests");
    EXPECT_EQ(On(1, "GET", "check-user-name", {{"user_name", "someone"}})["status_code"],
              "too_many_requests");
}

}  // namespace
}  // namespace WordRaceServerTest
