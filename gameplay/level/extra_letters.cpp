/*
 * Reads the extra letter count from the balance table and lays out preview rows.
 */
#include "gameplay/level/extra_letters.h"

#include "gameplay/level/race_balance.h"
#include "gameplay/level/race_tables.h"

int ExtraLetterCount(int levelId) {
    return RaceTables::Balance().ExtraLetters(levelId);
}

float PreviewLetterX(int letterCount, int index) {
    constexpr float kSpacing = 1.3f;
    float x = -kSpacing * static_cast<float>(letterCount / 2) + kSpacing * static_cast<float>(index);
    // An even row has no middle cube: n = 4 runs from -1.95 to 1.95, n = 3 from -1.3 to 1.3.
    if (letterCount % 2 == 0) {
        x += kSpacing / 2.0f;
    }
    return x;
}
