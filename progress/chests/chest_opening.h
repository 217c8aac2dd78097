#pragma once

#include "engine/core/random.h"
#include "progress/catalogue/db.h"
#include "progress/chests/chest_type.h"

// Whether a chest is full and what opening it costs. The level chest is free: its threshold only
// moves on. The star chest consumes its threshold of stars.
class ChestOpening {
public:
    // The level has reached the level chest's threshold / the stars the star chest's price.
    static bool IsFull(ChestType type);
    // Opens a full chest on the live profile: spends the stars of a star chest, moves the threshold
    // on and rolls the reward (ChestRewardTable) into the profile's pending chest, all in one save,
    // so a stop can never take the price without keeping the reward. A reward still pending from
    // before is claimed first. False, and nothing changed, when the chest is not full.
    static bool Open(ChestType type, const DB& db, Engine::Random& random);
};
