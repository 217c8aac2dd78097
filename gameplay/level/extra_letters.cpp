#include "gameplay/level/extra_letters.h"

#include <cmath>

namespace {

// id / divisor × count in single precision, halves to the even neighbour.
int Scaled(int levelId, float divisor, float count) {
    const float value = static_cast<float>(levelId) / divisor * count;
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

int ExtraLetterCount(int levelId) {
    if (levelId < 2) {
        return 0;
    }
    if (levelId <= 20) {
        return 15;
    }
    if (levelId <= 45) {
        return Scaled(levelId, 45.0f, 30.0f);
    }
    if (levelId <= 108) {
        return Scaled(levelId, 108.0f, 40.0f);
    }
    if (levelId <= 200) {
        return Scaled(levelId, 200.0f, 45.0f);
    }
    if (levelId <= 330) {
        return 45;
    }
    if (levelId <= 524) {
        return 40;
    }
    if (levelId <= 724) {
        return 45;
    }
    if (levelId <= 927) {
        return 50;
    }
    if (levelId <= 1128) {
        return 55;
    }
    return 60;
}

float PreviewLetterX(int letterCount, int index) {
    constexpr float kSpacing = 1.3f;
    float x = -kSpacing * static_cast<float>(letterCount / 2) + kSpacing * static_cast<float>(index);
    if (letterCount % 2 == 0) {
        x += kSpacing / 2.0f;
    }
    return x;
}
