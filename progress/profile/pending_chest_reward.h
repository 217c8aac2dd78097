#pragma once

#include <optional>
#include <vector>

#include "progress/profile/profile_json.h"
#include "progress/profile/token_type.h"

// A chest paid for and rolled but not yet granted. The profile keeps it from the opening until the
// claim grants it, so a stop in between leaves it waiting for the next visit to the menu instead of
// losing it. Stored under "PendingChest" only while there is one.
struct PendingChestReward {
    struct TokenLine {
        TokenType tokenType = TokenType::Clue;
        int amount = 0;
    };

    // The chest's number: 0 the level chest, 1 the star chest.
    int chestType = 0;
    int coinAmount = 0;
    std::vector<TokenLine> tokens;
};

void to_json(ProfileJson::Json& json, const PendingChestReward& reward);
// Throws ProfileJson::Error naming what is wrong with a damaged record.
void from_json(const ProfileJson::Json& json, PendingChestReward& reward);

// Reads the optional record under `key` (missing: left as it is; null: none); a damaged one is repaired to
// none with a log line (its reward cannot be told, and the rest of the profile must not be lost for it).
void ReadPendingChestReward(const ProfileJson::Json& profile, const char* key,
                            std::optional<PendingChestReward>& field);
