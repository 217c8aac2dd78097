#pragma once

#include "progress/boosters/infinite_booster.h"

// The timer of the unlimited clue (hasInfiniteClue), one hour a period.
class InfiniteClue : public InfiniteBooster<InfiniteClue> {
public:
    static const InfiniteBoosterFields& Fields() { return InfiniteBoosterFields::Clue(); }
    // Registers the component for scene data.
    static void Register();

    // Seconds left on the running timer.
    float infiniteClueRegenTime() const { return timer.Seconds(); }
};
