#pragma once

#include "progress/boosters/infinite_booster.h"

// The timer of the unlimited swap (hasInfSkip), one hour a period.
class InfiniteSkip : public InfiniteBooster<InfiniteSkip> {
public:
    static const InfiniteBoosterFields& Fields() { return InfiniteBoosterFields::Skip(); }
    // Registers the component for scene data.
    static void Register();

    // Seconds left on the running timer.
    float infiniteSkipRegenTime() const { return timer.Seconds(); }
};
