#pragma once

// Names the chests' screens use: sounds of the sound registry and parts of the chest templates.
namespace ChestNames {

// sounds
inline constexpr const char* kSoundOpening = "Bonus01";
inline constexpr const char* kSoundOpened = "LevelUnlock02";
inline constexpr const char* kSoundRewardCard = "LevelUnlock04";
inline constexpr const char* kSoundClaim = "Buy02";

// parts of the chest panel
inline constexpr const char* kLevelChest = "levelChest";
inline constexpr const char* kStarChest = "starChest";
inline constexpr const char* kModel = "model";
inline constexpr const char* kOpeningVFX = "openingVFX";
inline constexpr const char* kOpenedBlastVFX = "openedBlastVFX";
inline constexpr const char* kChestRewards = "ChestRewards";
inline constexpr const char* kClaimButton = "claimButton";

// parts of the reward card (children of the ChestRewards object)
inline constexpr const char* kCardContent = "Content";
inline constexpr const char* kCoinReward = "CoinReward";
inline constexpr const char* kCoinAmountText = "CoinAmount";
inline constexpr const char* kRewardsContent = "RewardsContent";

}  // namespace ChestNames
