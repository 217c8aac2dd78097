// The session and account operations against the real wordrace-social program.
#include <gtest/gtest.h>

#include "social/session/live_session_fixture.h"

namespace Vemra::SocialApi::Testing {
namespace {

using AccountLive = LiveSessionFixture;

// No address or password is given in this test. The user id of the first login is kept and
// compared after Restart, because a guest who came back as a new user would lose the old account.
TEST_F(AccountLive, GuestLoginByDeviceAndAgainAfterRestart) {
    device = "guest-device";
    const auto first = Await<AuthResponse>([&](auto done) { social->Login(done); });
    ASSERT_TRUE(first && first->status.isSuccess) << first->status.messageUI;
    EXPECT_TRUE(social->isAuthenticated);
    EXPECT_TRUE(social->isGuest);
    EXPECT_TRUE(social->user.email.empty());
    EXPECT_FALSE(social->IsRegisterCompleted());
    const int id = social->user.user_id;
    EXPECT_GT(id, 0);
    EXPECT_FALSE(SocialStore::Get(SocialStore::kAccessToken).empty());
    // The token must be readable through SocialStore and yet be absent from the plain settings, so
    // the store has to keep it elsewhere.
    EXPECT_FALSE(Engine::StoredSettings::Default().HasKey(SocialStore::kAccessToken)) << "token in settings";

    // Already signed in: answered at once, no request.
    bool answered = false;
    // The callback is passed directly, without Await, and no frame runs before the check, so a
    // reply that came later would leave answered false.
    social->Login([&](const AuthResponse& r) { answered = r.status.isSuccess && r.user->user_id == id; });
    EXPECT_TRUE(answered);

    Restart();
    const auto again = Await<AuthResponse>([&](auto done) { social->Login(done); });
    ASSERT_TRUE(again && again->status.isSuccess);
    EXPECT_EQ(social->user.user_id, id);
    EXPECT_TRUE(social->isGuest);
}

// Takes one account through registration, e-mail verification, a restart and a second login, then
// searches the written files and the log for the password, both tokens and the server's secret.
TEST_F(AccountLive, RegistrationVerificationAndLoginAfterRestartLeaveNoSecretInTheClear) {
    device = "register-device";
    const std::string password = "Pass-of-Ayla-77";
    int loginActions = 0;
    // Set before Register so that it counts the login that registration brings. It stays in force
    // across Restart, which is why the count reaches 2 after the second login.
    VemraSocial::OnLoginSuccess([&] { ++loginActions; });
    const AuthResponse registered = Register("ayla@example.test", "ayla", password, "TR");
    ASSERT_TRUE(registered.user);
    EXPECT_EQ(loginActions, 1);
    EXPECT_TRUE(social->IsRegisterCompleted());
    EXPECT_FALSE(social->isGuest);
    EXPECT_EQ(social->user.country_code, "TR");
    EXPECT_EQ(social->GetCountryCode(), "TR");
    EXPECT_EQ(SocialStore::Get(SocialStore::kMail), "ayla@example.test");
    EXPECT_EQ(SocialStore::Get(SocialStore::kPass), password);
    EXPECT_FALSE(social->user.email_is_verified);

    const auto code = server->LastCode("ayla@example.test");
    ASSERT_TRUE(code);
    const auto verified = Await<StatusResponse>([&](auto done) { social->VerifyEmail(*code, done); });
    ASSERT_TRUE(verified && verified->isSuccess) << verified->messageUI;
    EXPECT_TRUE(social->user.email_is_verified);

    const auto info = Await<AuthResponse>([&](auto done) { social->UserInfo(done); });
    ASSERT_TRUE(info && info->user);
    EXPECT_TRUE(info->user->email_is_verified);
    EXPECT_EQ(info->user->user_name, "ayla");

    // The first token is kept here because the login after Restart may store another one; both are
    // searched for below.
    const std::string token = SocialStore::Get(SocialStore::kAccessToken);
    Restart();
    EXPECT_FALSE(social->isAuthenticated);
    const auto again = Await<AuthResponse>([&](auto done) { social->Login(done); });
    ASSERT_TRUE(again && again->status.isSuccess) << again->status.messageUI;
    EXPECT_FALSE(social->isGuest);
    EXPECT_EQ(social->user.user_name, "ayla");
    EXPECT_EQ(loginActions, 2);
    RunFor(4.5f);  // the welcome banner comes and goes
    EXPECT_NE(AllLogs().find("welcome banner for ayla"), std::string::npos);

    // Nothing secret in the log or in the settings database.
    const std::string newToken = SocialStore::Get(SocialStore::kAccessToken);
    // SQLite in write-ahead mode can hold recent writes in the -wal file until a checkpoint, so a
    // search of settings.db alone could miss them.
    std::string stored =
        FileText(dir / "client" / "settings.db") + FileText(dir / "client" / "settings.db-wal");
    const std::string logText = AllLogs();
    for (const std::string& secret : {password, token, newToken, server->secret}) {
        // Searching for an empty text finds it at position 0, so an empty secret would fail the
        // checks below with a misleading message. Stopping here names the real cause.
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(logText.find(secret), std::string::npos) << "a secret reached the log";
        EXPECT_EQ(stored.find(secret), std::string::npos) << "a secret is in the settings database";
        EXPECT_EQ(FileText(dir / "client" / "credentials.bin").find(secret), std::string::npos)
            << "the credential file holds a secret in the clear";
    }
}

TEST_F(AccountLive, WrongPasswordReportsTheServersTextAndStoresNothing) {
    device = "wrong-device";
    Register("bora@example.test", "bora", "Right-pass-1");
    Restart();
    // Registration filled the store, so it is emptied first; whatever the checks at the end find
    // can then only come from the failed login. The token is not kept in the settings, so
    // DeleteAll alone would leave it behind.
    Engine::StoredSettings::Default().DeleteAll();
    SocialStore::Remove(SocialStore::kAccessToken);
    SocialStore::Remove(SocialStore::kPass);

    const auto reply =
        Await<AuthResponse>([&](auto done) { social->Login("bora@example.test", "Wrong-pass-1", done); });
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->status.isSuccess);
    EXPECT_EQ(reply->status.messageUI, "The e-mail address or the password is wrong.");
    // The developer's text is what StatusMessage gives for the code access_denied, while the
    // player's text above is the server's own sentence.
    EXPECT_EQ(reply->status.messageDeveloper, SocialBase::StatusMessage("access_denied"));
    EXPECT_FALSE(social->isAuthenticated);
    for (std::string_view key : {SocialStore::kMail, SocialStore::kPass, SocialStore::kAccessToken,
                                 SocialStore::kExpiresIn, SocialStore::kUserJson}) {
        EXPECT_TRUE(SocialStore::Get(key).empty()) << key;
    }
}

// Changes the password twice, first by a profile edit and then by the two reset steps, and checks
// that the stored password follows each change. The last two logins show which password the server
// accepts.
TEST_F(AccountLive, ProfileUpdatePasswordResetAndLogout) {
    device = "reset-device";
    Register("cem@example.test", "cem", "First-pass-1");
    Items::User changes;
    changes.password = "Second-pass-2";
    changes.firstName = "Cem";
    const auto edited = Await<AuthResponse>([&](auto done) { social->Edit(changes, done); });
    ASSERT_TRUE(edited && edited->status.isSuccess) << edited->status.messageUI;
    EXPECT_EQ(SocialStore::Get(SocialStore::kPass), "Second-pass-2");
    EXPECT_EQ(social->user.full_name, "Cem");

    const auto step1 =
        Await<StatusResponse>([&](auto done) { social->ResetPassword1("cem@example.test", done); });
    ASSERT_TRUE(step1 && step1->isSuccess) << step1->messageUI;
    const auto code = server->LastCode("cem@example.test");
    ASSERT_TRUE(code);
    const auto step2 = Await<AuthResponse>([&](auto done) {
        social->ResetPassword2("cem@example.test", *code, "Third-pass-3", "Third-pass-3", done);
    });
    ASSERT_TRUE(step2 && step2->status.isSuccess) << step2->status.messageUI;
    EXPECT_TRUE(social->isAuthenticated);
    EXPECT_EQ(SocialStore::Get(SocialStore::kPass), "Third-pass-3");

    // Read before the logout so that it can be compared afterwards: the user must stay unchanged
    // while token, expiry, address and password are removed.
    const std::string userJson = SocialStore::Get(SocialStore::kUserJson);
    const auto out = Await<StatusResponse>([&](auto done) { social->LogOut(done); });
    ASSERT_TRUE(out && out->isSuccess) << out->messageUI;
    EXPECT_FALSE(social->isAuthenticated);
    EXPECT_FALSE(social->isGuest);
    for (std::string_view key :
         {SocialStore::kAccessToken, SocialStore::kExpiresIn, SocialStore::kMail, SocialStore::kPass}) {
        EXPECT_TRUE(SocialStore::Get(key).empty()) << key;
    }
    EXPECT_EQ(SocialStore::Get(SocialStore::kUserJson), userJson) << "the last user stays";

    // The new password logs in; the old one does not.
    const auto old =
        Await<AuthResponse>([&](auto done) { social->Login("cem@example.test", "Second-pass-2", done); });
    EXPECT_FALSE(old->status.isSuccess);
    EXPECT_EQ(social->user.user_name, "cem") << "a failed login shows the last known user";
    const auto fresh =
        Await<AuthResponse>([&](auto done) { social->Login("cem@example.test", "Third-pass-3", done); });
    EXPECT_TRUE(fresh->status.isSuccess) << fresh->status.messageUI;
}

// Success here means that the value is free to register, not merely that the call worked. The
// taken name dila therefore fails with an empty text. The malformed free@@example fails as well,
// but its text is left unchecked.
TEST_F(AccountLive, AvailabilityChecks) {
    device = "check-device";
    Register("dila@example.test", "dila", "Dila-pass-1");
    struct Case {
        std::string value;
        // True asks about a user name, false about an e-mail address.
        bool isUserName;
        bool available;
    } cases[] = {{"dila", true, false},
                 {"nobody-here", true, true},
                 {"dila@example.test", false, false},
                 {"free@example.test", false, true},
                 {"free@@example", false, false}};
    for (const auto& c : cases) {
        const auto reply =
            Await<StatusResponse>([&](auto done) { social->CheckRegister(c.value, c.isUserName, done); });
        ASSERT_TRUE(reply) << c.value;
        EXPECT_EQ(reply->isSuccess, c.available) << c.value;
        if (!c.available && c.value != "free@@example") {
            EXPECT_TRUE(reply->messageUI.empty()) << c.value;
        }
    }
}

TEST_F(AccountLive, SuspendedAccountReachesTheBannedScreen) {
    device = "banned-device";
    const AuthResponse registered = Register("emre@example.test", "emre", "Emre-pass-1");
    ASSERT_TRUE(registered.user);
    // The account is suspended on the server while the client is still signed in, so the client
    // can learn of it only from a later reply.
    ASSERT_EQ(server->Admin({"user", "suspend", std::to_string(registered.user->user_id)}), 0);

    social->lastSave = VemraSocial::Now();  // the check uploads even right after another upload
    social->BanControl(42);
    // The ban arrives some frames after the request, so frames are run until the flag is set. The
    // limit of ten seconds turns a missing reply into a failed check instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!social->bannedShown && std::chrono::steady_clock::now() < deadline) {
        Step();
    }
    EXPECT_TRUE(social->bannedShown);
    EXPECT_NE(AllLogs().find("requested: banned screen"), std::string::npos);
    const auto status = Await<GameStatusResponse>([&](auto done) { social->GetGameStatus(done); });
    ASSERT_TRUE(status && status->userData);
    // The 42 given to BanControl comes back as the balance, so the check did upload, and a
    // suspended account can still read its game status.
    EXPECT_EQ(status->userData->balance, 42);
}

TEST_F(AccountLive, RevokedTokenLeadsToOneFreshLogin) {
    device = "revoked-device";
    Register("figen@example.test", "figen", "Figen-pass-1");
    // The account itself stays valid; just the client's copy of the token is replaced with text
    // the server did not issue. UserInfo must get past the refusal by logging in again, so it
    // still answers with figen and a different token is stored.
    ASSERT_TRUE(SocialStore::Set(SocialStore::kAccessToken, "0123456789abcdef-revoked").ok);
    const auto info = Await<AuthResponse>([&](auto done) { social->UserInfo(done); });
    ASSERT_TRUE(info && info->status.isSuccess) << info->status.messageUI;
    EXPECT_EQ(info->user->user_name, "figen");
    EXPECT_NE(SocialStore::Get(SocialStore::kAccessToken), "0123456789abcdef-revoked");
}

}  // namespace
}  // namespace Vemra::SocialApi::Testing
