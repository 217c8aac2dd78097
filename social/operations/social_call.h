#pragma once

#include <optional>
#include <string>

#include "social/api/social_base.h"

namespace Vemra::SocialApi {

// A call of an operation, spelled the way the operation tables read.
inline SocialCall MakeCall(std::string path, HTTPMethod method, bool token, bool gameCode,
                           std::optional<Values> values = std::nullopt) {
    SocialCall call;
    call.apiRequest = std::move(path);
    call.method = method;
    call.addAccessToken = token;
    call.addGameCode = gameCode;
    call.values = std::move(values);
    return call;
}

}  // namespace Vemra::SocialApi
