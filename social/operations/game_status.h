#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "social/records/game_status_response.h"

namespace Vemra::SocialApi {

class VemraSocial;

// The player's game status on the server: level, balance and an optional custom document.
class GameStatus {
public:
    using Callback = std::function<void(const GameStatusResponse&)>;

    static Engine::Routine GetGameStatus(VemraSocial& social, Callback callback);
    // Sends level and balance only when non-zero and the document only when non-empty, so what is
    // not sent keeps its value on the server.
    static Engine::Routine SaveGameStatus(VemraSocial& social, int level, int balance,
                                          std::string saveJsonData, Callback callback);

    // Reads a game-status reply into its record.
    static GameStatusResponse ReadGameStatus(StatusResponse status);
};

}  // namespace Vemra::SocialApi
