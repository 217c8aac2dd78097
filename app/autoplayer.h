#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "app/command_line.h"
#include "gameplay/autoplay/race_autoplayer.h"

namespace Engine {
class Object;
}

// Plays the app by itself through the real input path, as a finger would: on the menu it follows a
// tutorial step on screen (its element, or anywhere), opens and claims full chests, then presses play, then play on the booster selection; in the game scene the race
// autoplayer's hand carries the cubes the word needs to the detector; on the end screen it presses the chosen
// button (replay where next was asked and a loss offers none), then play on the booster selection. It can
// also leave a race through the race screen's exit button and the "UIExitGame" confirmation.
class Autoplayer {
public:
    static constexpr const char* kGameScene = "Game";

    struct Plan {
        // reaction time before each press and each cube, seconds
        double delay = 0.6;
        AutoplayEnd end = AutoplayEnd::Next;
        // races at the start whose pile is left alone
        int idleRaces = 0;
        // leave the first race this many seconds after its race screen opens
        std::optional<double> exitAfter;
    };

    explicit Autoplayer(const Plan& plan);
    static Plan PlanOf(const AppOptions& options);

    // Called once per frame after the input's BeginFrame and before the frame runs, with the active
    // scene and the frame's game time.
    void BeforeFrame(const std::string& activeScene, double dt);

    // Called when a race has ended (its result is out); the next end screen is for this race.
    void OnRaceEnded();

    // Leaving was confirmed in "UIExitGame".
    bool LeftRace() const { return leftRace; }
    // The level and the player's race score at the moment of leaving.
    int LeftLevel() const { return leftLevel; }
    int LeftScore() const { return leftScore; }
    // Why the autoplayer cannot go on (e.g. the end screen lacks the chosen button); empty while fine.
    const std::string& Failure() const { return failure; }
    // End screens seen so far in this run.
    int RacesEnded() const { return racesEnded; }

private:
    // The menu scene: the mini game played to its triple, full chests opened and claimed (back from a
    // race), then play, then play on booster selection.
    void MenuFrame(double dt);
    // The game scene: the race, its screens and the panels between races.
    void GameFrame(double dt);
    // Presses the middle of `control` this frame and lets go the next, when the pointer would hit it
    // there (no panel lies over it). False when it cannot be pressed now.
    bool Tap(const Engine::Object* control);
    static std::optional<glm::vec2> TapPoint(const Engine::Object& control);
    // Counts the reaction time before a press; true once it has passed.
    bool AfterReaction(double dt);

    Plan plan;
    RaceAutoplayer race;
    std::string scene;
    double onScene = 0.0;
    bool menuPressed = false;
    bool menuBoostersPressed = false;
    // a tap's press went out last frame; its release goes out this frame
    std::optional<glm::vec2> releaseAt;
    // reaction time counted towards the next press
    double waited = 0.0;
    double raceScreenSeconds = 0.0;
    bool exitPressed = false;
    bool leftRace = false;
    int leftLevel = 0;
    int leftScore = 0;
    bool endPressed = false;
    bool playPressed = false;
    int racesEnded = 0;
    // the stderr line about replaying where next was asked is out
    bool toldReplayForNext = false;
    std::string failure;
};
