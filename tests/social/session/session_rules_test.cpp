// What the session sends and decides before any server answers: requests recorded, not sent.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/localization/localization.h"
#include "social/api/social_fixture.h"
#include "social/session/session_fixture.h"

namespace Vemra::SocialApi::Testing {
namespace {

using namespace std::chrono_literals;

// Every request goes to `recorded`, so a test inspects what would be sent and decides itself when
// a reply comes, by calling Answer(). A request that is not answered simply stays pending, which
// several tests use to look at the state before the reply.
class SessionRules : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        PointAt("social.example.test", "rules-secret-0123456789");
        // This has to follow the base SetUp(), whose Wire() installs the real HTTP client.
        // Restart() calls Wire() too, so a test using it here would have to set the recorder
        // again.
        SocialBase::SetTransport(&recorded);
    }

    // Needs at least one recorded request. It means the newest one, so a check belongs right after
    // the call it is about.
    const Engine::HttpRequest& Last() const { return recorded.requests.back(); }
    // Cuts everything up to and including the five characters of "/tur/", so a path ending in
    // "/tur/auth" gives "auth".
    std::string Path() const {
        const std::string path = Split(Last().url).path;
        return path.substr(path.find("/tur/") + 5);
    }
    std::optional<std::string> Form(std::string_view key) const {
        return Protocol::FindParameter(Last().form, key);
    }
    std::optional<std::string> Query(std::string_view key) const {
        return Protocol::FindParameter(Split(Last().url).query, key);
    }
    // The operation's own parameters: what comes before the common ones.
    std::vector<std::string> OwnKeys() const {
        // The loop stops at the first common key instead of filtering them out, so order is tested
        // as well: an own parameter sent after access_token would be missing from the result and
        // fail the comparison.
        std::vector<std::string> keys;
        for (const auto& [key, value] : Last().form) {
            if (key == "access_token" || key == "game_code" || key == "client_id") {
                break;
            }
            keys.push_back(key);
        }
        return keys;
    }
    // Replies to the newest request and runs one frame. Transport and HTTP status are good even
    // for a refusal, which a test expresses through "status":false in the body.
    void Answer(const std::string& body) {
        Engine::HttpResponse response;
        response.transportOk = true;
        response.statusCode = 200;
        response.body = body;
        recorded.Answer(recorded.requests.size() - 1, response);
        Step();
    }
    // The login is sent without credentials, and the email comes only from the reply. That is
    // enough for IsRegisterCompleted() to hold afterwards.
    void SignIn(const std::string& email) {
        social->Login([](const AuthResponse&) {});
        Answer(
            R"({"status":true,"data":{"access_token":"t","expires_in":1,"user_info":{"user_id":4,"email":")" +
            email + R"("}}})");
    }

    RecordingTransport recorded;
};

// Goes through the three states of the credential store in turn: nothing, a mail alone, then mail
// and password. Only the last one puts credentials in the form.
TEST_F(SessionRules, StoredCredentialsChooseBetweenGuestAndEmailLogin) {
    social->Login();
    EXPECT_EQ(Path(), "auth");
    EXPECT_FALSE(Form("email"));
    EXPECT_FALSE(Form("password"));
    EXPECT_FALSE(Query("access_token"));
    Answer(R"({"status":true,"data":{"access_token":"t","expires_in":1,"user_info":{"user_id":4}}})");
    EXPECT_TRUE(social->isGuest);
    // Cleared by hand so that the next Login() starts from a signed-out session without a logout
    // request in between.
    social->isAuthenticated = false;

    SocialStore::Set(SocialStore::kMail, "only@example.test");
    social->Login();
    EXPECT_FALSE(Form("email")) << "a mail without a password is a guest login";

    // The guest login before this one was left unanswered, so the reply below goes to the email
    // login, the newest request.
    SocialStore::Set(SocialStore::kPass, "Only-pass-1");
    social->Login();
    EXPECT_EQ(Form("email"), "only@example.test");
    EXPECT_EQ(Form("password"), "Only-pass-1");
    Answer(R"({"status":false,"status_code":"access_denied","message":"no"})");
    EXPECT_TRUE(social->isGuest) << "a failed login leaves the session as it was";
    EXPECT_FALSE(social->isAuthenticated);
}

TEST_F(SessionRules, SignedInWithEmailIgnoresAnotherLoginAndSignedOutIsNotCompleted) {
    SignIn("pelin@example.test");
    ASSERT_TRUE(social->IsRegisterCompleted());
    // The count is taken after signing in, so the comparison shows that the second login added no
    // request. Its callback is not called either: a caller must not wait for it.
    const std::size_t sent = recorded.requests.size();
    bool called = false;
    social->Login("other@example.test", "Other-pass-1", [&](const AuthResponse&) { called = true; });
    EXPECT_EQ(recorded.requests.size(), sent);
    EXPECT_FALSE(called);

    // No reply is given to this logout, so the checks below see the state as the call itself
    // leaves it. The email is still there, which means IsRegisterCompleted() cannot rest on the
    // email alone.
    social->LogOut();
    EXPECT_EQ(Path(), "logout");
    EXPECT_FALSE(social->isAuthenticated) << "cleared before the reply";
    EXPECT_EQ(social->user.email, "pelin@example.test");
    EXPECT_FALSE(social->IsRegisterCompleted());
}

TEST_F(SessionRules, OperationsSendTheirOwnParameters) {
    // `own` is the full list of keys in sending order, while `values` checks just some of them.
    // The rows also cover defaults: an empty board code becomes "main", which PointAt() set, and
    // level 0 and an empty custom document are left out, so only balance remains.
    struct Case {
        std::function<void(VemraSocial&)> start;
        std::string path;
        std::vector<std::string> own;
        std::map<std::string, std::string> values;
    } cases[] = {
        {[](VemraSocial& s) { s.SendFriendshipRequest(Friendship::RequestType::Cancel, 42, {}); },
         "cancel-friendship-request",
         {"user_id"},
         {{"user_id", "42"}}},
        {[](VemraSocial& s) {
             Items::User user{"q@example.test", "qq", "Qq-pass-1", "", "", "", "", ""};
             s.Register(user, {});
         },
         "register",
         {"email", "user_name", "password"},
         {{"user_name", "qq"}}},
        {[](VemraSocial& s) { s.SendScore(120, "", {}); },
         "scores",
         {"scoreboard_code", "score"},
         {{"scoreboard_code", "main"}, {"score", "120"}}},
        {[](VemraSocial& s) { s.SaveGameStatusFast(0, 7, "", {}); },
         "game-status-new",
         {"balance"},
         {{"balance", "7"}}},
        {[](VemraSocial& s) { s.MarkNotifications(); }, "mark-notifications", {}, {}},
    };
    // One sign-in serves all the rows, since none of the requests in the loop is answered.
    SignIn("rana@example.test");
    for (const auto& c : cases) {
        c.start(*social);
        EXPECT_EQ(Path(), c.path);
        EXPECT_EQ(OwnKeys(), c.own) << c.path;
        for (const auto& [key, value] : c.values) {
            EXPECT_EQ(Form(key), value) << c.path << " " << key;
        }
    }
}

// Reads carry their parameters in the query, unlike the operations above, which use the form. The
// two score calls differ in country and in the last flag: false leaves game_code out, true adds
// it.
TEST_F(SessionRules, ReadsSendEnumerationsByNameAndLeaveOutWhatIsEmpty) {
    SignIn("sila@example.test");
    social->GetScores(
        "main", [](const ScoreResponse&) {}, ScorePeriod::all_time, ScoreSource::my_friends, "", false);
    EXPECT_EQ(Path(), "scores");
    EXPECT_EQ(Query("period"), "all_time");
    EXPECT_EQ(Query("source"), "my_friends");
    EXPECT_EQ(Query("limit"), "20");
    EXPECT_FALSE(Query("country_code")) << "the world list sends no country at all";
    EXPECT_FALSE(Query("game_code"));
    // Score requests carry their own limit, five seconds here, the value TearDown() restores in
    // Scores::timeOut. The friends list at the end of the test has none and shows 0.
    EXPECT_EQ(Last().timeout, 5000ms);

    social->GetScores(
        "main", [](const ScoreResponse&) {}, ScorePeriod::today, ScoreSource::all, "TR", true);
    EXPECT_EQ(Query("country_code"), "TR");
    EXPECT_EQ(Query("game_code"), "wordrace");
    // Must use the same secret that SetUp() gave to PointAt().
    EXPECT_TRUE(ServerAcceptsSignature(Last(), "rules-secret-0123456789"));

    social->GetFriendshipRequests(Friendship::FriendshipType::to_me, false, [](const FriendshipResponse&) {});
    EXPECT_EQ(Query("type"), "to_me");
    EXPECT_EQ(Query("is_ignored"), "0");
    EXPECT_EQ(Query("order_by"), "create_date");
    social->GetNotifications(false, [](const NotificationResponse&) {});
    EXPECT_EQ(Query("is_seen"), "0");
    social->GetNotifications(true, [](const NotificationResponse&) {});
    // The flag does not map to 0 and 1: false asks for unseen notifications with "0", true asks
    // for both kinds with "all".
    EXPECT_EQ(Query("is_seen"), "all");
    social->GetMyFriends([](const MyFriendsResponse&) {});
    EXPECT_EQ(Query("order_by"), "full_name");
    EXPECT_EQ(Last().timeout, 0ms);
}

TEST_F(SessionRules, ThrottledGameStatusUploads) {
    DateTime now = std::chrono::system_clock::now();
    // The lambda holds `now` by reference, so adding to the variable moves the session's time
    // without waiting.
    VemraSocial::clock = [&] { return now; };
    bool called = false;
    social->SaveGameStatus(3, 1, "", [&](const GameStatusResponse&) { called = true; });
    EXPECT_TRUE(recorded.requests.empty()) << "signed out: nothing sent";
    EXPECT_TRUE(social->lastSave) << "the throttle is armed all the same";
    // The signed-out call above armed the throttle, and without this reset the first upload after
    // signing in would be dropped.
    social->lastSave.reset();

    SignIn("tuba@example.test");
    const std::size_t before = recorded.requests.size();
    social->SaveGameStatus(3, 1, "", {});
    // Uploads are tried at 0, 10 and 15 minutes. The one at 10 is dropped and must not restart the
    // wait, or the one at 15 would be only 5 minutes after it. Exactly 15 minutes already counts
    // as enough.
    now += 10min;
    social->SaveGameStatus(4, 1, "", {});
    EXPECT_EQ(recorded.requests.size(), before + 1) << "10 minutes later: dropped";
    now += 5min;
    social->SaveGameStatus(5, 1, "", {});
    EXPECT_EQ(recorded.requests.size(), before + 2) << "15 minutes after the first: sent";
    EXPECT_EQ(Form("level"), "5");
    EXPECT_FALSE(called);
}

TEST_F(SessionRules, WeekChecksCountryNamesAndCountryCode) {
    // Each check compares the days left with those of the call before. Here 3 is followed by 1,
    // still the same week, and then 6, which can only mean that a new one began. The very first
    // call has nothing to compare and answers false.
    EXPECT_FALSE(social->IsWeekEndMenuCheck(72h + 5min)) << "first call with fewer than 999 days";
    EXPECT_FALSE(social->IsWeekEndMenuCheck(24h));
    EXPECT_TRUE(social->IsWeekEndMenuCheck(6 * 24h)) << "the days left went up: a new week";
    EXPECT_FALSE(social->IsWeekEndGameCheck(6 * 24h)) << "the game keeps its own mark";

    social->countryNames.clear();
    // Of the five lines, one has no tab and is skipped, and the second TR does not replace the
    // first. Codes are case-sensitive, so TR, DE and tr remain. The Turkish name is the optional
    // third column.
    social->ReadCountryNames("TR\tTurkey\tTürkiye\nno tab here\nDE\tGermany\nTR\tAgain\ntr\tlower\n");
    EXPECT_EQ(social->countryNames.size(), 3u);
    EXPECT_EQ(social->countryNames["TR"], "Turkey");
    EXPECT_EQ(social->countryNames["tr"], "lower");
    EXPECT_EQ(social->countryNamesTurkish["TR"], "Türkiye");

    social->user.country_code = "DE";
    EXPECT_EQ(social->GetLocalizedCountryName(), "Germany");
    EXPECT_EQ(social->GetCountryCode(), Engine::Localization::DeviceRegionCode())
        << "signed out: the device's";
    SignIn("umay@example.test");
    // Set again because the sign-in reply carries no country.
    social->user.country_code = "DE";
    EXPECT_EQ(social->GetCountryCode(), "DE");
}

// Screens that note what the session asked of them.
class NotedScreens final : public SocialScreens {
public:
    void ShowMessage(const std::string&) override {}
    void ShowMessageInfo(const std::string&, const std::string&, std::function<void()>) override {}
    void ShowWelcome(const std::string& userName) override { notes.push_back("welcome " + userName); }
    void HideWelcome() override { notes.push_back("welcome off"); }
    void SetLoading(bool shown) override { notes.push_back(shown ? "loading" : "loading off"); }
    void ShowLogin() override { notes.push_back("login"); }
    void ShowRegister() override {}
    void ShowRegisterLogin(bool) override {}
    void ShowFriends(int tab) override { notes.push_back("friends " + std::to_string(tab)); }
    void ShowNotifications() override {}
    void ShowScoreBoard(const std::string& board) override { notes.push_back("board " + board); }
    void SetBanned(bool) override {}
    // Calls back at once, so the flag is already in userCountrySprite when the login reply has
    // been handled.
    void LoadFlag(const std::string& code, std::function<void(const std::string&)> done) override {
        done("flag-" + code);
    }
    std::string UserAvatar(int index) override { return "avatar-" + std::to_string(index); }
    // Calls in the order they came. Overrides with an empty body leave no trace, so exact
    // comparisons of this list say nothing about messages.
    std::vector<std::string> notes;
};

TEST_F(SessionRules, WelcomeBannerLoadingOverlayAndScreensFollowTheSession) {
    auto screens = std::make_shared<NotedScreens>();
    social->SetScreens(screens);
    social->ShowFriends(2);
    social->ShowScoreBoard("");
    EXPECT_EQ(screens->notes, (std::vector<std::string>{"login", "login"})) << "signed out: the login screen";
    // The requested tab is remembered even though the login screen was shown instead.
    EXPECT_EQ(social->selectedTab, 2);
    screens->notes.clear();

    // Copied inside the callback, to tell what was on screen at that moment from what came later.
    std::vector<std::string> atCallback;
    social->Login([&](const AuthResponse&) { atCallback = screens->notes; });
    Answer(
        R"({"status":true,"data":{"access_token":"t","expires_in":1,"user_info":{"user_id":4,"user_name":"yade","country_code":"TR"}}})");
    EXPECT_TRUE(atCallback.empty());
    EXPECT_EQ(social->userCountrySprite, "flag-TR");
    // Answer() already ran one frame, so this reaches about 0.9 s, just short of the banner. The
    // next 0.4 s go past one second, and 3.1 s more are enough for it to be hidden again.
    RunFor(0.8f);
    EXPECT_TRUE(screens->notes.empty()) << "the banner waits a second";
    RunFor(0.4f);
    EXPECT_EQ(screens->notes, (std::vector<std::string>{"welcome yade"}));
    RunFor(3.1f);
    EXPECT_EQ(screens->notes, (std::vector<std::string>{"welcome yade", "welcome off"}));

    social->ShowScoreBoard("");
    EXPECT_EQ(screens->notes.back(), "board main");
    social->GetUserAvatar(3);
    EXPECT_EQ(social->userPhoto, "avatar-3");

    // A failed registration still hides the overlay before its callback.
    screens->notes.clear();
    std::vector<std::string> atRegister;
    social->Register(Items::User{"z@example.test", "zz", "Zz-pass-1", "", "", "", "", ""},
                     [&](const AuthResponse&) { atRegister = screens->notes; });
    Answer(R"({"status":false,"status_code":"invalid_value","message":"taken"})");
    RunFor(1.2f);
    EXPECT_EQ(atRegister, (std::vector<std::string>{"loading", "loading off"}));
}

TEST_F(SessionRules, ShippedCountryNamesCoverTheStandard) {
    // Cleared first because ReadCountryNames() keeps names already present, which would hide what
    // the shipped text contains. The count is exact, so one row more or less fails.
    social->countryNames.clear();
    const auto text = Engine::Resources::LoadText(VemraSocial::kDefaultCountryNames);
    ASSERT_TRUE(text);
    social->ReadCountryNames(*text);
    EXPECT_EQ(social->countryNames.size(), 249u);
    EXPECT_EQ(social->countryNames["GB"], "United Kingdom");
    EXPECT_EQ(social->countryNamesTurkish["DE"], "Almanya");
}

}  // namespace
}  // namespace Vemra::SocialApi::Testing
