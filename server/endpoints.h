#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace WordRaceServer {

enum class EndpointId {
    Auth,
    Register,
    UpdateProfile,
    CheckUserName,
    CheckEmail,
    VerifyEmail,
    SendVerificationEmail,
    UserInfo,
    Logout,
    ResetPassword1,
    ResetPassword2,
    SendFriendshipRequest,
    AcceptFriendshipRequest,
    IgnoreFriendshipRequest,
    CancelFriendshipRequest,
    RemoveFriendship,
    FriendshipRequests,
    MyFriends,
    Notifications,
    MarkNotifications,
    Scoreboards,
    ScoresList,
    ScoreboardPosition,
    ScoresPost,
    Countries,
    Date,
    GameStatus,
    GameStatusNew,
};

// What a parameter must look like; checked before any handler runs.
enum class ParamType {
    Text,        // any printable UTF-8 up to maxLength bytes
    Email,       // an address shape, up to 254 bytes
    Password,    // 6 to 128 bytes
    UserName,    // 3 to 32 letters, digits, '_', '.', '-'
    Code,        // 4 to 12 digits (mailed codes)
    BoardCode,   // 1 to 64 of A-Z a-z 0-9 '_' '-'
    Country,     // two ASCII letters
    Int,         // decimal integer within [min, max]
    Choice,      // one of the listed words
    JsonObject,  // a JSON object, up to maxLength bytes
};

struct ParamSpec {
    std::string_view name;
    ParamType type;
    bool required;
    std::int64_t min = 0;
    std::int64_t max = 0;  // Int bounds, or the byte limit of Text and JsonObject
    std::span<const std::string_view> choices = {};
};

enum class GameCodeRule { NotSent, Required, Optional };

struct Endpoint {
    EndpointId id;
    std::string_view path;    // after /api/social-api/v1/json/tur/
    std::string_view method;  // "GET" or "POST"
    bool token;               // needs a valid access token
    GameCodeRule gameCode;
    std::span<const ParamSpec> params;  // the operation's own parameters
};

// Every endpoint the server serves.
std::span<const Endpoint> Endpoints();

}  // namespace WordRaceServer
