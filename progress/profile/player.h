#pragma once

#include "engine/platform/platform_status.h"
#include "progress/profile/cloud_save_sink.h"
#include "progress/profile/local_date_time.h"
#include "progress/profile/pending_chest_reward.h"
#include "progress/profile/player_chests.h"
#include "progress/profile/player_mini_game.h"
#include "progress/profile/player_settings.h"
#include "progress/profile/player_tokens.h"
#include "progress/profile/profile_json.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The profile of the person playing on this device. One live instance, reached through ins(),
// loaded from the stored settings ("SaveData") on first use and written back after every change.
// The live instance keeps its address for the whole run: replacing the profile (cloud restore,
// SetPlayer) copies into it, so references held by screens stay valid.
//
// The stored text has the public fields in declaration order and "Level" last; "SocialPass" is
// always null there, the password itself lives in the credential store ("social_pass").
class Player {
public:
    static constexpr const char* kSaveKey = "SaveData";
    static constexpr const char* kSocialPassKey = "social_pass";

    Player();

    // stored fields, in the order of the stored text
    PlayerChests Chests;
    PlayerMiniGame MiniGame;
    PlayerSettings Settings;
    PlayerTokens Tokens;
    std::string Name = "Player";
    int Avatar = 1;
    int Star = 0;
    int Coin = 0;
    int Score = 0;
    std::optional<std::string> Country;
    std::optional<std::string> Language;
    std::vector<std::string> FirstRuns;
    std::optional<std::string> Version;
    bool FirstRun = true;
    int RunCount = 1;
    int WinCount = 0;
    int StreakWinCount = 0;
    bool TutorialCompleted = false;
    int StarGainedLastLevelId = 0;
    bool Policy = false;
    bool Rate = false;
    bool BypassAutoChest = false;
    bool hasInfiniteClue = false;
    std::optional<std::string> infiniteClueExitTime;
    float infiniteClueRegenTime = 0.0f;
    bool infiniteClueHasExitTime = false;
    bool hasInfSkip = false;
    std::optional<std::string> infSkipExitTime;
    float infSkipRegenTime = 0.0f;
    bool infSkipHasExitTime = false;
    int MissionIndex = 0;
    int MissionProgress = 0;
    int SocialAvatar = 0;
    std::optional<std::string> SocialMail;
    // SocialPass: see SocialPass() below; written as null.
    std::string CompanyName;
    int CompanyLogo = 1;
    int CompanyLogoColor = 1;
    // The reward of a chest opened and not yet claimed; written only while there is one.
    std::optional<PendingChestReward> PendingChest;
    std::optional<LocalDateTime> LastUpdate;

    // properties
    // The next level to play (1-based); stored under "Level". Does not save.
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    // The social password, from the credential store (or, for a record just read from an older
    // text, the value that text carried until the record becomes live).
    std::optional<std::string> SocialPass() const;
    // Stores the password in the credential store; none or empty removes it.
    Engine::PlatformStatus SetSocialPass(const std::optional<std::string>& password);

    // the live profile
    static Player& ins();
    // Makes a copy of `player` the live profile without saving or first-run values.
    static void SetInstance(const Player& player);
    static bool HasInstance();
    static int GetStar() { return ins().Star; }
    static int GetCoin() { return ins().Coin; }
    static int GetLevel() { return ins().level; }
    static int GetScore() { return ins().Score; }

    // True once for each name not yet in FirstRuns (and adds it; stored with the next save).
    static bool IsFirstRun(const std::string& name);
    // Applies the first-run values when forced or on the first "startup".
    static void FirstRunControl(bool force);

    // saving
    static Engine::PlatformStatus Save(bool saveCloud, bool forceCloudSave);
    // Stamps LastUpdate, stores `player` under "SaveData", makes it the live profile, then hands
    // the text to the cloud sink: forced saves always, others only with saveCloud and Policy.
    static Engine::PlatformStatus SavePlayer(Player& player, bool saveCloud, bool forceCloudSave);
    // Replaces the live profile with the record in `json` (a cloud copy) and saves it. Empty or
    // unreadable text leaves the live profile as it is.
    static void SetPlayer(const std::string& json);
    // The JSON text of the live profile.
    static std::string GetString();
    // Forgets the live profile and removes "SaveData"; the next ins() starts a fresh profile.
    static void DeletePlayer();
    // Forgets the live profile but keeps what is stored, so the next ins() loads it again as a
    // new start of the app would.
    static void Unload();

    // range-checked changes: refused (false, nothing saved) when the result leaves 0..2^31-1
    static bool AddStar(int amount);
    static bool AddCoin(int amount);
    static bool AddScore(int amount);
    static bool AddLevel(int amount);

    // hooks wired by later modules
    // Where saves go beyond the device; null for none (the default). Not owned: the sink must
    // stay alive until it is replaced or cleared.
    static void SetCloudSaveSink(ICloudSaveSink* sink);
    // Asked to load the social avatar of a restored profile (the social client wires this).
    static void SetSocialAvatarLoader(std::function<void(int)> loader);
    // The number of levels the game has. A profile whose level lies outside 1..count (an older
    // table, a hand-edited or damaged save) is moved to the nearest level in that range, with a log
    // line, as it loads; the live profile too when it is already loaded. 0 = unknown: only levels
    // below 1 are repaired.
    static void SetLevelCount(int count);
    static int LevelCount();
    // Region and language codes for the first-run values; default: the device locale.
    static void SetLocaleProvider(std::function<std::string()> region, std::function<std::string()> language);

    // text form
    std::string ToJson() const;
    // A record, or none with `error` set (empty error: the text holds nothing).
    static std::optional<Player> FromJson(const std::string& text, std::string& error);

    friend void to_json(ProfileJson::Json& json, const Player& player);
    friend void from_json(const ProfileJson::Json& json, Player& player);

private:
    // Moves a password read from an older text into the credential store; true if there was one.
    bool AdoptPendingSocialPass();
    static void ApplyFirstRunValues(Player& player);
    // Moves the level into 1..LevelCount(); true (logged) when it had to.
    static bool RepairLevel(Player& player);
    static bool AddChecked(int& field, int amount);

    int level = 1;
    std::optional<std::string> pendingSocialPass;
};
