#pragma once

#include <string>

#include "gameplay/autoplay/race_autoplayer.h"

// Plays the app by itself through the real input path: on the menu it presses and releases the play
// button after a delay, as a finger would; in the game scene the race autoplayer's hand carries the
// cubes the word needs to the detector.
class Autoplayer {
public:
    static constexpr const char* kGameScene = "Game";

    explicit Autoplayer(double delaySeconds) : delay(delaySeconds), race(static_cast<float>(delaySeconds)) {}

    // Called once per frame after the input's BeginFrame and before the frame runs, with the active
    // scene and the frame's game time.
    void BeforeFrame(const std::string& activeScene, double dt);

private:
    void PressPlay();

    double delay;
    RaceAutoplayer race;
    std::string scene;
    double onScene = 0.0;
    int step = 0;  // 0 waiting, 1 pressed, 2 released
};
