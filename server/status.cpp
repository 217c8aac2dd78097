/*
 * Translates a status code into its two outward forms: the text placed in the reply envelope and
 * the HTTP number sent with it. The two switches are independent, pure lookups, so a new
 * enumerator needs a case in both. One that is left out drops past the switch to "unknown_error"
 * and 400.
 */
#include "server/status.h"

namespace WordRaceServer {

std::string_view StatusCodeName(StatusCode code) {
    switch (code) {
        case StatusCode::TokenExpired:
            return "token_expired";
        case StatusCode::InvalidMethod:
            return "invalid_method";
        case StatusCode::UnknownError:
            return "unknown_error";
        case StatusCode::AccessDenied:
            return "access_denied";
        case StatusCode::AuthRequired:
            return "auth_required";
        case StatusCode::NotEnoughMoney:
            return "not_enough_money";
        case StatusCode::InvalidValue:
            return "invalid_value";
        case StatusCode::SystemError:
            return "system_error";
        case StatusCode::NotFound:
            return "not_found";
        case StatusCode::UnknownParameter:
            return "unknown_parameter";
        case StatusCode::MissingParameter:
            return "missing_parameter";
        case StatusCode::TooManyRequests:
            return "too_many_requests";
    }
    // Neither switch has a default, so compilers that warn about unhandled enumerators can point
    // at a missing case.
    return "unknown_error";
}

// The mapping cannot be reversed: TokenExpired and AuthRequired share 401, and four codes share
// 400. Code that must tell them apart needs StatusCodeName.
int HttpStatusFor(StatusCode code) {
    switch (code) {
        case StatusCode::TokenExpired:
        case StatusCode::AuthRequired:
            return 401;
        case StatusCode::AccessDenied:
            return 403;
        case StatusCode::NotFound:
            return 404;
        case StatusCode::InvalidMethod:
            return 405;
        case StatusCode::NotEnoughMoney:
            return 402;
        case StatusCode::SystemError:
            return 500;
        case StatusCode::TooManyRequests:
            return 429;
        case StatusCode::InvalidValue:
        case StatusCode::UnknownParameter:
        case StatusCode::MissingParameter:
        case StatusCode::UnknownError:
            return 400;
    }
    return 400;
}

}  // namespace WordRaceServer
