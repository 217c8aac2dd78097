#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Vemra::SocialApi {

// The outcome of one backend request. Screens show messageUI; messageDeveloper goes to the log.
struct StatusResponse {
    // The server answered with `status` true.
    bool isSuccess = false;
    // On failure: the English description of the status code, the transport error or the parse error.
    std::string messageDeveloper;
    // On failure: the server's message, the transport error or "SERVER ERROR".
    std::string messageUI;
    // On success: the whole reply document; operations read `data` from it.
    nlohmann::json json;
    // On a failure the server answered: its status_code (e.g. "token_expired"); empty otherwise.
    std::string statusCode;
};

}  // namespace Vemra::SocialApi
