#pragma once

#include <functional>

#include "engine/core/component.h"
#include "gameplay/scene/race_effects_link.h"
#include "gameplay/scene/race_result.h"
#include "gameplay/screens/race_panels_adapter.h"
#include "gameplay/screens/race_sounds_adapter.h"
#include "gameplay/session/race_panels.h"

// The game scene's glue: gives the race its tables (levels, letters, bots) and its links to the panels,
// sounds and effects of the scene, and tells the app when a race has ended. One per game scene; the links are
// cleared when it goes.
class RaceScene : public Engine::Component, public IRacePanels {
public:
    // Called once for each race that reaches its end screen.
    static inline std::function<void(const RaceResult&)> onRaceEnd;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The panels, through the UI manager; the end screen also reports the result.
    void ShowStartGame(const LevelRequest& request) override;
    void ShowGame() override;
    void ShowEndGame(const GameStats& stats) override;
    void SetEventSystemEnabled(bool enabled) override;
    void ReturnToMenu() override;

    // The result of a race that ended with these stats; the bot's tally and the clock's length as
    // they were when the race froze (the level is cleared before the end screen opens).
    static RaceResult ResultOf(const GameStats& stats, int botScore, double raceSeconds);

private:
    void LoadTables();

    RacePanelsAdapter panels;
    RaceSoundsAdapter sounds;
    RaceEffectsLink effects;
    // Notes the game time the race's end was decided, once.
    void NoteRaceEnd();

    // taken when the race freezes (the event system goes off for the end)
    int frozenBotScore = 0;
    bool frozen = false;
    // game time of the race's start signal and of its end (the clock stopping), negative = not yet
    double raceStartedAt = -1.0;
    double raceEndedAt = -1.0;
};
