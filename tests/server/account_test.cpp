// Guest and e-mail accounts, tokens, codes and profile changes.
#include "server/secrets.h"
#include "server_fixture.h"

namespace WordRaceServerTest {
namespace {

// Helpers for accounts with an e-mail. The device matters when registering, because the guest of
// that device becomes the account; tests with several accounts therefore name a device for each.
class Accounts : public ServerFixture {
protected:
    Json Register(const std::string& email, const std::string& name, const std::string& password,
                  const std::string& device = "device-1") {
        CallOptions o;
        o.deviceId = device;
        return Call("POST", "register", {{"email", email}, {"user_name", name}, {"password", password}}, o);
    }
    Json Login(const std::string& email, const std::string& password) {
        return Call("POST", "auth", {{"email", email}, {"password", password}});
    }
};

TEST_F(Accounts, GuestLoginKeepsOneAccountPerDevice) {
    const std::string first = Guest("device-a");
    const std::string again = Guest("device-a");
    const std::string other = Guest("device-b");
    // Each login hands out a new token, while the user behind it stays the same for the device.
    EXPECT_NE(first, again);
    EXPECT_EQ(UserId(first), UserId(again));
    EXPECT_NE(UserId(first), UserId(other));
    // Both tokens stay valid until logout or expiry.
    EXPECT_TRUE(Call("GET", "user-info", {}, As(first))["status"].get<bool>());
}

TEST_F(Accounts, RegistrationTurnsTheDeviceGuestIntoTheAccountAndLoginWorks) {
    const std::string guest = Guest("device-1");
    const std::int64_t guestId = UserId(guest);
    ASSERT_TRUE(Call("POST", "scores", {{"scoreboard_code", "main"}, {"score", "40"}}, As(guest))["status"]
                    .get<bool>());

    const Json registered = Register("Ada@Example.com", "ada", "correct horse");
    ASSERT_TRUE(registered["status"].get<bool>()) << registered.dump();
    const Json& user = registered["data"]["user_info"];
    // The same id as before shows that the guest itself was upgraded and no second user was made.
    EXPECT_EQ(user["user_id"], guestId);
    // The address comes back with the letter case it was typed in, although lookups ignore case.
    EXPECT_EQ(user["email"], "Ada@Example.com");
    EXPECT_FALSE(user["email_is_verified"].get<bool>());
    EXPECT_EQ(registered["data"]["access_token"].get<std::string>().size(), 64u);
    EXPECT_EQ(registered["data"]["expires_in"], kTokenLifetime);
    // Registering alone sends one mail; the tests below take the first verification code from it.
    ASSERT_EQ(mail.sent.size(), 1u);
    EXPECT_EQ(mail.sent[0].to, "Ada@Example.com");

    // E-mail addresses match whatever their letter case; the score stayed with the account.
    const Json login = Login("ada@EXAMPLE.com", "correct horse");
    ASSERT_TRUE(login["status"].get<bool>()) << login.dump();
    EXPECT_EQ(login["data"]["user_info"]["user_id"], guestId);
    EXPECT_EQ(Code(Login("ada@example.com", "wrong horse")), "access_denied");
    // An unknown address gets the same answer as a wrong password. A request without a password is
    // told apart, as a missing parameter.
    EXPECT_EQ(Code(Login("nobody@example.com", "correct horse")), "access_denied");
    EXPECT_EQ(Code(Call("POST", "auth", {{"email", "ada@example.com"}})), "missing_parameter");

    // A later guest login on that device gets a new guest, not the registered account.
    EXPECT_NE(UserId(Guest("device-1")), guestId);
}

TEST_F(Accounts, NamesAndAddressesAreUnique) {
    ASSERT_TRUE(Register("one@example.com", "player", "secret123", "d1")["status"].get<bool>());
    // Differs from the first address in letter case alone, and name and device are new, so the
    // address must be the reason. The next line does the same for the name.
    EXPECT_EQ(Code(Register("ONE@example.com", "player2", "secret123", "d2")), "invalid_value");
    EXPECT_EQ(Code(Register("two@example.com", "player", "secret123", "d3")), "invalid_value");

    const Json nameTaken = Call("GET", "check-user-name", {{"user_name", "player"}});
    EXPECT_TRUE(nameTaken["data"]["exists"].get<bool>());
    EXPECT_FALSE(Call("GET", "check-user-name", {{"user_name", "free"}})["data"]["exists"].get<bool>());
    EXPECT_TRUE(Call("GET", "check-email", {{"email", "One@Example.com"}})["data"]["exists"].get<bool>());
}

TEST_F(Accounts, TokensExpireAndLogoutRevokes) {
    const std::string token = Guest("device-a");
    // The lifetime ends on its last second: at kTokenLifetime - 1 the token works, at
    // kTokenLifetime it has expired.
    now += kTokenLifetime - 1;
    EXPECT_TRUE(Call("GET", "user-info", {}, As(token))["status"].get<bool>());
    now += 1;
    EXPECT_EQ(Code(Call("GET", "user-info", {}, As(token))), "token_expired");
    // Holds the status of the latest call, so it has to be read before the next one.
    EXPECT_EQ(lastHttpStatus, 401);
    // An expired token must stay recognisable. If the first refusal removed it, the second would
    // answer auth_required.
    EXPECT_EQ(Code(Call("GET", "user-info", {}, As(token))), "token_expired") << "the answer does not change";

    const std::string fresh = Guest("device-a");
    ASSERT_TRUE(Call("POST", "logout", {}, As(fresh))["status"].get<bool>());
    // A token ended by logout is simply unknown, which is a different answer from an expired one.
    EXPECT_EQ(Code(Call("GET", "user-info", {}, As(fresh))), "auth_required");
}

TEST_F(Accounts, TokensOfOneClientAreNoSessionForAnother) {
    const std::string token = Guest("device-a");
    // Starts from a call that would work and swaps the client id and secret, so the token's owner
    // is what decides.
    CallOptions other = As(token);
    other.clientId = "client-b";
    other.secret = "secret-of-client-b-5678";
    EXPECT_EQ(Code(Call("GET", "user-info", {}, other)), "auth_required");
}

TEST_F(Accounts, TokensAndCodesAreStoredOnlyAsHashes) {
    const Json registered = Register("ada@example.com", "ada", "correct horse");
    const std::string token = registered["data"]["access_token"];
    // The store is keyed by the hash: looking up the hash finds the token, looking up the token
    // itself finds nothing.
    EXPECT_TRUE(store->FindToken(WordRaceServer::Sha256Hex(token)).has_value());
    EXPECT_FALSE(store->FindToken(token).has_value());
    const auto user = store->FindUserByEmail("ada@example.com");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->passwordHash.find("correct"), std::string::npos);
    // rfind with position 0 tests for a prefix. The stored text names the scheme and the iteration
    // count, here 1000, so a hash can be checked later with the count it was made with.
    EXPECT_EQ(user->passwordHash.rfind("pbkdf2-sha256$1000$", 0), 0u);
    const auto code = store->FindCode(user->id, WordRaceServer::CodeKind::Verify);
    ASSERT_TRUE(code);
    // The mail carries the plain code and the store its hash; this is how a typed code can be
    // compared without being kept.
    EXPECT_EQ(code->codeHash, WordRaceServer::Sha256Hex(mail.sent.back().code));
}

TEST_F(Accounts, EmailVerificationWithTheMailedCode) {
    const std::string token = Register("ada@example.com", "ada", "correct horse")["data"]["access_token"];
    EXPECT_EQ(Code(Call("POST", "verify-email", {{"code", "000000"}}, As(token))), "invalid_value");
    ASSERT_TRUE(Call("POST", "send-verification-email", {}, As(token))["status"].get<bool>());
    ASSERT_EQ(mail.sent.size(), 2u);
    // A new code replaces the first one.
    EXPECT_EQ(Code(Call("POST", "verify-email", {{"code", mail.sent[0].code}}, As(token))),
              mail.sent[0].code == mail.sent[1].code ? "(success)" : "invalid_value");
    const Json verified = Call("POST", "verify-email", {{"code", mail.sent[1].code}}, As(token));
    ASSERT_TRUE(verified["status"].get<bool>()) << verified.dump();
    // Asked again in a separate call, so the flag is seen on the user and not just in the reply to
    // the verification.
    EXPECT_TRUE(Call("GET", "user-info", {}, As(token))["data"]["email_is_verified"].get<bool>());

    // A guest has no address to verify.
    EXPECT_EQ(Code(Call("POST", "send-verification-email", {}, As(Guest("device-z")))), "invalid_value");
}

TEST_F(Accounts, PasswordResetWithCodeLimitsAndExpiry) {
    const std::string oldToken = Register("ada@example.com", "ada", "first pass")["data"]["access_token"];
    // Unlike a login, this step does say that an address has no account.
    EXPECT_EQ(Code(Call("POST", "reset-password/step-1", {{"email", "who@example.com"}})), "not_found");
    ASSERT_TRUE(Call("POST", "reset-password/step-1", {{"email", "ADA@example.com"}})["status"].get<bool>());
    // Copied out, as later requests add mails and back() then means another one.
    const std::string code = mail.sent.back().code;
    auto step2 = [&](const std::string& c, const std::string& p1, const std::string& p2) {
        return Call("POST", "reset-password/step-2",
                    {{"email", "ada@example.com"}, {"code", c}, {"password_1", p1}, {"password_2", p2}});
    };
    // Passwords that differ are refused without using up the code; the next call succeeds with the
    // same one.
    EXPECT_EQ(Code(step2(code, "new pass 1", "new pass 2")), "invalid_value");
    const Json done = step2(code, "new pass", "new pass");
    ASSERT_TRUE(done["status"].get<bool>()) << done.dump();
    // The code reached the owner through the mailbox, so a reset also counts as verifying the
    // address.
    EXPECT_TRUE(done["data"]["user_info"]["email_is_verified"].get<bool>());
    EXPECT_EQ(Code(step2(code, "again pass", "again pass")), "invalid_value") << "a code works once";
    // The token dates from the registration. A reset ends it, so a session opened with the old
    // password does not go on.
    EXPECT_EQ(Code(Call("GET", "user-info", {}, As(oldToken))), "auth_required") << "old sessions end";
    EXPECT_TRUE(Login("ada@example.com", "new pass")["status"].get<bool>());
    EXPECT_EQ(Code(Login("ada@example.com", "first pass")), "access_denied");

    // Five wrong tries kill a code, even the right one afterwards, until the hour is over.
    Call("POST", "reset-password/step-1", {{"email", "ada@example.com"}});
    const std::string second = mail.sent.back().code;
    // A wrong code for certain: "222222" is taken in the one case where "111111" is right.
    const std::string bad = second == "111111" ? "222222" : "111111";
    // All five tries are still answered as wrong codes, although this account has already had two
    // refusals above: the unequal passwords and the used code.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Code(step2(bad, "third pass", "third pass")), "invalid_value");
    }
    EXPECT_EQ(Code(step2(second, "third pass", "third pass")), "too_many_requests");
    EXPECT_EQ(lastHttpStatus, 429);

    // Codes expire after half an hour.
    now += 3600;
    Call("POST", "reset-password/step-1", {{"email", "ada@example.com"}});
    const std::string third = mail.sent.back().code;
    // Exactly 1800 seconds after the request the code is already dead, so the limit itself belongs
    // to the expired side.
    now += 30 * 60;
    EXPECT_EQ(Code(step2(third, "third pass", "third pass")), "invalid_value");
}

TEST_F(Accounts, ProfileUpdateChangesFieldsAndIssuesAFreshToken) {
    const std::string token = Register("ada@example.com", "ada", "first pass")["data"]["access_token"];
    const Json updated =
        Call("POST", "update-profile",
             {{"first_name", "Ada"}, {"last_name", "Lovelace"}, {"country_code", "tr"}}, As(token));
    ASSERT_TRUE(updated["status"].get<bool>()) << updated.dump();
    EXPECT_EQ(updated["data"]["user_info"]["full_name"], "Ada Lovelace");
    // Sent as "tr" and kept in capitals.
    EXPECT_EQ(updated["data"]["user_info"]["country_code"], "TR");
    // Was not sent, so it keeps its value: the update touches the fields it is given.
    EXPECT_EQ(updated["data"]["user_info"]["email"], "ada@example.com");
    const std::string fresh = updated["data"]["access_token"];
    // The update replaces the session. A client has to go on with the token from the reply, as the
    // calls below do.
    EXPECT_EQ(Code(Call("GET", "user-info", {}, As(token))), "auth_required");
    EXPECT_EQ(Code(Call("POST", "update-profile", {{"country_code", "XQ"}}, As(fresh))), "invalid_value");

    // On a device of its own, since "device-1" already served for ada.
    Register("bob@example.com", "bob", "bob pass", "device-2");
    // A refused update must leave the session alone: the same token is used for three refusals in
    // a row, and none of them answers auth_required.
    EXPECT_EQ(Code(Call("POST", "update-profile", {{"user_name", "bob"}}, As(fresh))), "invalid_value");
    EXPECT_EQ(Code(Call("POST", "update-profile", {{"email", "BOB@example.com"}}, As(fresh))),
              "invalid_value");

    // A guest that adds an e-mail must also set a password.
    const std::string guest = Guest("device-9");
    EXPECT_EQ(Code(Call("POST", "update-profile", {{"email", "g@example.com"}}, As(guest))),
              "missing_parameter");
    // The same guest token still works after the refusal, and with both fields the guest becomes
    // an account that can log in.
    EXPECT_TRUE(Call("POST", "update-profile", {{"email", "g@example.com"}, {"password", "guest pass"}},
                     As(guest))["status"]
                    .get<bool>());
    EXPECT_TRUE(Login("g@example.com", "guest pass")["status"].get<bool>());
}

TEST(Passwords, HashesAreSaltedAndVerifyOnlyTheRightPassword) {
    const std::string a = WordRaceServer::HashPassword("pässword", 1000);
    // The same password and count give another text because each hash has its own random salt, so
    // two hashes cannot be compared directly; VerifyPassword has to do it.
    const std::string b = WordRaceServer::HashPassword("pässword", 1000);
    EXPECT_NE(a, b);
    EXPECT_TRUE(WordRaceServer::VerifyPassword("pässword", a));
    // The letter with its dots and the plain one are different passwords; nothing is folded before
    // hashing.
    EXPECT_FALSE(WordRaceServer::VerifyPassword("password", a));
    // Stored texts that cannot be used, such as one cut short, one with zero iterations, one whose
    // digits are not hexadecimal or one of another scheme, must give a plain false for the right
    // password too.
    for (const char* broken :
         {"", "pbkdf2-sha256$", "pbkdf2-sha256$0$00$00", "pbkdf2-sha256$10$zz$00", "md5$x"}) {
        EXPECT_FALSE(WordRaceServer::VerifyPassword("pässword", broken)) << broken;
    }
}

}  // namespace
}  // namespace WordRaceServerTest
