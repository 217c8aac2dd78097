/*
 * Keeps the one live profile and moves it between memory, the stored settings, the credential
 * store and the cloud sink. ins() loads it on first use, applies the first-run values and repairs
 * the level; saves then stamp it, turn it into text once and hand that text to the store and the
 * sink. A password found in a text waits in pendingSocialPass until the record becomes live, then
 * goes to the credential store. The shared state has no lock, so calls must not overlap across
 * threads.
 */
#include "progress/profile/player.h"

#include "engine/core/logger.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/device_locale.h"
#include "engine/platform/stored_settings.h"
#include "progress/profile/count_change.h"
#include "progress/profile/data.h"

#include <algorithm>
#include <cctype>

namespace {

// `loaded`, not the content of `live`, tells whether there is a profile. DeletePlayer and Unload
// reset just these two, so the hooks and the level count stay in force for the next load.
struct LiveState {
    Player live;
    bool loaded = false;
    ICloudSaveSink* cloud = nullptr;
    std::function<void(int)> avatarLoader;
    std::function<std::string()> region;
    std::function<std::string()> language;
    int levelCount = 0;
};

// The state is built on the first call, so it is ready whenever code first asks for it, and its
// fixed address is what keeps references from ins() valid.
LiveState& State() {
    static LiveState state;
    return state;
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

Player::Player() : LastUpdate(LocalDateTime::Now()) {}

// properties

std::optional<std::string> Player::SocialPass() const {
    if (pendingSocialPass)
        return pendingSocialPass;
    return Engine::CredentialStore::Default().GetSecret(kSocialPassKey);
}

Engine::PlatformStatus Player::SetSocialPass(const std::optional<std::string>& password) {
    // Cleared first, because SocialPass() prefers the pending value and would go on returning it
    // in place of the one stored here.
    pendingSocialPass.reset();
    Engine::CredentialStore& store = Engine::CredentialStore::Default();
    if (!password || password->empty())
        return store.DeleteSecret(kSocialPassKey);
    return store.SetSecret(kSocialPassKey, *password);
}

bool Player::AdoptPendingSocialPass() {
    if (!pendingSocialPass)
        return false;
    // This must be a copy. SetSocialPass clears pendingSocialPass before it looks at its argument,
    // so passing the member itself would hand it an empty value and delete the stored password.
    const std::optional<std::string> password = pendingSocialPass;
    if (!SetSocialPass(password)) {
        // Keep it for this run rather than lose it; it is still never written to the text.
        pendingSocialPass = password;
        Engine::Logger::Error("Player: the social password could not be moved to the credential store");
    }
    // True even when the move failed: it reports that the text carried a password, which is what
    // makes ins() rewrite that text.
    return true;
}

// the live profile

Player& Player::ins() {
    LiveState& state = State();
    if (!state.loaded) {
        // Marked first: the first-run save below comes back through ins().
        state.loaded = true;
        std::optional<Player> stored = Data::Load<Player>(kSaveKey);
        state.live = stored ? std::move(*stored) : Player();
        const bool hadPassword = state.live.AdoptPendingSocialPass();
        // Looked up before FirstRunControl, which adds "startup" to the list and would make each
        // start look like a later one.
        const bool firstStart = std::find(state.live.FirstRuns.begin(), state.live.FirstRuns.end(),
                                          "startup") == state.live.FirstRuns.end();
        FirstRunControl(false);
        // On a first start the level has just been set to 1 and the profile saved, so there is
        // nothing left to repair and the save below is skipped.
        const bool repaired = RepairLevel(state.live);
        // An older text carried the password in the clear: rewrite it without at once.
        if ((hadPassword || repaired) && !firstStart)
            SavePlayer(state.live, false, false);
    }
    return state.live;
}

void Player::SetInstance(const Player& player) {
    LiveState& state = State();
    if (&player != &state.live)
        state.live = player;
    // Marks the copy as the profile in use, so the next ins() does not load the stored one over
    // it.
    state.loaded = true;
    state.live.AdoptPendingSocialPass();
}

bool Player::HasInstance() {
    return State().loaded;
}

bool Player::IsFirstRun(const std::string& name) {
    std::vector<std::string>& seen = ins().FirstRuns;
    if (std::find(seen.begin(), seen.end(), name) != seen.end())
        return false;
    seen.push_back(name);
    return true;
}

// Fields not named here, such as the name, chests and tokens, keep what they hold, which matters
// when the values are forced onto a profile already in use.
void Player::ApplyFirstRunValues(Player& player) {
    player.Star = 0;
    player.Coin = 100;
    player.Score = 0;
    player.level = 1;
    player.Settings.MusicValue = 0.5f;
    player.Settings.SoundValue = 0.5f;
    LiveState& state = State();
    // The device locale stands in when no provider is set; calling an empty std::function would
    // throw.
    player.Country = Upper(state.region ? state.region() : Engine::DeviceLocale::RegionCode());
    player.Language = Upper(state.language ? state.language() : Engine::DeviceLocale::LanguageCode());
}

void Player::FirstRunControl(bool force) {
    // With `force` the test stops before IsFirstRun, so a forced run applies the values whether or
    // not "startup" is in the list and does not add it here.
    if (!force && !IsFirstRun("startup"))
        return;
    Player& live = ins();
    ApplyFirstRunValues(live);
    // Policy is still false on a new profile, so this stays local.
    SavePlayer(live, true, false);
}

// saving

Engine::PlatformStatus Player::Save(bool saveCloud, bool forceCloudSave) {
    return SavePlayer(ins(), saveCloud, forceCloudSave);
}

Engine::PlatformStatus Player::SavePlayer(Player& player, bool saveCloud, bool forceCloudSave) {
    LiveState& state = State();
    player.LastUpdate = LocalDateTime::Now();
    // Another record is copied over the live one before the text is made, so what is stored and
    // what ins() returns are the same profile. Its pending password moves to the credential store
    // on the way.
    if (&player != &state.live) {
        state.live = player;
        state.loaded = true;
        state.live.AdoptPendingSocialPass();
    }
    // One serialisation serves the store and the cloud.
    const std::string text = state.live.ToJson();
    const Engine::PlatformStatus stored = Data::SaveText(text, kSaveKey);
    // A failed store does not stop the cloud hand-over below; the returned status speaks for the
    // local store alone.
    if (!stored)
        Engine::Logger::Error("Player: the profile could not be saved: " + stored.message);
    if (state.cloud) {
        // The sink gets at most one call for each save: with both flags set, only the forced one.
        if (forceCloudSave) {
            state.cloud->SaveGameManuel(text);
        } else if (saveCloud && state.live.Policy) {
            state.cloud->SaveGameAuto(text);
        }
    }
    return stored;
}

void Player::SetPlayer(const std::string& json) {
    if (json.empty())
        return;
    std::string error;
    // The text is read into a separate record, so one that fails to parse never touches the live
    // profile.
    std::optional<Player> restored = FromJson(json, error);
    if (!restored) {
        // An empty error means the text held nothing, which is not worth a log line.
        if (!error.empty())
            Engine::Logger::Error("Player: the restored profile was not used: " + error);
        return;
    }
    LiveState& state = State();
    state.live = std::move(*restored);
    state.loaded = true;
    state.live.AdoptPendingSocialPass();
    RepairLevel(state.live);
    // Called once the restored profile is live, so a loader that asks ins() sees the new data.
    if (state.avatarLoader)
        state.avatarLoader(state.live.SocialAvatar);
    // The save stamps a new LastUpdate and, if the restored record has Policy set, sends the
    // profile back to the cloud.
    SavePlayer(state.live, true, false);
}

std::string Player::GetString() {
    return ins().ToJson();
}

void Player::DeletePlayer() {
    LiveState& state = State();
    state.live = Player();
    state.loaded = false;
    Data::Delete(kSaveKey);
}

// Nothing is written here, so changes made since the last save are dropped.
void Player::Unload() {
    LiveState& state = State();
    state.live = Player();
    state.loaded = false;
}

// range-checked changes

bool Player::AddChecked(int& field, int amount) {
    const CountChange change = ChangeCount(field, amount);
    if (!change.exact)
        return false;
    field = change.value;
    Save(true, false);
    return true;
}

bool Player::AddStar(int amount) {
    return AddChecked(ins().Star, amount);
}
bool Player::AddCoin(int amount) {
    return AddChecked(ins().Coin, amount);
}
bool Player::AddScore(int amount) {
    return AddChecked(ins().Score, amount);
}
bool Player::AddLevel(int amount) {
    return AddChecked(ins().level, amount);
}

// the level range

bool Player::RepairLevel(Player& player) {
    const int count = State().levelCount;
    // The upper limit is applied first and the lower one last, so the result is at least 1. With
    // 50 levels, 73 becomes 50 and -4 becomes 1; with the count unknown, 73 stays and 0 becomes 1.
    // Saving the change is left to the caller.
    const int repaired = std::max(1, count > 0 ? std::min(player.level, count) : player.level);
    if (repaired == player.level)
        return false;
    Engine::Logger::Warning(
        "Player: the stored level " + std::to_string(player.level) + " is outside " +
        (count > 0 ? "the levels 1 to " + std::to_string(count) : std::string("the levels")) +
        "; moved to level " + std::to_string(repaired));
    player.level = repaired;
    return true;
}

void Player::SetLevelCount(int count) {
    LiveState& state = State();
    // A negative count is treated as unknown. Before the profile is loaded the count is just
    // remembered, and ins() applies it on loading.
    state.levelCount = std::max(count, 0);
    if (state.loaded && RepairLevel(state.live))
        SavePlayer(state.live, false, false);
}

int Player::LevelCount() {
    return State().levelCount;
}

// hooks

void Player::SetCloudSaveSink(ICloudSaveSink* sink) {
    State().cloud = sink;
}

void Player::SetSocialAvatarLoader(std::function<void(int)> loader) {
    State().avatarLoader = std::move(loader);
}

// The providers are asked only while first-run values are applied, so they must be set before the
// first ins() to have a say in a new profile.
void Player::SetLocaleProvider(std::function<std::string()> region, std::function<std::string()> language) {
    State().region = std::move(region);
    State().language = std::move(language);
}

// text form

std::string Player::ToJson() const {
    return Data::ToText(*this);
}

std::optional<Player> Player::FromJson(const std::string& text, std::string& error) {
    return Data::FromText<Player>(text, error);
}

void to_json(ProfileJson::Json& json, const Player& player) {
    using ProfileJson::Json;
    json = Json::object();
    json["Chests"] = player.Chests;
    json["MiniGame"] = player.MiniGame;
    json["Settings"] = player.Settings;
    json["Tokens"] = player.Tokens;
    json["Name"] = player.Name;
    json["Avatar"] = player.Avatar;
    json["Star"] = player.Star;
    json["Coin"] = player.Coin;
    json["Score"] = player.Score;
    json["Country"] = ProfileJson::OptionalString(player.Country);
    json["Language"] = ProfileJson::OptionalString(player.Language);
    json["FirstRuns"] = player.FirstRuns;
    json["Version"] = ProfileJson::OptionalString(player.Version);
    json["FirstRun"] = player.FirstRun;
    json["RunCount"] = player.RunCount;
    json["WinCount"] = player.WinCount;
    json["StreakWinCount"] = player.StreakWinCount;
    json["TutorialCompleted"] = player.TutorialCompleted;
    json["StarGainedLastLevelId"] = player.StarGainedLastLevelId;
    json["Policy"] = player.Policy;
    json["Rate"] = player.Rate;
    json["BypassAutoChest"] = player.BypassAutoChest;
    json["hasInfiniteClue"] = player.hasInfiniteClue;
    json["infiniteClueExitTime"] = ProfileJson::OptionalString(player.infiniteClueExitTime);
    json["infiniteClueRegenTime"] = ProfileJson::Float(player.infiniteClueRegenTime);
    json["infiniteClueHasExitTime"] = player.infiniteClueHasExitTime;
    json["hasInfSkip"] = player.hasInfSkip;
    json["infSkipExitTime"] = ProfileJson::OptionalString(player.infSkipExitTime);
    json["infSkipRegenTime"] = ProfileJson::Float(player.infSkipRegenTime);
    json["infSkipHasExitTime"] = player.infSkipHasExitTime;
    json["MissionIndex"] = player.MissionIndex;
    json["MissionProgress"] = player.MissionProgress;
    json["SocialAvatar"] = player.SocialAvatar;
    json["SocialMail"] = ProfileJson::OptionalString(player.SocialMail);
    // The password never goes into the text.
    json["SocialPass"] = nullptr;
    json["CompanyName"] = player.CompanyName;
    json["CompanyLogo"] = player.CompanyLogo;
    json["CompanyLogoColor"] = player.CompanyLogoColor;
    // Without a pending chest the key is left out, unlike the optional texts, whose keys are
    // written each time.
    if (player.PendingChest)
        json["PendingChest"] = *player.PendingChest;
    json["LastUpdate"] = player.LastUpdate ? Json(player.LastUpdate->ToText()) : Json(nullptr);
    json["Level"] = player.level;
}

// Fields are filled one after another, so an error thrown midway leaves `player` partly read. Read
// into a fresh record and make it live only on success, as SetPlayer does.
void from_json(const ProfileJson::Json& json, Player& player) {
    using ProfileJson::Read;
    using ProfileJson::ReadRecord;
    ProfileJson::RequireObject(json, "the profile");
    ReadRecord(json, "Chests", player.Chests);
    ReadRecord(json, "MiniGame", player.MiniGame);
    ReadRecord(json, "Settings", player.Settings);
    ReadRecord(json, "Tokens", player.Tokens);
    Read(json, "Name", player.Name);
    Read(json, "Avatar", player.Avatar);
    Read(json, "Star", player.Star);
    Read(json, "Coin", player.Coin);
    Read(json, "Score", player.Score);
    Read(json, "Country", player.Country);
    Read(json, "Language", player.Language);
    Read(json, "FirstRuns", player.FirstRuns);
    Read(json, "Version", player.Version);
    Read(json, "FirstRun", player.FirstRun);
    Read(json, "RunCount", player.RunCount);
    Read(json, "WinCount", player.WinCount);
    Read(json, "StreakWinCount", player.StreakWinCount);
    Read(json, "TutorialCompleted", player.TutorialCompleted);
    Read(json, "StarGainedLastLevelId", player.StarGainedLastLevelId);
    Read(json, "Policy", player.Policy);
    Read(json, "Rate", player.Rate);
    Read(json, "BypassAutoChest", player.BypassAutoChest);
    Read(json, "hasInfiniteClue", player.hasInfiniteClue);
    Read(json, "infiniteClueExitTime", player.infiniteClueExitTime);
    Read(json, "infiniteClueRegenTime", player.infiniteClueRegenTime);
    Read(json, "infiniteClueHasExitTime", player.infiniteClueHasExitTime);
    Read(json, "hasInfSkip", player.hasInfSkip);
    Read(json, "infSkipExitTime", player.infSkipExitTime);
    Read(json, "infSkipRegenTime", player.infSkipRegenTime);
    Read(json, "infSkipHasExitTime", player.infSkipHasExitTime);
    Read(json, "MissionIndex", player.MissionIndex);
    Read(json, "MissionProgress", player.MissionProgress);
    Read(json, "SocialAvatar", player.SocialAvatar);
    Read(json, "SocialMail", player.SocialMail);
    std::optional<std::string> password;
    Read(json, "SocialPass", password);
    // The password is only set aside here. Writing it to the credential store while parsing would
    // replace the stored one even if a later field made the record unusable.
    if (password && !password->empty())
        player.pendingSocialPass = std::move(password);
    Read(json, "CompanyName", player.CompanyName);
    Read(json, "CompanyLogo", player.CompanyLogo);
    Read(json, "CompanyLogoColor", player.CompanyLogoColor);
    ReadPendingChestReward(json, "PendingChest", player.PendingChest);
    auto lastUpdate = json.find("LastUpdate");
    // A missing key leaves the field as it was, null clears it, and a wrong type or unreadable
    // date throws, which ends the read of the whole profile.
    if (lastUpdate != json.end()) {
        if (lastUpdate->is_null()) {
            player.LastUpdate.reset();
        } else if (!lastUpdate->is_string()) {
            throw ProfileJson::Error("\"LastUpdate\" must be a date-time text or null");
        } else {
            player.LastUpdate = LocalDateTime::Parse(lastUpdate->get<std::string>());
            if (!player.LastUpdate)
                throw ProfileJson::Error("\"LastUpdate\" is not an ISO 8601 date-time");
        }
    }
    // Taken without a range check; ins() and SetPlayer call RepairLevel once the record is live.
    Read(json, "Level", player.level);
}
