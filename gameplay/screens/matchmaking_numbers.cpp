/*
 * Makes up a bot's streak and score from the player's own and words the streak lines for both
 * sides. The random sources are passed in, so fixed ones give repeatable numbers. BotStreak comes
 * first, as its result feeds BotScore.
 */
#include "gameplay/screens/matchmaking_numbers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/localization/localization.h"
#include "gameplay/session/race_names.h"
#include "progress/settings/game_settings.h"

MatchmakingNumbers::RandomFloat MatchmakingNumbers::DefaultRandomFloat() {
    return [](float min, float max) { return Engine::Random::Default().Range(min, max); };
}

int MatchmakingNumbers::BotStreak(int playerStreak, const RandomRange& random) {
    const int s = std::max(playerStreak, 0);
    // A streak of 10 gives w from 10 to 14; the cap of 11 then leaves a bot streak of at most 10.
    // A streak of 0 makes both ranges empty and ends at 1.
    const int w = random(s, s + s / 2);
    return random(1, std::min(w, 11));
}

int MatchmakingNumbers::BotScore(int botStreak, int playerScore, const RandomRange& random,
                                 const RandomFloat& randomFloat) {
    const double u = randomFloat(20.0f, 30.0f);
    const int half = playerScore / 2;
    // A score of 101 gives half = 50, so o runs from -50 to 49; with u = 25 and a bot streak of 3
    // the result lies between 126 and 225.
    const int o = random(-half, half);
    const double value = u * botStreak + static_cast<double>(playerScore) + o;
    // std::nearbyint rounds in the default mode: to nearest, halves to even.
    return static_cast<int>(std::nearbyint(value));
}

std::string MatchmakingNumbers::PlayerStreakCountText(int streak) {
    const Engine::Localization& terms = Engine::Localization::Main();
    return streak <= 0 ? terms.Get(RaceNames::Terms::NewPlayer)
                       : terms.GetPlural(RaceNames::Terms::WinStreak, streak);
}

std::string MatchmakingNumbers::BotStreakCountText(int streak) {
    const Engine::Localization& terms = Engine::Localization::Main();
    // BotStreak gives at least 1, so 1 counts as new here, while a player's 1 already shows as a
    // streak.
    return streak > 1 ? terms.GetPlural(RaceNames::Terms::WinStreak, streak)
                      : terms.Get(RaceNames::Terms::NewPlayer);
}

std::string MatchmakingNumbers::StreakTitleText(const GameSettings& settings, int streak) {
    const PlayerStreakTitle* title = settings.TitleFor(streak);
    return title ? Engine::Localization::Main().Get(StreakTypeName(title->type)) : std::string();
}
