/*
 * Turns the profile's counts into bar texts and fill ratios.
 */
#include "progress/menu/menu_bars.h"

namespace {

// Not clamped: 5 of 20 gives 0.25 and 25 of 20 gives 1.25. The test also keeps a zero threshold
// from being divided by.
float Ratio(int have, int required) {
    return required > 0 ? static_cast<float>(static_cast<double>(have) / required) : 1.0f;
}

}  // namespace

namespace MenuBars {

ChestBar Chest(int have, int required, std::string_view fullText) {
    ChestBar bar;
    bar.text =
        have < required ? std::to_string(have) + " / " + std::to_string(required) : std::string(fullText);
    bar.value = Ratio(have, required);
    bar.fillShown = have != 0;
    return bar;
}

float MiniGame(int level, int required) {
    return Ratio(level, required);
}

}  // namespace MenuBars
