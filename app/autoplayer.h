#pragma once

#include <string>

// Plays the app by itself through the real input path: on the menu it presses and releases the play
// button after a delay, as a finger would. The race has no autoplay yet.
class Autoplayer {
public:
    explicit Autoplayer(double delaySeconds) : delay(delaySeconds) {}

    // Called once per frame before the frame runs, with the active scene and the frame's game time.
    void BeforeFrame(const std::string& activeScene, double dt);

private:
    double delay;
    std::string scene;
    double onScene = 0.0;
    int step = 0;  // 0 waiting, 1 pressed, 2 released
};
