#pragma once

#include <optional>

#include "progress/catalogue/db.h"
#include "progress/chests/chest_reward.h"
#include "progress/chests/chest_type.h"
#include "progress/profile/pending_chest_reward.h"

// The grant of a chest's reward. From the save that pays for a chest until its claim, the rolled
// reward waits in the profile (Player::PendingChest), so a stop in between loses nothing: the next
// visit to the menu finds it. The claim grants it and forgets it in one save, so it is granted once,
// by whichever comes first.
class ChestClaim {
public:
    // Keeps `reward` as the profile's pending chest, without saving: the caller's save carries it.
    static void Hold(ChestType type, const ChestReward& reward);
    // The profile holds a chest reward not yet granted.
    static bool Pending();
    // Grants the pending reward (coins and each token line, every count held to the integer range)
    // and clears it, in one save. Answers what was granted; none when nothing was pending.
    static std::optional<PendingChestReward> Claim();

    static ChestType TypeOf(const PendingChestReward& pending);
    // The reward with its catalogue items (a kind the catalogue lacks keeps a null item: it is
    // granted by its kind all the same, but has no row to show).
    static ChestReward ToReward(const PendingChestReward& pending, const DB& db);
};
