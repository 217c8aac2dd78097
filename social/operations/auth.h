#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "social/records/auth_response.h"
#include "social/records/items_user.h"

namespace Vemra::SocialApi {

class VemraSocial;

// The account operations of the backend. Each returns a routine that VemraSocial starts on itself;
// every callback gets the outcome on the main thread, failures included.
class Auth {
public:
    using Callback = std::function<void(const AuthResponse&)>;
    using Callback2 = std::function<void(const StatusResponse&)>;

    // Invoked after every successful login or registration, in the order added.
    static inline std::vector<std::function<void()>> onLoginSuccess;

    // login: e-mail and password, or none for the device's guest account. `welcome` shows the
    // welcome banner afterwards (a silent session refresh leaves it and onLoginSuccess out).
    static Engine::Routine Login(VemraSocial& social, std::string email, std::string password,
                                 Callback callback, bool welcome = true);
    static Engine::Routine Register(VemraSocial& social, Items::User user, Callback callback);
    static Engine::Routine Edit(VemraSocial& social, Items::User user, Callback callback);
    // Availability of a user name (isUsername) or an e-mail address.
    static Engine::Routine CheckRegister(VemraSocial& social, std::string value, bool isUsername,
                                         Callback2 callback);
    static Engine::Routine VerifyEmail(VemraSocial& social, std::string code, Callback2 callback);
    static Engine::Routine SendVerifyMail(VemraSocial& social, Callback2 callback);
    static Engine::Routine GetUserInfo(VemraSocial& social, Callback callback);
    static Engine::Routine LogOut(VemraSocial& social, Callback2 callback);
    static Engine::Routine ResetPassword1(VemraSocial& social, std::string email, Callback2 callback);
    static Engine::Routine ResetPassword2(VemraSocial& social, std::string email, std::string code,
                                          std::string pass1, std::string pass2, Callback callback);

    // The shared success step of every login-like reply (data: access_token, expires_in, user_info):
    // the session becomes authenticated and the token, user and given credentials are stored. A reply
    // without a token or a readable user fails the response instead and changes nothing.
    static void UserLogin(VemraSocial& social, const std::string& email, const std::string& password,
                          AuthResponse& authResponse);

    // Runs the onLoginSuccess actions.
    static void InvokeLoginSuccess();
};

}  // namespace Vemra::SocialApi
