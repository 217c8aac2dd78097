#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "social/records/score_board_response.h"
#include "social/records/score_enums.h"
#include "social/records/score_position_response.h"
#include "social/records/score_response.h"

namespace Vemra::SocialApi {

class VemraSocial;

// Scoreboards: the boards, ranked lists, the player's positions and posting a score.
class Scores {
public:
    // Seconds the two score reads wait before they fail with the HTTP client's time-out.
    static inline int timeOut = 5;

    using Callback = std::function<void(const ScoreBoardResponse&)>;
    using Callback2 = std::function<void(const ScoreResponse&)>;
    using Callback3 = std::function<void(const StatusResponse&)>;
    using Callback4 = std::function<void(const ScorePositionResponse&)>;

    static Engine::Routine GetScoreBoards(VemraSocial& social, Callback callback, ScoreBoardOrder order);
    // At most 20 rows; an empty countryCode is worldwide; byGame also sends the game code.
    static Engine::Routine GetScores(VemraSocial& social, std::string scoreboard, Callback2 callback,
                                     ScorePeriod period, ScoreSource source, std::string countryCode,
                                     bool byGame);
    static Engine::Routine GetScorePosition(VemraSocial& social, std::string scoreboard, Callback4 callback,
                                            ScoreSource source, std::string countryCode);
    static Engine::Routine SendScore(VemraSocial& social, std::string scoreboard, int score,
                                     Callback3 callback);

    // Reads a score-list reply into its record.
    static ScoreResponse ReadScores(StatusResponse status);
};

}  // namespace Vemra::SocialApi
