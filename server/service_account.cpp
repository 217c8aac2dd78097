// Account operations of the service: login, registration, profile, codes, logout.
#include "server/json_views.h"
#include "server/secrets.h"
#include "server/service.h"
#include "server/sqlite_connection.h"

namespace WordRaceServer {

namespace {

// Used for an unknown address and for a wrong password alike, so the text does not tell them
// apart.
const Message kWrongLogin{"The e-mail address or the password is wrong.",
                          "E-posta adresi ya da şifre hatalı."};
const Message kEmailTaken{"This e-mail address is already registered.", "Bu e-posta adresi zaten kayıtlı."};
const Message kNameTaken{"This user name is taken.", "Bu kullanıcı adı alınmış."};

[[noreturn]] void MissingParam(std::string_view name) {
    throw ApiFailure(StatusCode::MissingParameter, {"The parameter \"" + std::string(name) + "\" is missing.",
                                                    "\"" + std::string(name) + "\" parametresi eksik."});
}

// A unique write refused meanwhile by another request: report which name clashed.
[[noreturn]] void Taken(const StoreConflict& conflict) {
    // The conflict's own text decides: "email" in it means the address clashed, and anything else
    // is taken as the user name.
    const std::string what = conflict.what();
    throw ApiFailure(StatusCode::InvalidValue,
                     what.find("email") != std::string::npos ? kEmailTaken : kNameTaken);
}

}  // namespace

// Sending an e-mail or a password selects a login by password and then needs both; sending neither
// selects the device's guest account.
Service::Data Service::Auth(Context& ctx) {
    const std::string email = ctx.req.Text("email");
    const std::string password = ctx.req.Text("password");
    if (!email.empty() || !password.empty()) {
        if (email.empty()) {
            MissingParam("email");
        }
        if (password.empty()) {
            MissingParam("password");
        }
        // Comes before the lookup, so tries on unknown addresses are limited too.
        guard.Take(guard.Limits().passwordChecksPerAddress, "password-checks:" + ctx.peer, ctx.now);
        auto user = store.FindUserByEmail(email);
        const std::string failuresKey = user ? "login-failures:" + std::to_string(user->id) : "";
        if (user) {
            // Checked before hashing: a locked account costs a guesser nothing but also gives nothing.
            guard.Check(guard.Limits().loginFailuresPerAccount, failuresKey, ctx.now);
        }
        if (!user || !VerifyPassword(password, user->passwordHash)) {
            if (user) {
                // Only failures count towards this limit; a right password leaves the count as it
                // is.
                guard.Count(guard.Limits().loginFailuresPerAccount, failuresKey, ctx.now);
            }
            throw ApiFailure(StatusCode::AccessDenied, kWrongLogin);
        }
        return IssueLogin(ctx, user->id);
    }
    // No e-mail: the device's own guest account, made on its first visit.
    const std::string deviceId = ctx.req.Text("device_id");
    auto user = store.FindDeviceUser(deviceId);
    // A device whose user has an address falls through to a new guest, because an account with an
    // address is entered by password.
    if (user && user->email.empty()) {
        return IssueLogin(ctx, user->id);
    }
    UserRecord guest;
    guest.userName = NewGuestName();
    guest.createdAt = ctx.now;
    guest.lastSeen = ctx.now;
    const std::int64_t id = store.CreateUser(guest, deviceId);
    return IssueLogin(ctx, id);
}

// Turns the device's guest into a full account, or creates a new one where there is no guest.
// Address and name are looked up first for a clear refusal; the write can still clash if another
// request gets in between.
Service::Data Service::Register(Context& ctx) {
    guard.Take(guard.Limits().passwordChecksPerAddress, "password-checks:" + ctx.peer, ctx.now);
    const std::string email = ctx.req.Text("email");
    const std::string userName = ctx.req.Text("user_name");
    if (store.FindUserByEmail(email)) {
        throw ApiFailure(StatusCode::InvalidValue, kEmailTaken);
    }
    // A guest who registers keeps their scores, friends and game status.
    auto guest = store.FindDeviceUser(ctx.req.Text("device_id"));
    if (guest && !guest->email.empty()) {
        // This user has already registered, so a new account is made instead of overwriting
        // theirs.
        guest.reset();
    }
    // A guest may register under the name they already hold, so only another user's record counts
    // as a clash.
    if (auto holder = store.FindUserByName(userName); holder && (!guest || holder->id != guest->id)) {
        throw ApiFailure(StatusCode::InvalidValue, kNameTaken);
    }
    UserRecord user = guest.value_or(UserRecord{});
    user.userName = userName;
    user.email = email;
    user.emailIsVerified = false;
    // Hashing is slow by design, so it waits until the address and name have passed.
    user.passwordHash = HashPassword(ctx.req.Text("password"), options.passwordIterations);
    user.firstName = ctx.req.Text("first_name");
    user.lastName = ctx.req.Text("last_name");
    user.birthday = ctx.req.Text("birthday");
    user.gender = ctx.req.Text("gender");
    if (const std::string country = CountryParam(ctx); !country.empty()) {
        // A guest's country survives when none is sent; the names, birthday and gender above are
        // overwritten even with empty text.
        user.countryCode = country;
    }
    try {
        if (guest) {
            store.UpdateUser(user);
        } else {
            user.createdAt = ctx.now;
            user.lastSeen = ctx.now;
            // The new id is needed by the code and the login that follow. No device is passed
            // along for this account.
            user.id = store.CreateUser(user, std::nullopt);
        }
    } catch (const StoreConflict& conflict) {
        // Taken never returns, so the steps below run only after a successful write.
        Taken(conflict);
    }
    // The account is already stored, so a failed delivery does not fail the registration.
    SendCode(user, CodeKind::Verify, ctx.req.uiLang, false);
    return IssueLogin(ctx, user.id);
}

// Works on a copy, so a refusal before UpdateUser leaves the stored record as it was. Absent and
// empty values mean "keep", so no field can be cleared here.
Service::Data Service::UpdateProfile(Context& ctx) {
    UserRecord user = ctx.Me();
    bool emailChanged = false;
    bool passwordChanged = false;
    if (const std::string email = ctx.req.Text("email"); !email.empty() && email != user.email) {
        if (auto holder = store.FindUserByEmail(email); holder && holder->id != user.id) {
            throw ApiFailure(StatusCode::InvalidValue, kEmailTaken);
        }
        user.email = email;
        user.emailIsVerified = false;
        emailChanged = true;
    }
    if (const std::string name = ctx.req.Text("user_name"); !name.empty() && name != user.userName) {
        if (store.FindUserByName(name)) {
            throw ApiFailure(StatusCode::InvalidValue, kNameTaken);
        }
        user.userName = name;
    }
    if (const std::string password = ctx.req.Text("password"); !password.empty()) {
        user.passwordHash = HashPassword(password, options.passwordIterations);
        passwordChanged = true;
    }
    // An account with an e-mail can always be logged into, so it needs a password.
    if (!user.email.empty() && user.passwordHash.empty()) {
        // Reached by a guest who adds an address without a password; nothing has been written yet.
        MissingParam("password");
    }
    for (auto [name, field] :
         {std::pair{"first_name", &user.firstName}, std::pair{"last_name", &user.lastName},
          std::pair{"birthday", &user.birthday}, std::pair{"gender", &user.gender}}) {
        if (std::string value = ctx.req.Text(name); !value.empty()) {
            *field = std::move(value);
        }
    }
    if (const std::string country = CountryParam(ctx); !country.empty()) {
        user.countryCode = country;
    }
    try {
        store.UpdateUser(user);
    } catch (const StoreConflict& conflict) {
        Taken(conflict);
    }
    // The reply carries a fresh token; a new password also ends every other session.
    if (passwordChanged) {
        // Old tokens must go before IssueLogin adds the new one, or this call would delete that
        // too.
        store.DeleteUserTokens(user.id);
    } else {
        store.DeleteToken(ctx.tokenHash);
    }
    if (emailChanged) {
        // Sent after the write, so an address refused as taken gets no mail.
        SendCode(user, CodeKind::Verify, ctx.req.uiLang, false);
    }
    return IssueLogin(ctx, user.id);
}

Service::Data Service::CheckUserName(Context& ctx) {
    // CheckEmail uses the same key, so both lookups draw on one allowance.
    guard.Take(guard.Limits().checksPerAddress, "checks:" + ctx.peer, ctx.now);
    nlohmann::ordered_json data;
    data["exists"] = store.FindUserByName(ctx.req.Text("user_name")).has_value();
    return data;
}

Service::Data Service::CheckEmail(Context& ctx) {
    guard.Take(guard.Limits().checksPerAddress, "checks:" + ctx.peer, ctx.now);
    nlohmann::ordered_json data;
    data["exists"] = store.FindUserByEmail(ctx.req.Text("email")).has_value();
    return data;
}

Service::Data Service::VerifyEmail(Context& ctx) {
    UserRecord user = ctx.Me();
    if (user.email.empty()) {
        throw ApiFailure(StatusCode::InvalidValue, {"This account has no e-mail address to verify.",
                                                    "Bu hesabın doğrulanacak e-posta adresi yok."});
    }
    if (!user.emailIsVerified) {
        // Throws on a wrong code and deletes a right one, so the address is marked only after
        // success. Once verified, further calls succeed without looking at the code.
        CheckCode(user, CodeKind::Verify, ctx.req.Text("code"), ctx.now);
        user.emailIsVerified = true;
        store.UpdateUser(user);
    }
    return std::nullopt;
}

Service::Data Service::SendVerificationEmail(Context& ctx) {
    const UserRecord& user = ctx.Me();
    if (user.email.empty()) {
        throw ApiFailure(StatusCode::InvalidValue, {"This account has no e-mail address to verify.",
                                                    "Bu hesabın doğrulanacak e-posta adresi yok."});
    }
    if (user.emailIsVerified) {
        throw ApiFailure(StatusCode::InvalidValue,
                         {"This e-mail address is already verified.", "Bu e-posta adresi zaten doğrulandı."});
    }
    // `true` because the user asked for this mail and should hear when it fails.
    SendCode(user, CodeKind::Verify, ctx.req.uiLang, true);
    return std::nullopt;
}

Service::Data Service::UserInfo(Context& ctx) {
    return UserJson(ctx.Me(), ctx.now);
}

Service::Data Service::Logout(Context& ctx) {
    // Ends this session only; logins on other devices keep their tokens.
    store.DeleteToken(ctx.tokenHash);
    return std::nullopt;
}

// First half of a reset: mails a code that ResetPassword2 trades for a new password.
Service::Data Service::ResetPassword1(Context& ctx) {
    auto user = store.FindUserByEmail(ctx.req.Text("email"));
    if (!user) {
        throw ApiFailure(StatusCode::NotFound, {"No account uses this e-mail address.",
                                                "Bu e-posta adresini kullanan bir hesap yok."});
    }
    SendCode(*user, CodeKind::Reset, ctx.req.uiLang, true);
    return std::nullopt;
}

Service::Data Service::ResetPassword2(Context& ctx) {
    guard.Take(guard.Limits().passwordChecksPerAddress, "password-checks:" + ctx.peer, ctx.now);
    const std::string password = ctx.req.Text("password_1");
    // Compared before the code, so a typing slip neither uses the code up nor counts as a wrong
    // try.
    if (password != ctx.req.Text("password_2")) {
        throw ApiFailure(StatusCode::InvalidValue,
                         {"The two passwords are not the same.", "İki şifre aynı değil."});
    }
    auto user = store.FindUserByEmail(ctx.req.Text("email"));
    if (!user) {
        throw ApiFailure(StatusCode::NotFound, {"No account uses this e-mail address.",
                                                "Bu e-posta adresini kullanan bir hesap yok."});
    }
    CheckCode(*user, CodeKind::Reset, ctx.req.Text("code"), ctx.now);
    user->passwordHash = HashPassword(password, options.passwordIterations);
    // The code arrived by mail, which proves the address too.
    user->emailIsVerified = true;
    store.UpdateUser(*user);
    // Ends the sessions opened under the old password; the login below then adds a fresh token.
    store.DeleteUserTokens(user->id);
    return IssueLogin(ctx, user->id);
}

}  // namespace WordRaceServer
