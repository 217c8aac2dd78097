// Abuse limits: guessing codes and passwords stops early, honest mistakes do not lock anyone out.
#include "server_fixture.h"

namespace WordRaceServerTest {
namespace {

// One registered account, "vic", at which the helpers aim. Each helper takes the caller's address,
// so a test can tell a limit on the account from a limit on the address.
class AbuseLimits : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // The base set-up can end without a store; the registration is then left out.
        if (!store) {
            return;
        }
        CallOptions o;
        o.deviceId = "device-victim";
        const Json reply =
            Call("POST", "register",
                 {{"email", "vic@example.com"}, {"user_name", "vic"}, {"password", "real password"}}, o);
        ASSERT_TRUE(reply["status"].get<bool>()) << reply.dump();
        // Drops what registering mailed, so that the tests count and read reset codes alone.
        mail.sent.clear();
    }

    Json Login(const std::string& password, const std::string& peer = "198.51.100.7") {
        CallOptions o;
        o.peer = peer;
        return Call("POST", "auth", {{"email", "vic@example.com"}, {"password", password}}, o);
    }
    Json AskCode(const std::string& peer = "198.51.100.7") {
        CallOptions o;
        o.peer = peer;
        return Call("POST", "reset-password/step-1", {{"email", "vic@example.com"}}, o);
    }
    // Both passwords are equal and acceptable, which leaves the code and the limits to decide the
    // answer.
    Json TypeCode(const std::string& code, const std::string& peer = "198.51.100.7") {
        CallOptions o;
        o.peer = peer;
        return Call("POST", "reset-password/step-2",
                    {{"email", "vic@example.com"},
                     {"code", code},
                     {"password_1", "taken over"},
                     {"password_2", "taken over"}},
                    o);
    }
    // A different address for every request, as a botnet would send them.
    static std::string Address(int i) { return "203.0.113." + std::to_string(i % 250); }
};

TEST_F(AbuseLimits, ResetCodeGuessingStopsWithinTheFirstFewDozenTries) {
    // The attack of old: a fresh code, five guesses, again and again, from ever new addresses.
    int guessesChecked = 0;
    // Number of the last request that was not refused for its rate; -1 while there is none.
    int lastAnswered = -1;
    int request = 0;
    int guess = 0;
    for (int cycle = 0; cycle < 40; ++cycle) {
        if (Code(AskCode(Address(request))) != "too_many_requests") {
            lastAnswered = request;
        }
        ++request;
        for (int i = 0; i < 5; ++i, ++request) {
            char code[8];
            // Pads to six digits, so 7 becomes "000007"; with the closing null this fits the 8
            // bytes. The counter runs on across cycles, so no guess is tried twice.
            std::snprintf(code, sizeof code, "%06d", guess++);
            const Json reply = TypeCode(code, Address(request));
            ASSERT_NE(Code(reply), "(success)") << "guessed " << code;
            if (Code(reply) != "too_many_requests") {
                ++guessesChecked;
                lastAnswered = request;
            }
        }
    }
    // Five for the whole run and not five for each code: a fresh code brings no fresh tries.
    EXPECT_LE(guessesChecked, 5);
    // 36 requests are six full cycles of one code and five guesses.
    EXPECT_LT(lastAnswered, 36) << "every request after the first few dozen is refused";
    EXPECT_LE(mail.sent.size(), 3u) << "three codes an hour";

    // Even the right code waits for the hour to end; then the owner resets as usual.
    ASSERT_FALSE(mail.sent.empty());
    // Comes from the default address, which has sent nothing in this test yet, so the refusal can
    // only hang on the account.
    EXPECT_EQ(Code(TypeCode(mail.sent.back().code)), "too_many_requests");
    EXPECT_EQ(lastHttpStatus, 429);
    // Time here is a number the tests move by hand; an hour passes without waiting. A new code is
    // needed afterwards, because the old one lives for half an hour.
    now += 3600;
    ASSERT_TRUE(AskCode()["status"].get<bool>());
    EXPECT_TRUE(TypeCode(mail.sent.back().code)["status"].get<bool>());
}

TEST_F(AbuseLimits, PasswordGuessingLocksTheAccountForAShortWhile) {
    for (int i = 0; i < 10; ++i) {
        // Ten wrong passwords from ten addresses are each still checked and answered as wrong.
        ASSERT_EQ(Code(Login("guess " + std::to_string(i), Address(i))), "access_denied") << i;
    }
    // The right password from an eleventh address is refused too, so the lock counts tries on the
    // account, wherever they come from.
    const Json locked = Login("real password", Address(99));
    EXPECT_EQ(Code(locked), "too_many_requests");
    EXPECT_EQ(locked["message"], "Too many attempts. Please try again in 15 minutes.");
    // 900 seconds, exactly the wait the message names; at that second the account is open again.
    now += 15 * 60;
    EXPECT_TRUE(Login("real password")["status"].get<bool>());
}

TEST_F(AbuseLimits, AnHonestPlayerWhoMistypesTwiceGetsIn) {
    EXPECT_EQ(Code(Login("real pasword")), "access_denied");
    EXPECT_EQ(Code(Login("Real password")), "access_denied");
    EXPECT_TRUE(Login("real password")["status"].get<bool>());

    ASSERT_TRUE(AskCode()["status"].get<bool>());
    const std::string code = mail.sent.back().code;
    // The typo has to differ from the mailed code. Should that be "123456", the last two digits
    // are swapped.
    const std::string typo = code == "123456" ? "123465" : "123456";
    EXPECT_EQ(Code(TypeCode(typo)), "invalid_value");
    EXPECT_EQ(Code(TypeCode(typo)), "invalid_value");
    // Asking for the mail again does not count against the player either.
    ASSERT_TRUE(AskCode()["status"].get<bool>());
    EXPECT_TRUE(TypeCode(mail.sent.back().code)["status"].get<bool>());
}

TEST_F(AbuseLimits, PerAddressLimitsCountOneAddressOnly) {
    // No account has this e-mail. The answer is the same access_denied as for a wrong password,
    // and vic's account stays out of the count.
    auto login = [&](const std::string& peer) {
        CallOptions o;
        o.peer = peer;
        return Code(
            Call("POST", "auth", {{"email", "nobody@example.com"}, {"password", "some password"}}, o));
    };
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(login("192.0.2.1"), "access_denied") << i;
    }
    EXPECT_EQ(login("192.0.2.1"), "too_many_requests");
    // Same e-mail, other address, and it is checked again: the 31st try was refused for its
    // address, not for the e-mail.
    EXPECT_EQ(login("192.0.2.2"), "access_denied");

    auto check = [&](const std::string& peer) {
        CallOptions o;
        o.peer = peer;
        return Code(Call("GET", "check-user-name", {{"user_name", "someone"}}, o));
    };
    // The address is already refused for logins, yet its 60 checks pass, so each kind of request
    // has a count of its own.
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(check("192.0.2.1"), "(success)") << i;
    }
    EXPECT_EQ(check("192.0.2.1"), "too_many_requests");
    EXPECT_EQ(check("192.0.2.2"), "(success)");
    now += 60;
    EXPECT_EQ(check("192.0.2.1"), "(success)") << "a new minute";
}

TEST_F(AbuseLimits, LimitsAreSettings) {
    WordRaceServer::AbuseLimits limits;
    EXPECT_TRUE(limits.Set("checks-per-address", 2, 60));
    // Set reports failure for a name it does not know and for a count of zero.
    EXPECT_FALSE(limits.Set("checks-per-planet", 2, 60));
    EXPECT_FALSE(limits.Set("codes-per-account", 0, 60));
    // Describe writes a limit as name=count/seconds.
    EXPECT_NE(limits.Describe().find("checks-per-address=2/60"), std::string::npos) << limits.Describe();
    WordRaceServer::ServiceOptions options;
    options.limits = limits;
    // Captures the fixture, so the new service keeps following the time the tests move.
    options.clock = [this] { return now.load(); };
    // Takes the place of the fixture's service; the calls below go to this one. The limits have to
    // be in the options before it is built.
    service = std::make_unique<WordRaceServer::Service>(*store, &mail, options);
    EXPECT_EQ(Code(Call("GET", "check-email", {{"email", "a@example.com"}})), "(success)");
    EXPECT_EQ(Code(Call("GET", "check-email", {{"email", "b@example.com"}})), "(success)");
    // Three different addresses are asked about, yet the third check is refused: the count of two
    // belongs to the caller.
    EXPECT_EQ(Code(Call("GET", "check-email", {{"email", "c@example.com"}})), "too_many_requests");
}

}  // namespace
}  // namespace WordRaceServerTest
