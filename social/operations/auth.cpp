#include "social/operations/auth.h"

#include "engine/core/logger.h"
#include "social/api/extensions.h"
#include "social/operations/reply_reader.h"
#include "social/operations/social_call.h"
#include "social/session/social_store.h"
#include "social/session/vemra_social.h"

namespace Vemra::SocialApi {

namespace {

using namespace std::string_literals;

SocialCall Call(std::string path, HTTPMethod method, bool token,
                std::optional<Values> values = std::nullopt) {
    return MakeCall(std::move(path), method, token, false, std::move(values));
}

void AddWhenSet(Values& values, const char* key, const std::string& value) {
    if (!value.empty()) {
        values.emplace_back(key, value);
    }
}

// The text of a member that is a string or a number; none otherwise.
std::optional<std::string> TextMember(const nlohmann::json& data, const char* key) {
    const auto it = data.find(key);
    if (it == data.end()) {
        return std::nullopt;
    }
    if (it->is_string()) {
        return it->get<std::string>();
    }
    if (it->is_number()) {
        return it->dump();
    }
    return std::nullopt;
}

// A failed login shows the last known user.
void KeepLastKnownUser(VemraSocial& social, AuthResponse& response) {
    const std::string json = SocialStore::Get(SocialStore::kUserJson);
    if (json.empty()) {
        return;
    }
    try {
        const auto known = nlohmann::json::parse(json).get<AuthResponse::User>();
        response.user = known;
        social.user = known;
    } catch (const std::exception& error) {
        Engine::Logger::Warning("Social: the stored user does not read: "s + error.what());
    }
}

}  // namespace

void Auth::UserLogin(VemraSocial& social, const std::string& email, const std::string& password,
                     AuthResponse& authResponse) {
    const nlohmann::json* data = ReplyReader::Data(authResponse.status);
    if (!data) {
        return;
    }
    const auto token = TextMember(*data, "access_token");
    const auto expiresIn = TextMember(*data, "expires_in").value_or(std::string());
    const auto info = data->find("user_info");
    if (!token || token->empty() || info == data->end() || !info->is_object()) {
        ReplyReader::Malformed(authResponse.status, "The login reply has no access token or user");
        return;
    }
    const std::string userJson = info->dump();
    const auto user = ReplyReader::Read<AuthResponse::User>(authResponse.status, *info);
    if (!user) {
        return;
    }
    social.isAuthenticated = true;
    SocialStore::Set(SocialStore::kAccessToken, *token);
    SocialStore::Set(SocialStore::kExpiresIn, expiresIn);
    if (!email.empty()) {
        SocialStore::Set(SocialStore::kMail, email);
    }
    if (!password.empty()) {
        SocialStore::Set(SocialStore::kPass, password);
    }
    authResponse.user = *user;
    social.user = *user;
    SocialStore::Set(SocialStore::kUserJson, userJson);
}

void Auth::InvokeLoginSuccess() {
    // A copy: an action may add another.
    const auto actions = onLoginSuccess;
    for (const auto& action : actions) {
        if (action) {
            action();
        }
    }
}

Engine::Routine Auth::Login(VemraSocial& social, std::string email, std::string password, Callback callback,
                            bool welcome) {
    Values values;
    if (!email.empty()) {
        values.emplace_back("email", email);
        values.emplace_back("password", password);
    }
    AuthResponse response;
    response.status = co_await social.Request(Call("auth", HTTPMethod::POST, false, std::move(values)));
    if (response.status.isSuccess) {
        UserLogin(social, email, password, response);
    }
    // Only a login that succeeded says what kind of account the session is on.
    if (response.status.isSuccess) {
        social.isGuest = email.empty();
    }
    if (!response.status.isSuccess) {
        KeepLastKnownUser(social, response);
    }
    if (callback) {
        callback(response);
    }
    if (!response.status.isSuccess || !welcome) {
        co_return;
    }
    InvokeLoginSuccess();
    social.SetUserCountrySprite();
    co_await Engine::WaitForSecondsRealtime(1.0);
    social.Screens().ShowWelcome(social.user.user_name);
    co_await Engine::WaitForSecondsRealtime(3.0);
    social.Screens().HideWelcome();
}

namespace {

Values ProfileValues(const Items::User& user, bool required) {
    Values values;
    if (required) {
        values.emplace_back("email", user.email);
        values.emplace_back("user_name", user.username);
        values.emplace_back("password", user.password);
    } else {
        AddWhenSet(values, "email", user.email);
        AddWhenSet(values, "user_name", user.username);
        AddWhenSet(values, "password", user.password);
    }
    AddWhenSet(values, "first_name", user.firstName);
    AddWhenSet(values, "last_name", user.lastName);
    AddWhenSet(values, "birthday", user.birthday);
    AddWhenSet(values, "gender", user.gender);
    AddWhenSet(values, "country_code", user.countryCode);
    return values;
}

}  // namespace

Engine::Routine Auth::Register(VemraSocial& social, Items::User user, Callback callback) {
    social.Screens().SetLoading(true);
    AuthResponse response;
    response.status =
        co_await social.Request(Call("register", HTTPMethod::POST, false, ProfileValues(user, true)));
    co_await Engine::WaitForSecondsRealtime(1.0);
    if (response.status.isSuccess) {
        UserLogin(social, user.email, user.password, response);
        if (response.status.isSuccess) {
            social.isGuest = false;
            InvokeLoginSuccess();
        }
    }
    social.Screens().SetLoading(false);
    if (callback) {
        callback(response);
    }
}

Engine::Routine Auth::Edit(VemraSocial& social, Items::User user, Callback callback) {
    social.Screens().SetLoading(true);
    AuthResponse response;
    response.status =
        co_await social.Request(Call("update-profile", HTTPMethod::POST, true, ProfileValues(user, false)));
    co_await Engine::WaitForSecondsRealtime(1.0);
    if (response.status.isSuccess) {
        UserLogin(social, user.email, user.password, response);
    }
    social.Screens().SetLoading(false);
    if (callback) {
        callback(response);
    }
}

Engine::Routine Auth::CheckRegister(VemraSocial& social, std::string value, bool isUsername,
                                    Callback2 callback) {
    Values values;
    values.emplace_back(isUsername ? "user_name" : "email", value);
    StatusResponse status = co_await social.Request(
        Call(isUsername ? "check-user-name" : "check-email", HTTPMethod::GET, false, std::move(values)));
    if (status.isSuccess) {
        const nlohmann::json* data = ReplyReader::Data(status);
        const bool known = data && data->contains("exists") && (*data)["exists"].is_boolean();
        if (data && !known) {
            ReplyReader::Malformed(status, "The availability reply has no exists flag");
        } else if (data) {
            const bool exists = (*data)["exists"].get<bool>();
            const bool available = !exists && (isUsername || Extensions::ValidateEmail(value));
            if (!available) {
                // Taken (or, for an address, malformed): not available, with nothing to show.
                status.isSuccess = false;
                status.messageUI.clear();
            }
        }
    }
    if (callback) {
        callback(status);
    }
}

Engine::Routine Auth::VerifyEmail(VemraSocial& social, std::string code, Callback2 callback) {
    social.Screens().SetLoading(true);
    Values values{{"code", code}};
    const StatusResponse status =
        co_await social.Request(Call("verify-email", HTTPMethod::POST, true, std::move(values)));
    social.Screens().SetLoading(false);
    if (status.isSuccess) {
        social.user.email_is_verified = true;
    }
    if (callback) {
        callback(status);
    }
}

Engine::Routine Auth::SendVerifyMail(VemraSocial& social, Callback2 callback) {
    social.Screens().SetLoading(true);
    const StatusResponse status =
        co_await social.Request(Call("send-verification-email", HTTPMethod::POST, true));
    social.Screens().SetLoading(false);
    if (callback) {
        callback(status);
    }
}

Engine::Routine Auth::GetUserInfo(VemraSocial& social, Callback callback) {
    AuthResponse response;
    response.status = co_await social.Request(Call("user-info", HTTPMethod::GET, true));
    if (const nlohmann::json* data = ReplyReader::Data(response.status)) {
        response.user = ReplyReader::Read<AuthResponse::User>(response.status, *data);
    }
    if (callback) {
        callback(response);
    }
}

Engine::Routine Auth::LogOut(VemraSocial& social, Callback2 callback) {
    social.Screens().SetLoading(true);
    const StatusResponse status = co_await social.Request(Call("logout", HTTPMethod::POST, true));
    social.Screens().SetLoading(false);
    if (status.isSuccess) {
        for (std::string_view key :
             {SocialStore::kAccessToken, SocialStore::kExpiresIn, SocialStore::kMail, SocialStore::kPass}) {
            SocialStore::Remove(key);
        }
    }
    if (callback) {
        callback(status);
    }
}

Engine::Routine Auth::ResetPassword1(VemraSocial& social, std::string email, Callback2 callback) {
    social.Screens().SetLoading(true);
    Values values{{"email", email}};
    const StatusResponse status =
        co_await social.Request(Call("reset-password/step-1", HTTPMethod::POST, false, std::move(values)));
    social.Screens().SetLoading(false);
    if (callback) {
        callback(status);
    }
}

Engine::Routine Auth::ResetPassword2(VemraSocial& social, std::string email, std::string code,
                                     std::string pass1, std::string pass2, Callback callback) {
    social.Screens().SetLoading(true);
    AuthResponse response;
    Values values{{"email", email}, {"code", code}, {"password_1", pass1}, {"password_2", pass2}};
    response.status =
        co_await social.Request(Call("reset-password/step-2", HTTPMethod::POST, false, std::move(values)));
    co_await Engine::WaitForSecondsRealtime(1.0);
    if (response.status.isSuccess) {
        UserLogin(social, email, pass1, response);
        if (response.status.isSuccess) {
            social.isGuest = false;
        }
    }
    social.Screens().SetLoading(false);
    if (callback) {
        callback(response);
    }
}

}  // namespace Vemra::SocialApi
