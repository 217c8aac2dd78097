#pragma once

#include "gameplay/session/game_parameters.h"
#include "gameplay/session/game_stats.h"

// The panels the session flow and the level manager open, and the UI switches they flip. The UI
// manager's adapter implements it; each Show call loads the panel and then prepares it.
class IRacePanels {
public:
    virtual ~IRacePanels() = default;
    // "UIStartGame", then its Prepare(parameters): the one way a race is started, the scene's first
    // (from the session flow) and every later one (from booster selection).
    virtual void ShowStartGame(const LevelRequest& request) = 0;
    // "UIGame", then its Prepare.
    virtual void ShowGame() = 0;
    // "UIEndGame", then its Prepare(stats).
    virtual void ShowEndGame(const GameStats& stats) = 0;
    // The UI event system on or off (no taps on controls while off).
    virtual void SetEventSystemEnabled(bool enabled) = 0;
    // A race that cannot be played (its level is not in the table) goes back to the menu, so the
    // player is never left on a screen without controls.
    virtual void ReturnToMenu() {}
};
