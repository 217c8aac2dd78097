/*
 * Introduces the opponent before a race and then hands the race over to the level manager. Prepare
 * resets the panel to its searching state, has the bot prepared, draws both sides and starts
 * StartGameRoutine. That routine switches from search to found, hides the panel and loads the
 * level with the request Prepare was given. The bot's name, gender and country are read from
 * LevelManager's bot, while its streak and score are drawn for display from the two random
 * sources. The chosen picture and country are static, so they outlive the panel.
 */
#include "gameplay/screens/ui_start_game.h"

#include "engine/localization/text_case.h"
#include "engine/ui/text.h"
#include "framework/tasks/coroutiner.h"
#include "gameplay/bot/bot_player.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/avatar_badge.h"
#include "gameplay/screens/screen_parts.h"
#include "gameplay/session/race_links.h"
#include "gameplay/session/race_names.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"

namespace {

constexpr const char* kPanel = RaceNames::Panels::StartGame;

Engine::Ref<Engine::UI::Text> TextPart(Engine::Object& root, const char* name) {
    return Engine::Ref<Engine::UI::Text>(ScreenParts::Find<Engine::UI::Text>(root, kPanel, name));
}

Engine::Ref<Engine::Object> ObjectPart(Engine::Object& root, const char* name) {
    return Engine::Ref<Engine::Object>(ScreenParts::FindObject(root, kPanel, name));
}

void Write(const Engine::Ref<Engine::UI::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

// The fallback is static because a reference is returned: a local default would be gone before the
// caller read it. Without a settings manager the streak titles therefore come from default
// settings.
const GameSettings& Settings() {
    static const GameSettings fallback;
    const SettingsManager* manager = SettingsManager::ins();
    return manager ? manager->gameSettings : fallback;
}

}  // namespace

void UIStartGame::Awake() {
    UIElement::Awake();
    BindParts();
}

// Panels are prepared as soon as they load, which can be before their first activation.
void UIStartGame::BindParts() {
    // Reached from both Awake and Prepare; whichever comes first does the lookups, the other
    // returns here.
    if (partsBound) {
        return;
    }
    partsBound = true;
    Engine::Object& root = Owner();
    playerProfilePic = ObjectPart(root, "playerProfilePic");
    playerCountryImage = ObjectPart(root, "playerCountryImage");
    playerNameText = TextPart(root, "playerNameText");
    playerStreakTitleText = TextPart(root, "playerStreakTitleText");
    playerStreakCountText = TextPart(root, "playerStreakCountText");
    playerScoreText = TextPart(root, "playerScoreText");
    botProfilePic = ObjectPart(root, "botProfilePic");
    botCountryImage = ObjectPart(root, "botCountryImage");
    botNameText = TextPart(root, "botNameText");
    botStreakTitleText = TextPart(root, "botStreakTitleText");
    botStreakCountText = TextPart(root, "botStreakCountText");
    botScoreText = TextPart(root, "botScoreText");
    botSearch = ObjectPart(root, "botSearch");
    botFound = ObjectPart(root, "botFound");
}

void UIStartGame::Prepare(const GameParameters& gameParameters) {
    BindParts();
    // The previous run leaves the panel in the found state, so both objects are set explicitly
    // each time.
    ScreenParts::SetActive(botSearch.Get(), true);
    ScreenParts::SetActive(botFound.Get(), false);

    const LevelManager* level = LevelManager::ins();
    if (BotPlayer* bot = BotPlayer::ins()) {
        // Done before any line below reads level->bot for the picture, flag and name. It is handed
        // the same randomRange that SetAvatar, BotStreak and BotScore use, so keep the order of
        // these calls if a seeded sequence must stay the same.
        bot->PrepareBot(randomRange);
    }
    SetAvatar();
    GetCountryFlag();

    // the player
    const Player& player = Player::ins();
    // Used for both sides: the player's own title and count, and as the base from which the bot's
    // streak is drawn.
    const int streak = player.StreakWinCount;
    Write(playerNameText, player.Name);
    AvatarBadge::Show(playerProfilePic.Get(), player.Name, AvatarBadge::Initial(player.Name));
    AvatarBadge::ShowFlag(playerCountryImage.Get(), AvatarBadge::PlayerCountry());
    Write(playerStreakTitleText, MatchmakingNumbers::StreakTitleText(Settings(), streak));
    Write(playerStreakCountText, MatchmakingNumbers::PlayerStreakCountText(streak));
    Write(playerScoreText, std::to_string(player.Score));

    // the bot: shown only, never kept
    const std::string botName = level ? level->bot.user_name : std::string();
    Write(botNameText, botName);
    // Drawn once and passed on, so that the bot's title, count and score all rest on the same
    // streak.
    const int botStreak = MatchmakingNumbers::BotStreak(streak, randomRange);
    Write(botStreakTitleText, MatchmakingNumbers::StreakTitleText(Settings(), botStreak));
    Write(botStreakCountText, MatchmakingNumbers::BotStreakCountText(botStreak));
    Write(botScoreText,
          std::to_string(MatchmakingNumbers::BotScore(botStreak, player.Score, randomRange, randomFloat)));

    // A second Prepare while the earlier routine still waits would otherwise load a level twice,
    // the first time with the old request.
    Utilities::Coroutiner::Stop(startRoutine);
    startRoutine =
        Utilities::Coroutiner::Start(StartGameRoutine(Engine::Ref<UIStartGame>(this), gameParameters));
}

void UIStartGame::SetAvatar() {
    const LevelManager* level = LevelManager::ins();
    const std::string gender = level ? level->bot.gender : std::string();
    const std::string botName = level ? level->bot.user_name : std::string();
    std::vector<std::string> male, female;
    for (const std::string& name : avatars) {
        // "Female" holds "male" only in lower case, so the two lists stay apart.
        if (name.find("Female") != std::string::npos) {
            female.push_back(name);
        } else if (name.find("Male") != std::string::npos) {
            male.push_back(name);
        }
    }
    // The upper bound is exclusive, as the index draw below also relies on. So r is 0 to 99: 0 to
    // 79 choose by the bot's gender, 80 to 99 take the first picture of the whole list whatever
    // the gender.
    const int r = randomRange(0, 100);
    if (r < 80) {
        // The gender must match in lower case exactly; an empty or differently written one gives
        // no list.
        const std::vector<std::string>* set = gender == "male"     ? &male
                                              : gender == "female" ? &female
                                                                   : nullptr;
        if (!set) {
            // An unknown gender keeps the picture of the previous game.
            return;
        }
        // With four pictures the draw gives index 1, 2 or 3; the front one is used here when it is
        // alone. An empty list leaves botProfileSprite unchanged.
        if (set->size() > 1) {
            botProfileSprite =
                (*set)[static_cast<std::size_t>(randomRange(1, static_cast<int>(set->size())))];
        } else if (!set->empty()) {
            // One picture only: the draw from the second one on would run past the list.
            botProfileSprite = set->front();
        }
    } else if (!avatars.empty()) {
        botProfileSprite = avatars.front();
    }
    // Without pictures the badge shows the bot's initial.
    AvatarBadge::Show(botProfilePic.Get(), botName, AvatarBadge::Initial(botName));
}

void UIStartGame::GetCountryFlag() {
    const LevelManager* level = LevelManager::ins();
    const std::string country =
        level ? Engine::TextCase::ToUpperInvariant(level->bot.country) : std::string();
    // The upper-cased code, "US" for "us", is both the stored name and the text on the badge.
    // Without a level manager it is overwritten with an empty string, not kept from the last game.
    botCountrySprite = country;
    AvatarBadge::Show(botCountryImage.Get(), country, country);
}

// Static, with its arguments taken by value: the coroutine holds its own copies, so the level
// still loads if the screen is destroyed during a wait. From start to load it takes 2 + 3 + 0.5 =
// 5.5 seconds.
Engine::Routine UIStartGame::StartGameRoutine(Engine::Ref<UIStartGame> screen, LevelRequest request) {
    co_await Engine::WaitForSeconds(kSearchSeconds);
    // Tested again after each wait, because the Ref may have emptied in the meantime. The sound
    // and the load don't depend on it.
    if (screen) {
        ScreenParts::SetActive(screen->botSearch.Get(), false);
        ScreenParts::SetActive(screen->botFound.Get(), true);
    }
    RaceLinks::PlaySound(RaceNames::Sounds::LevelUnlock);
    co_await Engine::WaitForSeconds(kFoundSeconds);
    if (screen) {
        screen->Hide();
    }
    co_await Engine::WaitForSeconds(kHiddenSeconds);
    // Looked up after the waits rather than in Prepare, so no pointer has to survive those
    // seconds.
    if (LevelManager* level = LevelManager::ins()) {
        level->LoadLevel(request);
    } else {
        Engine::Logger::Error("UIStartGame: no level manager to load level " +
                              std::to_string(request.levelNumber));
    }
}
