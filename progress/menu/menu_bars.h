#pragma once

#include <string>
#include <string_view>

// What the main menu's progress bars show, from the profile's numbers.
namespace MenuBars {

struct ChestBar {
    // "have / required" while the chest is not full, else the "Full" text
    std::string text;
    // have / required; 1 for a threshold that is not above 0
    float value = 0.0f;
    // the fill is drawn once there is anything to fill
    bool fillShown = false;
};

ChestBar Chest(int have, int required, std::string_view fullText);
// The radial bar towards the next mini game: level / threshold (1 for a threshold not above 0).
float MiniGame(int level, int required);

}  // namespace MenuBars
