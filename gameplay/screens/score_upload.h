#pragma once

#include <functional>

// The end screen's hand-off to the social client: it installs an uploader while it is signed in
// (score to the scoreboard, then the level and win streak as the game status) and removes it on
// sign-out. Without one, nothing leaves the device.
struct ScoreUpload {
    static inline std::function<void(int score, int level, int streakWinCount)> uploader;
};
