#pragma once

#include "progress/chests/chest_type.h"

// Whether a chest is full and what opening it costs. The level chest is free: its threshold only
// moves on. The star chest consumes its threshold of stars.
class ChestOpening {
public:
    // The level has reached the level chest's threshold / the stars the star chest's price.
    static bool IsFull(ChestType type);
    // Opens a full chest on the live profile: spends the stars of a star chest and moves the
    // threshold on, in one save, so a stop can never take the stars and leave the price where it
    // was. False, and nothing changed, when the chest is not full.
    static bool Open(ChestType type);
};
