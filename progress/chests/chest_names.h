#pragma once

// Names the chests' screens use: sounds of the sound registry and parts of the chest templates.
namespace ChestNames {

// sounds
inline constexpr const char* kSoundRewardCard = "LevelUnlock04";

// parts of the reward card (children of the ChestRewards object)
inline constexpr const char* kCardContent = "Content";
inline constexpr const char* kCoinReward = "CoinReward";
inline constexpr const char* kCoinAmountText = "CoinAmount";
inline constexpr const char* kRewardsContent = "RewardsContent";

}  // namespace ChestNames
