// Load test of wordrace-social on loopback, in three modes:
//   posts    many players post scores at once, then read the 20-row board; every post must be stored;
//   readers  many kept-alive players each read the board once a second for a while;
//   slow     slow clients trickle header bytes while honest players read.
// Prints requests per second and latency percentiles; bounded in count and time, loopback only.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "server/postgres_store.h"
#include "server/sqlite_store.h"
#include "social/protocol/parameters.h"
#include "social/protocol/percent_encoding.h"
#include "social/protocol/signature.h"

namespace {

namespace P = Vemra::SocialApi::Protocol;
using Clock = std::chrono::steady_clock;

// Filled once by main and only read afterwards, so all threads share it without a lock.
struct Config {
    std::string host = "127.0.0.1";
    int port = 0;
    std::string clientId;
    std::string secret;  // from WR_LOADTEST_SECRET, never the command line
    std::string gameCode;
    std::string board = "main";
    std::string db;  // when set, the stored posts are counted there
    int users = 100;
    int scores = 100;
    int reads = 20;
    int deadlineSeconds = 240;
    std::string mode = "posts";
    int seconds = 60;  // readers and slow: how long the run lasts
    int slow = 200;    // slow: how many trickling connections
};

// The time is recorded for failed calls too, so they count in the percentiles. A call is ok only
// with HTTP 200 and a JSON body whose status is true.
struct Result {
    bool ok = false;
    nlohmann::json body;
    double micros = 0;
};

// One player: its own keep-alive connection and session, signing exactly as the game does.
class Player {
public:
    // Keeps a reference to the config, which must outlive the player. One thread at a time drives
    // a player, so token and best need no lock.
    Player(const Config& config, std::string deviceId)
        : cfg(config), device(std::move(deviceId)), http(config.host, config.port) {
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        http.set_connection_timeout(10, 0);
        // A reply that stalls for more than five seconds counts as a failed request.
        http.set_read_timeout(5, 0);
        http.set_write_timeout(10, 0);
    }

    // Adds the common parameters to the caller's own, signs the full list and sends it, as a form
    // body for POST and in the address for GET.
    Result Call(const std::string& method, const std::string& path, const P::Parameters& own,
                bool withToken) {
        std::string query = "client_id=" + P::PercentEncode(cfg.clientId) +
                            "&device_id=" + P::PercentEncode(device) + "&ui_lang=en";
        // This list is what gets signed. The signature itself is appended to the query afterwards,
        // since it cannot cover itself.
        P::Parameters all = own;
        if (withToken) {
            query += "&access_token=" + token;
            all.emplace_back("access_token", token);
        }
        all.emplace_back("client_id", cfg.clientId);
        all.emplace_back("device_id", device);
        all.emplace_back("ui_lang", "en");
        // The host is signed together with its port, for example "localhost:8080".
        const std::string hostHeader = cfg.host + ":" + std::to_string(cfg.port);
        const std::string base = P::BuildSignatureBase(method, "v1", "json", "tur", path, hostHeader, all);
        query += "&client_signature=" + P::Sign(base, cfg.secret);
        std::string target = "/api/social-api/v1/json/tur/" + path + "?" + query;

        // The signature is computed before the clock starts, so its cost stays out of the latency;
        // encoding the form is still inside.
        const auto started = Clock::now();
        if (method == "GET") {
            target += "&" + P::EncodeForm(all);
        }
        httplib::Result reply = method == "GET" ? http.Get(target.c_str())
                                                : http.Post(target.c_str(), P::EncodeForm(all),
                                                            "application/x-www-form-urlencoded");
        Result result;
        result.micros = std::chrono::duration<double, std::micro>(Clock::now() - started).count();
        // A missing reply (connection failure or time-out) and an HTTP error both return here with
        // ok still false.
        if (!reply || reply->status != 200) {
            return result;
        }
        // With exceptions off, bad JSON gives a discarded value, which has to be tested before a
        // field is read from it.
        result.body = nlohmann::json::parse(reply->body, nullptr, false);
        result.ok = !result.body.is_discarded() && result.body.value("status", false);
        return result;
    }

    // Has to succeed before a call with withToken, which sends the token stored here. It passes no
    // parameters of its own, so the device id is what identifies the player.
    bool Login() {
        const Result r = Call("POST", "auth", {}, false);
        if (!r.ok) {
            return false;
        }
        token = r.body["data"]["access_token"].get<std::string>();
        return true;
    }

    const Config& cfg;
    std::string device;
    std::string token;
    httplib::Client http;
    // The highest score the server accepted from this player. Posted scores start at 0, so -1
    // means none was accepted yet.
    std::int64_t best = -1;
};

// Picks the nearest rank, with 0 for an empty list. For 100 values and p 0.99, 0.99 * 99 + 0.5 =
// 98.51 gives index 98, the 99th smallest. The list is taken by value because sorting must not
// reorder the caller's.
double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t index =
        std::min(values.size() - 1, static_cast<std::size_t>(p * (values.size() - 1) + 0.5));
    return values[index];
}

// Latencies come in microseconds and are printed in milliseconds. The rate divides all requests,
// failed ones included, by the wall time of the whole phase.
void Report(const char* what, const std::vector<double>& latencies, double seconds, int failures) {
    std::printf(
        "%-22s %7zu requests  %5d failed  %8.0f requests/s  p50 %7.2f ms  p99 %7.2f ms  max %7.2f ms\n", what,
        latencies.size(), failures, latencies.size() / seconds, Percentile(latencies, 0.50) / 1000,
        Percentile(latencies, 0.99) / 1000, Percentile(latencies, 1.0) / 1000);
}

// The read used by the readers and slow modes: the first 20 all-time rows of the configured board.
Result ReadBoard(Player& player) {
    return player.Call(
        "GET", "scores",
        {{"scoreboard_code", player.cfg.board}, {"period", "all_time"}, {"source", "all"}, {"limit", "20"}},
        true);
}

// Every player reads the board once a second, each at its own moment of the second, for cfg.seconds.
int ReadersRun(const Config& cfg, std::vector<std::unique_ptr<Player>>& players) {
    // Guards the merged latencies. Threads collect into their own vector and lock once at the end,
    // so they do not hold each other up while measuring.
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<int> failures{0};
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (std::size_t u = 0; u < players.size(); ++u) {
        threads.emplace_back([&, u] {
            std::vector<double> mine;
            // Spreads the players evenly over the second: player 25 of 100 starts 250,000
            // microseconds in.
            const auto phase = std::chrono::microseconds(1000000 * u / players.size());
            for (int tick = 0; tick < cfg.seconds; ++tick) {
                // Ticks are absolute times, so a slow read does not shift the later ones. After a
                // read of 1.3 seconds the next tick is already past and starts at once.
                std::this_thread::sleep_until(start + phase + std::chrono::seconds(tick));
                const Result r = ReadBoard(*players[u]);
                mine.push_back(r.micros);
                failures += r.ok ? 0 : 1;
            }
            std::lock_guard lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("wordrace-social load test: %zu kept-alive players read the board once a second for %d s\n",
                players.size(), cfg.seconds);
    Report("read 20-row board", latencies, seconds, failures.load());
    // The count is checked as well as the failures: 100 players for 60 seconds must give 6000
    // reads.
    const bool ok =
        failures == 0 && latencies.size() == players.size() * static_cast<std::size_t>(cfg.seconds);
    std::printf("%s\n", ok ? "RESULT: PASS" : "RESULT: FAIL");
    return ok ? 0 : 1;
}

// cfg.slow connections send a request header one byte every two seconds (and come back when the server
// closes them) while the players read the board one after another for cfg.seconds.
int SlowRun(const Config& cfg, std::vector<std::unique_ptr<Player>>& players) {
    // Tells the slow threads when to stop. They use this function's locals by reference, so they
    // are joined before it returns.
    std::atomic<bool> running{true};
    std::atomic<int> slowConnections{0}, slowRefused{0};
    std::vector<std::thread> slow;
    for (int i = 0; i < cfg.slow; ++i) {
        slow.emplace_back([&] {
            // There is no blank line at the end, so the request never becomes complete. Its 68
            // bytes at two seconds each would take 136 seconds, far beyond the server's default
            // header time-out of ten.
            const std::string header =
                "GET /api/social-api/v1/json/tur/date?client_id=x HTTP/1.1\r\nHost: h\r\n";
            while (running) {
                const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_in addr{};
                addr.sin_family = AF_INET;
                addr.sin_port = htons(static_cast<std::uint16_t>(cfg.port));
                addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                // A receive gives up after 100,000 microseconds; twenty of them in a row make the
                // two-second pause between bytes.
                timeval wait{0, 100000};
                ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
                if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
                    ++slowConnections;
                    for (std::size_t b = 0; running && b < header.size(); ++b) {
                        // MSG_NOSIGNAL turns a write to a closed connection into an error return;
                        // otherwise SIGPIPE would end the whole test.
                        if (::send(fd, &header[b], 1, MSG_NOSIGNAL) != 1) {
                            break;
                        }
                        char reply[512];
                        bool closed = false;
                        for (int w = 0; w < 20 && running; ++w) {  // two seconds, watching for an answer
                            // A negative result is normally the 0.1-second time-out, so the wait
                            // goes on. Zero means the server closed, and more than zero means it
                            // answered first.
                            const ssize_t n = ::recv(fd, reply, sizeof reply, 0);
                            if (n >= 0) {
                                slowRefused += n > 0 ? 1 : 0;  // the "too slow" envelope, then the close
                                closed = true;
                                break;
                            }
                        }
                        if (closed) {
                            break;
                        }
                    }
                }
                ::close(fd);
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));  // let them all get in first
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<int> failures{0};
    // The clock starts after the two-second head start, so the measured reads all run with the
    // slow clients already at work.
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (auto& player : players) {
        threads.emplace_back([&, p = player.get()] {
            std::vector<double> mine;
            // Checked before a read, so the last one may end a little after the time is up.
            while (Clock::now() - start < std::chrono::seconds(cfg.seconds)) {
                const Result r = ReadBoard(*p);
                mine.push_back(r.micros);
                failures += r.ok ? 0 : 1;
                // Limits a player to fewer than 20 reads a second, as the reply time comes on top
                // of the pause.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            std::lock_guard lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Cleared only after the players are done, so the pressure lasts through the whole
    // measurement. Slow threads that are waiting notice it within about a tenth of a second.
    running = false;
    for (auto& t : slow) {
        t.join();
    }
    std::printf(
        "wordrace-social load test: %d slow connections trickling headers while %zu players read for %d s\n",
        cfg.slow, players.size(), cfg.seconds);
    Report("honest board reads", latencies, seconds, failures.load());
    std::printf("slow connections made  %d, answered \"too slow\" %d\n", slowConnections.load(),
                slowRefused.load());
    // Only the honest reads decide the verdict; the slow connection counts are printed for
    // information.
    const bool ok = failures == 0;
    std::printf("%s\n", ok ? "RESULT: PASS" : "RESULT: FAIL");
    return ok ? 0 : 1;
}

// Returns the exit code as well, so main can end with it directly.
int Usage() {
    std::fprintf(
        stderr,
        "usage: wordrace-social-loadtest --port N --client ID --game CODE [--host 127.0.0.1] [--board main]\n"
        "       [--mode posts|readers|slow] [--users 100] [--scores 100] [--reads 20] [--seconds 60]\n"
        "       [--slow 200] [--db FILE|postgresql://...] [--deadline SECONDS]\n"
        "The client secret comes from WR_LOADTEST_SECRET. Only loopback hosts are accepted.\n");
    return 2;
}

}  // namespace

// Reads the options, logs the players in and runs the chosen mode. The exit code is 0 for a pass,
// 1 for a failed run or login, 2 for bad arguments and 3 when the deadline passed.
int main(int argc, char** argv) {
    Config cfg;
    // Arguments are taken in pairs, a flag and its value, so i moves by two.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--host") {
            cfg.host = value;
        } else if (key == "--port") {
            // Text that is not a number becomes 0, which the range check below rejects for the
            // port.
            cfg.port = std::atoi(value.c_str());
        } else if (key == "--client") {
            cfg.clientId = value;
        } else if (key == "--game") {
            cfg.gameCode = value;
        } else if (key == "--board") {
            cfg.board = value;
        } else if (key == "--db") {
            cfg.db = value;
        } else if (key == "--users") {
            cfg.users = std::atoi(value.c_str());
        } else if (key == "--scores") {
            cfg.scores = std::atoi(value.c_str());
        } else if (key == "--reads") {
            cfg.reads = std::atoi(value.c_str());
        } else if (key == "--mode") {
            cfg.mode = value;
        } else if (key == "--seconds") {
            cfg.seconds = std::atoi(value.c_str());
        } else if (key == "--slow") {
            cfg.slow = std::atoi(value.c_str());
        } else if (key == "--deadline") {
            cfg.deadlineSeconds = std::atoi(value.c_str());
        } else {
            return Usage();
        }
    }
    const char* secret = std::getenv("WR_LOADTEST_SECRET");
    // An unset variable becomes an empty secret, which the check below turns into the usage
    // message.
    cfg.secret = secret ? secret : "";
    // This program floods whatever it is pointed at: loopback only.
    if (cfg.host != "127.0.0.1" && cfg.host != "localhost" && cfg.host != "::1") {
        std::fprintf(stderr, "wordrace-social-loadtest: only loopback hosts are allowed\n");
        return 2;
    }
    // These bounds cap the load: at most 2000 players with 1000 posts each, two million in all.
    // Zero reads is allowed and skips the board reads of the posts mode.
    if (cfg.port <= 0 || cfg.port > 65535 || cfg.clientId.empty() || cfg.secret.empty() || cfg.users < 1 ||
        cfg.users > 2000 || cfg.scores < 1 || cfg.scores > 1000 || cfg.reads < 0 || cfg.reads > 1000 ||
        cfg.seconds < 1 || cfg.seconds > 300 || cfg.slow < 0 || cfg.slow > 2000 ||
        (cfg.mode != "posts" && cfg.mode != "readers" && cfg.mode != "slow")) {
        return Usage();
    }

    // A watchdog keeps the run bounded even if the server stops answering.
    std::thread([deadline = cfg.deadlineSeconds] {
        // The thread is detached and owns a copy of the deadline, so it depends on nothing in
        // main. A run that ends earlier takes it down with the process.
        std::this_thread::sleep_for(std::chrono::seconds(deadline));
        std::fprintf(stderr, "wordrace-social-loadtest: deadline of %d s passed, giving up\n", deadline);
        // Leaves without destructors or joins, which could wait forever on threads stuck in a
        // request.
        std::_Exit(3);
    }).detach();

    // The start time goes into the device ids, so a run brings new players. Scores from an earlier
    // run would otherwise upset the comparison of best scores at the end.
    const std::string run = std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < cfg.users; ++i) {
        // Held by pointer, so a player keeps its address while the vector grows.
        players.push_back(std::make_unique<Player>(cfg, "load-" + run + "-" + std::to_string(i)));
    }
    std::atomic<int> loginFailures{0};
    {
        // Logins side by side, a few dozen at a time, so a thousand players are ready quickly.
        std::vector<std::thread> threads;
        // Hands each index to exactly one thread. With 100 players, the threads that draw 100 or
        // more find nothing left and end.
        std::atomic<std::size_t> next{0};
        for (int t = 0; t < 32; ++t) {
            threads.emplace_back([&] {
                for (std::size_t i = next++; i < players.size(); i = next++) {
                    loginFailures += players[i]->Login() ? 0 : 1;
                }
            });
        }
        for (auto& t : threads) {
            t.join();
        }
    }
    // A player without a token would fail its later calls, so a single failed login ends the run
    // here.
    if (loginFailures > 0) {
        std::fprintf(stderr, "wordrace-social-loadtest: %d logins failed\n", loginFailures.load());
        return 1;
    }
    // The two other modes return from here; what follows is the posts mode.
    if (cfg.mode == "readers") {
        return ReadersRun(cfg, players);
    }
    if (cfg.mode == "slow") {
        return SlowRun(cfg, players);
    }

    std::mutex mutex;
    std::vector<double> postLatencies, readLatencies;
    std::atomic<int> postFailures{0}, readFailures{0}, shortBoards{0};

    // phase 1: every player posts its scores at the same time
    auto start = Clock::now();
    {
        std::vector<std::thread> threads;
        for (int u = 0; u < cfg.users; ++u) {
            threads.emplace_back([&, u] {
                Player& player = *players[u];
                // The seed depends only on the player's number (17 for player 0, 7936 for player
                // 1), so repeated runs draw from the same sequences.
                std::mt19937 random(static_cast<unsigned>(u) * 7919u + 17u);
                std::vector<double> mine;
                for (int s = 0; s < cfg.scores; ++s) {
                    const std::int64_t score = std::uniform_int_distribution<int>(0, 1000000)(random);
                    const Result r =
                        player.Call("POST", "scores",
                                    {{"scoreboard_code", cfg.board}, {"score", std::to_string(score)}}, true);
                    mine.push_back(r.micros);
                    if (r.ok) {
                        // Only accepted posts raise the best, so a failed one is not expected on
                        // the board later.
                        player.best = std::max(player.best, score);
                    } else {
                        ++postFailures;
                    }
                }
                std::lock_guard lock(mutex);
                postLatencies.insert(postLatencies.end(), mine.begin(), mine.end());
            });
        }
        for (auto& t : threads) {
            t.join();
        }
    }
    // Runs from before the first thread starts until the last one ends, so the rate covers the
    // whole phase, thread start included.
    const double postSeconds = std::chrono::duration<double>(Clock::now() - start).count();

    // phase 2: every player reads the 20-row board at the same time
    start = Clock::now();
    {
        std::vector<std::thread> threads;
        // The posting threads have all been joined by now, so these reads see a board that no
        // longer changes under this test.
        for (int u = 0; u < cfg.users; ++u) {
            threads.emplace_back([&, u] {
                Player& player = *players[u];
                std::vector<double> mine;
                for (int r = 0; r < cfg.reads; ++r) {
                    const Result reply = player.Call("GET", "scores",
                                                     {{"scoreboard_code", cfg.board},
                                                      {"period", "all_time"},
                                                      {"source", "all"},
                                                      {"limit", "20"}},
                                                     true);
                    mine.push_back(reply.micros);
                    if (!reply.ok) {
                        ++readFailures;
                    } else if (reply.body["data"]["items"].size() != std::min<std::size_t>(20, cfg.users)) {
                        // Reached when the row count differs from the smaller of 20 and the number
                        // of players: 5 players must give 5 rows, 100 players 20.
                        ++shortBoards;
                    }
                }
                std::lock_guard lock(mutex);
                readLatencies.insert(readLatencies.end(), mine.begin(), mine.end());
            });
        }
        for (auto& t : threads) {
            t.join();
        }
    }
    const double readSeconds = std::chrono::duration<double>(Clock::now() - start).count();

    // verification: every post stored, every player's best is what the board says
    int wrongBest = 0;
    // Asked one player after another, outside the timed phases, so these calls do not affect the
    // reported figures.
    for (auto& player : players) {
        const Result r = player->Call("GET", "scoreboard-position",
                                      {{"scoreboard_code", cfg.board}, {"source", "all"}}, true);
        // A failed call counts as wrong, and testing ok first avoids reading a score from a reply
        // that has none.
        if (!r.ok || r.body["data"]["all_time"]["score"].get<std::int64_t>() != player->best) {
            ++wrongBest;
        }
    }
    // Stays -1 when no database is given or the board is not found there, so with --db an unknown
    // board cannot pass.
    std::int64_t stored = -1;
    if (!cfg.db.empty()) {
        std::unique_ptr<WordRaceServer::Store> store;
        // A search limited to position 0 is a prefix test; anything else is taken as an SQLite
        // file name.
        if (cfg.db.rfind("postgresql://", 0) == 0) {
            store = std::make_unique<WordRaceServer::PostgresStore>(cfg.db);
        } else {
            store = std::make_unique<WordRaceServer::SqliteStore>(cfg.db);
        }
        if (auto board = store->FindScoreboard(cfg.board)) {
            // The count is requested by board id alone, with nothing to single out this run, so
            // posts already on the board would count too. Start with an empty one.
            stored = store->CountScorePosts(board->id);
        }
    }
    // One factor is widened first, so the product is computed in 64 bits: 100 players with 100
    // scores expect 10,000 posts.
    const std::int64_t expected = static_cast<std::int64_t>(cfg.users) * cfg.scores;

    std::printf("wordrace-social load test: %d users x %d scores, then %d reads each, on %s:%d\n", cfg.users,
                cfg.scores, cfg.reads, cfg.host.c_str(), cfg.port);
    Report("post score", postLatencies, postSeconds, postFailures.load());
    Report("read 20-row board", readLatencies, readSeconds, readFailures.load());
    std::printf("stored posts           %lld of %lld%s\n", static_cast<long long>(stored),
                static_cast<long long>(expected), cfg.db.empty() ? " (no --db given, not counted)" : "");
    std::printf("best score per player  %d wrong, boards short of rows: %d\n", wrongBest, shortBoards.load());

    // A single failed request, short board or wrong best score fails the run. The stored count
    // takes part only when --db was given.
    const bool ok = postFailures == 0 && readFailures == 0 && shortBoards == 0 && wrongBest == 0 &&
                    (cfg.db.empty() || stored == expected);
    std::printf("%s\n", ok ? "RESULT: PASS" : "RESULT: FAIL");
    return ok ? 0 : 1;
}
