#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace WordRaceServer {

// The status codes of the reply envelope.
enum class StatusCode {
    TokenExpired,
    InvalidMethod,
    UnknownError,
    AccessDenied,
    AuthRequired,
    NotEnoughMoney,
    InvalidValue,
    SystemError,
    NotFound,
    UnknownParameter,
    MissingParameter,
    // Ours: an abuse limit was reached; the message says when to try again.
    TooManyRequests,
};

// "token_expired", "invalid_method", ...
std::string_view StatusCodeName(StatusCode code);
// The HTTP status sent with a failure; the game reads only the envelope, other tools read this.
int HttpStatusFor(StatusCode code);

// A message for the player in both languages the game speaks; the reply picks one by `ui_lang`.
struct Message {
    std::string en;
    std::string tr;
    const std::string& For(std::string_view uiLang) const { return uiLang == "tr" ? tr : en; }
};

// A refused request. Thrown inside a handler and turned into a failure envelope at the service boundary,
// never past it.
class ApiFailure : public std::runtime_error {
public:
    ApiFailure(StatusCode statusCode, Message text)
        : std::runtime_error(text.en), code(statusCode), message(std::move(text)) {}
    StatusCode code;
    Message message;
};

}  // namespace WordRaceServer
