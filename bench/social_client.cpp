// The social client's figures: reading a 100-row score reply into records, loading the friends cache,
// and, against a wordrace-social on loopback (started here from the same build), the round trips of a
// login with stored credentials and of a 20-row board read, median and p99 over 200 requests each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/http_client.h"
#include "engine/platform/stored_settings.h"
#include "social/api/json_helper.h"
#include "social/api/settings.h"
#include "social/api/social_base.h"
#include "social/session/social_store.h"
#include "social/session/vemra_social.h"

namespace {

// The server program next to this one in the build tree.
std::string SocialBinaryPath() {
    // Resolves the running executable's real path, so the working directory doesn't matter. The
    // first parent_path gives the program's folder and the second the folder above it: a program
    // at build/bench/x looks for build/server/wordrace-social.
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "server" /
            "wordrace-social")
        .string();
}

}  // namespace

// Defined before the include below, so the header's code can already use it, and it expands to a
// call, not a literal. The unnamed namespace is closed around the include to keep the header's
// declarations out of it.
#define WR_SOCIAL_BINARY SocialBinaryPath()
#include "../tests/social/session/live_social_server.h"

namespace {

using namespace Vemra::SocialApi;

// Builds a reply whose rows differ, with scores falling by 37 a row: for 100 rows the first has
// 100000 and the last 100000 - 99 * 37 = 96337. The ordered type keeps the keys in the order
// written here.
std::string ScoreReply(int rows) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int i = 0; i < rows; ++i) {
        nlohmann::ordered_json user{{"user_id", 1000 + i},
                                    {"user_name", "player_" + std::to_string(i)},
                                    {"full_name", "Player " + std::to_string(i)},
                                    {"gender", "f"},
                                    {"level", 40 + i},
                                    {"balance", i % 7}};
        items.push_back(
            {{"score", 100000 - i * 37}, {"user", user}, {"os", "linux"}, {"country_code", "TR"}});
    }
    // The double braces matter: a list of string-and-value pairs becomes an object, so data is an
    // object with the single key items.
    return nlohmann::ordered_json{{"status", true}, {"data", {{"items", items}}}}.dump();
}

// The response is filled in by hand as a completed transfer with status 200, so no network is
// involved. Its body is built once before the loop, which leaves only the reading of it in the
// timing.
void BM_SocialReplyParse(benchmark::State& state) {
    Engine::Logger::SetMinimumLevel(Engine::LogLevel::Warning);
    Engine::HttpResponse response;
    response.transportOk = true;
    response.statusCode = 200;
    response.body = ScoreReply(100);
    for (auto _ : state) {
        ScoreResponse scores = Scores::ReadScores(SocialBase::GetStatusResponse(response));
        benchmark::DoNotOptimize(scores);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * response.body.size()));
}
BENCHMARK(BM_SocialReplyParse);

// A client folder for the stores the session reads.
struct ClientFolder {
    // The process id keeps two programs running at once apart, but the stores opened here are
    // shared by the whole process. Only one ClientFolder should live at a time: a second would get
    // the same path, and its end would close the stores under the first.
    ClientFolder() {
        dir = std::filesystem::temp_directory_path() / ("wr-bench-social-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Engine::StoredSettings::Default().Open(dir / "settings.db");
        Engine::CredentialStore::Default().Open(dir, Engine::CredentialStore::Backend::EncryptedFile);
    }
    ~ClientFolder() {
        // Both stores are closed before the folder that holds their files is removed.
        Engine::StoredSettings::Default().Close();
        Engine::CredentialStore::Default().Close();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

void BM_FriendsCacheLoad(benchmark::State& state) {
    ClientFolder folder;
    std::vector<AuthUser> friends(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < friends.size(); ++i) {
        friends[i].user_id = static_cast<int>(i + 1);
        friends[i].user_name = "friend_" + std::to_string(i);
        friends[i].full_name = "Friend " + std::to_string(i);
        friends[i].country_code = "TR";
    }
    // The list goes through the store as JSON, which needs the stores that ClientFolder has
    // opened.
    SocialStore::Set(SocialStore::kFriends, JsonHelper::ToJson(friends));
    Engine::Object& object = Engine::Object::Create("VemraSocial");
    VemraSocial& social = object.AddComponent<VemraSocial>();
    for (auto _ : state) {
        // Each pass starts from an empty list, whatever the pass before left in it.
        social.myFriends.clear();
        social.MyFriendsCacheControl();
        benchmark::DoNotOptimize(social.myFriends.data());
    }
    // Runs while folder is still in scope, so the stores are open until the engine's objects have
    // been dealt with.
    Engine::Runtime::Reset();
}
BENCHMARK(BM_FriendsCacheLoad)->Arg(100);

// A plain StatusResponse carries the flag itself, while the other replies hold it in their status
// member. For an exact StatusResponse this overload wins over the template below.
bool Succeeded(const StatusResponse& status) {
    return status.isSuccess;
}
template <class R>
bool Succeeded(const R& response) {
    return response.status.isSuccess;
}

// Runs frames until the callback of an operation arrives; the seconds it took.
template <class R>
double RoundTrip(const std::function<void(std::function<void(const R&)>)>& start, bool& ok) {
    // The slot is empty until the callback fills it. The callback shares ownership, so the slot
    // stays valid for as long as a copy of the callback is kept.
    auto reply = std::make_shared<std::optional<R>>();
    const auto begin = std::chrono::steady_clock::now();
    start([reply](const R& r) { *reply = r; });
    while (!*reply) {
        // The step is game time, 1/600 s a turn, whereas the result is wall time from the steady
        // clock. Only the callback ends the loop, so an operation passed in must call back on
        // failure too.
        Engine::Runtime::Step(1.0f / 600.0f);
    }
    // The flag can only go from true to false, so one failure among many calls sticks and the
    // caller may check once at the end.
    ok = ok && Succeeded(**reply);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Takes its own copy to sort. With 200 values the median is index 100, the upper of the two middle
// ones, and the p99 is index 198, the second slowest. The list must not be empty.
void Report(benchmark::State& state, std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000.0;
    state.counters["p99_ms"] = seconds[static_cast<std::size_t>(seconds.size() * 0.99)] * 1000.0;
    state.counters["requests"] = static_cast<double>(seconds.size());
}

// One server for both round-trip figures, with a signed-in player and a full board.
struct LiveClient {
    // 200 e-mail logins from one address go well past the server's default guard against guessing.
    LiveClient() : server(folder.dir / "server", {"--limit", "password-checks-per-address=100000/300"}) {
        // These hooks capture this and are kept in process-wide settings, so the object must stay
        // where it is until its destructor takes them out again.
        Settings::SetResourceLoader([this](std::string_view) -> std::optional<std::string> {
            return R"({"useHttps":false,"serverURL":")" + server.Host() +
                   R"(","clientAndroidID":"wordrace-test","gameCode":"wordrace","scoreBoard":"main"})";
        });
        Settings::SetUserFile({});
        // Hands the client the secret held by the server object, so both ends sign with the same
        // one. Other names get null, as an unset variable would.
        Settings::SetEnvironment([this](const char* name) -> const char* {
            return std::string_view(name) == "WORDRACE_SOCIAL_SECRET" ? server.secret.c_str() : nullptr;
        });
        SocialBase::SetAccessTokenProvider([] { return SocialStore::Get(SocialStore::kAccessToken); });
        // Read at each call, so changing device between logins makes the next one come from
        // another guest.
        SocialBase::SetDeviceIdProvider([this] { return device; });
        SocialBase::SetUiLanguageProvider([] { return std::string("en"); });
        SocialBase::SetTransport(&client);
        social = &Engine::Object::Create("VemraSocial").AddComponent<VemraSocial>();
        social->defaultScoreBoard = "main";
    }
    // The order matters: the client stops first, then callbacks already queued run while the
    // social object still exists, then the engine is reset. The hooks go last, before the members
    // they point to are destroyed.
    ~LiveClient() {
        client.Shutdown();
        Engine::MainThreadQueue::Main().Drain();
        Engine::Runtime::Reset();
        SocialBase::Reset();
        Settings::ResetSources();
    }
    // Declared before server because the server's folder lies inside it; members are destroyed in
    // reverse, so this folder outlives the server.
    ClientFolder folder;
    Vemra::SocialApi::Testing::LiveSocialServer server;
    Engine::HttpClient client;
    std::string device = "bench-device";
    VemraSocial* social = nullptr;
};

void BM_LoginRoundTrip(benchmark::State& state) {
    Engine::Logger::SetMinimumLevel(Engine::LogLevel::Warning);
    LiveClient live;
    bool ok = live.server.ok;
    Items::User user{"bench@example.test", "bench", "Bench-pass-1", "", "", "", "", "TR"};
    // Registers the account once, outside the timing. If the server did not start, ok is already
    // false and the run ends at the check below.
    RoundTrip<AuthResponse>([&](auto done) { live.social->Register(user, done); }, ok);
    if (!ok) {
        state.SkipWithError("the registration failed");
        return;
    }
    std::vector<double> seconds;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            // Puts the client back to signed out, so that each login starts from the same state.
            live.social->isAuthenticated = false;
            seconds.push_back(RoundTrip<AuthResponse>([&](auto done) { live.social->Login(done); }, ok));
        }
    }
    if (!ok) {
        state.SkipWithError("a request failed");
        return;
    }
    Report(state, seconds);
}
// One iteration already makes 200 requests, and the counters are worked out from those. Real time
// is used because waiting for the server costs this thread little CPU time.
BENCHMARK(BM_LoginRoundTrip)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BoardRead20Rows(benchmark::State& state) {
    Engine::Logger::SetMinimumLevel(Engine::LogLevel::Warning);
    LiveClient live;
    bool ok = live.server.ok;
    // Twenty guests post a score each, so the board read returns twenty rows.
    for (int i = 0; i < 20; ++i) {
        live.device = "bench-guest-" + std::to_string(i);
        live.social->isAuthenticated = false;
        RoundTrip<AuthResponse>([&](auto done) { live.social->Login(done); }, ok);
        // The scores run from 1000 to 1190 in steps of 10, so no two guests tie.
        RoundTrip<StatusResponse>([&](auto done) { live.social->SendScore(1000 + i * 10, "", done); }, ok);
    }
    std::vector<double> seconds;
    std::size_t rows = 0;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            seconds.push_back(RoundTrip<ScoreResponse>(
                [&](auto done) {
                    live.social->GetScores(
                        "main",
                        [&rows, done](const ScoreResponse& r) {
                            // A reply without a list counts as zero rows, which makes the check
                            // after the loop fail. Capturing rows by reference holds because
                            // RoundTrip waits for this callback.
                            rows = r.scores ? r.scores->size() : 0;
                            done(r);
                        },
                        ScorePeriod::all_time, ScoreSource::all, "", true);
                },
                ok));
        }
    }
    // Here rows is the count from the last read alone, while ok covers the logins, the posts and
    // every read.
    if (!ok || rows != 20) {
        state.SkipWithError("a request failed or the board did not hold twenty rows");
        return;
    }
    Report(state, seconds);
}
BENCHMARK(BM_BoardRead20Rows)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
