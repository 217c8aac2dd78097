// Faults the real server does not produce: a small local server that misbehaves on purpose.
#include <gtest/gtest.h>

#include <httplib.h>

#include <condition_variable>

#include "engine/core/time.h"
#include "social/session/session_fixture.h"

namespace Vemra::SocialApi::Testing {
namespace {

using namespace std::chrono_literals;

// Ways in which the local server answers. The first six reply at once with something unusable,
// Hold delays a good reply, and TokenExpired accepts a login but refuses the other calls.
enum class Fault { Garbage, Html, Empty, WrongEnvelope, NoData, Http500, Hold, TokenExpired };

// Runs an HTTP server on a thread inside the test process and points the client at it. Handlers
// run on the server's threads, so calls and release are shared under mutex. A test sets fault
// before it sends the requests meant to meet it.
class Faults : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            // Keeps the part after the last slash, so /api/social-api/v1/json/tur/auth is counted
            // as auth.
            const std::string path = request.path.substr(request.path.rfind('/') + 1);
            {
                // The lock ends with this block, before the switch, because the Hold case locks
                // the same mutex and a std::mutex must not be locked twice by one thread.
                std::lock_guard lock(mutex);
                ++calls[path];
            }
            switch (fault) {
                case Fault::Garbage:
                    response.set_content("}{ not json", "application/json");
                    break;
                case Fault::Html:
                    response.set_content("<html><body>Bad Gateway</body></html>", "text/html");
                    break;
                case Fault::Empty:
                    response.set_content("", "application/json");
                    break;
                case Fault::WrongEnvelope:
                    response.set_content(R"({"ok":true,"data":{}})", "application/json");
                    break;
                case Fault::NoData:
                    response.set_content(R"({"status":true,"data":"nothing"})", "application/json");
                    break;
                case Fault::Http500:
                    response.status = 500;
                    response.set_content("Internal Server Error", "text/plain");
                    break;
                case Fault::Hold: {
                    std::unique_lock lock(mutex);
                    // The wait gives up the mutex, so Release and Calls can take it meanwhile. The
                    // predicate also catches a release that came before the wait began, and the 5
                    // seconds bound the delay if none comes.
                    released.wait_for(lock, 5s, [this] { return release; });
                    response.set_content(
                        R"({"status":true,"data":{"now":86400,"end_of_today":172800,"end_of_this_week":172800,"end_of_this_month":172800}})",
                        "application/json");
                    break;
                }
                case Fault::TokenExpired:
                    // Since auth succeeds and other paths stay refused, a fresh login does not
                    // cure the refusal. A client that retried after each login would go on without
                    // end.
                    if (path == "auth") {
                        response.set_content(
                            R"({"status":true,"data":{"access_token":"renewed-token","expires_in":60,"user_info":{"user_id":5,"user_name":"sena"}}})",
                            "application/json");
                    } else {
                        response.set_content(
                            R"({"status":false,"status_code":"token_expired","message":"Session expired."})",
                            "application/json");
                    }
                    break;
            }
        };
        server.Get(R"(/api/social-api/.*)", handler);
        server.Post(R"(/api/social-api/.*)", handler);
        // Binding here rather than on the thread makes the port known before PointAt needs it. The
        // system picks a free port, so no fixed number can clash with another program.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits for the listening loop, so that neither a request nor a stop comes before the
        // server is running.
        while (!server.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
        PointAt("127.0.0.1:" + std::to_string(port), "fault-secret-0123456789");
    }
    void TearDown() override {
        // The order matters. Release frees a handler still waiting in Hold, which would otherwise
        // delay the join by up to 5 seconds. The client goes before the server it talks to, and
        // the join comes before the mutex and the map that handlers use are destroyed.
        Release();
        client.reset();
        server.stop();
        // The server-down test has already joined the thread, and joining it again would throw.
        if (thread.joinable()) {
            thread.join();
        }
        SessionFixture::TearDown();
    }

    void Release() {
        std::lock_guard lock(mutex);
        // The flag stays set, so a Hold request that arrives later is answered without waiting.
        release = true;
        released.notify_all();
    }
    int Calls(const std::string& path) {
        std::lock_guard lock(mutex);
        // A path that was not requested yet gets a new entry with the value 0.
        return calls[path];
    }

    // A signed-in player's stored values, and everything stored as one text to compare.
    void StoreSession() {
        SocialStore::Set(SocialStore::kMail, "nur@example.test");
        SocialStore::Set(SocialStore::kPass, "Nur-pass-1");
        SocialStore::Set(SocialStore::kAccessToken, "stored-token");
        SocialStore::Set(SocialStore::kExpiresIn, "2592000");
        SocialStore::Set(SocialStore::kUserJson,
                         R"({"user_id":9,"user_name":"nur","email":"nur@example.test"})");
        SocialStore::Set(SocialStore::kFriends, R"({"Items":[{"user_id":3,"user_name":"oya"}]})");
    }
    // Joins the settings entries with the password and the token, which are read by name through
    // SocialStore because the settings listing does not cover the token. Comparing two such texts
    // reveals an added, changed or removed value in one check.
    static std::string Stored() {
        std::string all;
        for (const auto& key : Engine::StoredSettings::Default().Keys()) {
            all += key + "=" + Engine::StoredSettings::Default().GetString(key) + "\n";
        }
        for (std::string_view key : {SocialStore::kPass, SocialStore::kAccessToken}) {
            all += std::string(key) + "=" + SocialStore::Get(key) + "\n";
        }
        return all;
    }

    Fault fault = Fault::Garbage;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::map<std::string, int> calls;
};

TEST_F(Faults, BadRepliesGiveTheStatusTextsAndLeaveSessionAndStoreAsTheyWere) {
    struct Case {
        Fault fault;
        std::string messageUI;
        std::string messageDeveloper;  // empty: not checked (a parser's own wording)
    } cases[] = {
        {Fault::Garbage, "SERVER ERROR", ""},
        {Fault::Html, "SERVER ERROR", ""},
        {Fault::Empty, "SERVER ERROR", ""},
        {Fault::Http500, "SERVER ERROR", ""},
        {Fault::WrongEnvelope, "", "UNKOWN ERROR"},
        {Fault::NoData, "SERVER ERROR", "The reply has no data object"},
    };
    StoreSession();
    // Called before the snapshot, so that anything it writes belongs to the starting state.
    // myFriends must then keep its one entry through the failed replies.
    social->MyFriendsCacheControl();
    const std::string before = Stored();
    // The same session meets the six replies in turn without a reset, so damage done by one of
    // them would also show in the next round.
    for (const auto& c : cases) {
        fault = c.fault;
        const auto login = Await<AuthResponse>([&](auto done) { social->Login(done); });
        ASSERT_TRUE(login);
        EXPECT_FALSE(login->status.isSuccess);
        // Bodies that do not parse share one text with the 500 reply. An object without a status
        // field leaves the player's text empty and is reported to the developer alone.
        EXPECT_EQ(login->status.messageUI, c.messageUI) << static_cast<int>(c.fault);
        if (!c.messageDeveloper.empty()) {
            EXPECT_EQ(login->status.messageDeveloper, c.messageDeveloper) << static_cast<int>(c.fault);
        }
        EXPECT_FALSE(social->isAuthenticated);
        EXPECT_FALSE(social->isGuest);
        EXPECT_EQ(social->user.user_name, "nur") << "the last known user stays visible";

        const auto friends = Await<MyFriendsResponse>([&](auto done) { social->GetMyFriends(done); });
        EXPECT_FALSE(friends->status.isSuccess);
        EXPECT_FALSE(friends->friends);
        const auto scores = Await<ScoreResponse>([&](auto done) {
            social->GetScores("main", done, ScorePeriod::all_time, ScoreSource::all, "", true);
        });
        EXPECT_FALSE(scores->status.isSuccess);
        EXPECT_FALSE(scores->scores);
        const auto time = Await<TimeResponse>([&](auto done) { social->GetTime(done); });
        EXPECT_FALSE(time->status.isSuccess);
        ASSERT_EQ(social->myFriends.size(), 1u);
        EXPECT_EQ(Stored(), before) << static_cast<int>(c.fault);
    }
}

TEST_F(Faults, ServerDownGivesTheTransportText) {
    StoreSession();
    const std::string before = Stored();
    // After the stop nothing listens on the port that the client still points at, so its request
    // fails while connecting and no reply is ever read.
    server.stop();
    thread.join();
    const auto login = Await<AuthResponse>([&](auto done) { social->Login(done); });
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->status.isSuccess);
    // This is libcurl's own wording, passed on to both player and developer.
    EXPECT_EQ(login->status.messageUI, "Couldn't connect to server");
    EXPECT_EQ(login->status.messageDeveloper, "Couldn't connect to server");
    EXPECT_FALSE(social->isAuthenticated);
    EXPECT_EQ(Stored(), before);
}

TEST_F(Faults, SlowScoreReadTimesOutWhileFramesGoOn) {
    fault = Fault::Hold;
    // This limit has to run out before the handler answers after 5 seconds, or the read would
    // succeed.
    Scores::timeOut = 1;
    std::optional<ScoreResponse> reply;
    social->GetScores(
        "main", [&](const ScoreResponse& r) { reply = r; }, ScorePeriod::all_time, ScoreSource::all, "",
        true);
    const std::uint64_t frameBefore = Engine::Time::FrameCount();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!reply && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->status.isSuccess);
    EXPECT_EQ(reply->status.messageUI, "Timeout was reached");
    EXPECT_GT(Engine::Time::FrameCount(), frameBefore + 5) << "the frames went on while the read waited";
}

TEST_F(Faults, NoRequestWaitsOnTheMainThread) {
    fault = Fault::Hold;
    std::optional<TimeResponse> reply;
    social->GetTime([&](const TimeResponse& r) { reply = r; });
    // The server holds the reply; the frames run on regardless.
    const auto arrival = std::chrono::steady_clock::now() + 10s;
    int frames = 0;
    // Runs frames until the request has reached the handler. Without this wait the 30 frames below
    // could pass before the server had anything to hold, and the missing reply would prove
    // nothing.
    while (Calls("date") == 0 && std::chrono::steady_clock::now() < arrival) {
        Step();
        ++frames;
        std::this_thread::sleep_for(1ms);
    }
    for (int i = 0; i < 30; ++i, ++frames) {
        Step();
    }
    EXPECT_FALSE(reply);
    EXPECT_EQ(Calls("date"), 1);
    EXPECT_GE(frames, 30);
    Release();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!reply && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->status.isSuccess) << reply->status.messageDeveloper;
    // The held reply puts the week's end at 172800 and now at 86400; the difference of 86400
    // seconds is 24 hours.
    EXPECT_EQ(reply->remainingTime, std::chrono::hours(24)) << "a week end one day after now";
}

TEST_F(Faults, ExpiredTokenLeadsToOneFreshLoginNotALoop) {
    fault = Fault::TokenExpired;
    const auto login = Await<AuthResponse>([&](auto done) { social->Login(done); });
    ASSERT_TRUE(login && login->status.isSuccess);
    ASSERT_EQ(Calls("auth"), 1);
    const auto info = Await<AuthResponse>([&](auto done) { social->UserInfo(done); });
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->status.isSuccess);
    EXPECT_EQ(info->status.statusCode, "token_expired");
    EXPECT_EQ(info->status.messageUI, "Session expired.");
    // Gives a loop time to show itself, since further logins or repeats in this second would push
    // the counts past 2.
    RunFor(1.0f);
    // The first Login and one renewal make 2, and below, the refused call and its single repeat
    // make 2 as well.
    EXPECT_EQ(Calls("auth"), 2) << "one fresh login";
    EXPECT_EQ(Calls("user-info"), 2) << "the call repeated once";
}

}  // namespace
}  // namespace Vemra::SocialApi::Testing
