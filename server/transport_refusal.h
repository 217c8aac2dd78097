#pragma once

#include <string_view>

#include "server/service.h"

namespace WordRaceServer {

// Why the HTTP layer turned a request away before the service saw it.
enum class Refusal {
    Malformed,       // not HTTP, or a path with a broken escape
    BodyTooLarge,    // announced or sent more than the body limit
    TargetTooLong,   // the request line's address is too long
    HeaderTooLarge,  // too many header bytes or fields
    TooSlow,         // the header or body did not arrive in time
    Overloaded,      // the server holds as many connections as it may
};

// The protocol's failure envelope for a refusal, with a fitting HTTP status (400, 413, 414, 431, 408,
// 503), so the game reads it like any other failed reply.
Reply RefusalReply(Refusal why, std::string_view uiLang);

}  // namespace WordRaceServer
