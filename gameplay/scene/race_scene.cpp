#include "gameplay/scene/race_scene.h"

#include <algorithm>
#include <string>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "framework/scenes/scene_loader.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/bot/bot_player.h"
#include "gameplay/data/bot_data.h"
#include "gameplay/data/letter_data.h"
#include "gameplay/data/level_data.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/race_tables.h"
#include "gameplay/scene/race_outline_link.h"
#include "gameplay/screens/ui_game.h"
#include "gameplay/session/game_manager.h"
#include "gameplay/session/race_links.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"

namespace {
// Bots come from the player's country; a profile without one meets the mixed list's bots.
constexpr const char* kFallbackCountry = "MIX";
}  // namespace

void RaceScene::Awake() {
    LoadTables();
    RaceLinks::panels = this;
    RaceLinks::sounds = &sounds;
    RaceLinks::effects = &effects;
    RaceLinks::outlines = &RaceOutlineLink::Main();
}

void RaceScene::LoadTables() {
    // The tables outlive a scene only when an earlier scene brought them; otherwise this scene holds them.
    Engine::Object* holder = nullptr;
    const auto place = [&]() -> Engine::Object& {
        if (!holder) {
            holder = &Engine::Object::Create("Race Tables", &Owner());
        }
        return *holder;
    };
    if (!RaceTables::Levels()) {
        place().AddComponent<LevelData>().LoadLevels();
    }
    if (!RaceTables::Letters()) {
        place().AddComponent<LetterData>().LoadLetterData();
    }
    if (!RaceTables::Bots()) {
        const std::string country = Player::ins().Country.value_or(kFallbackCountry);
        place().AddComponent<BotData>().LoadBotData(country.empty() ? kFallbackCountry : country);
    }
}

void RaceScene::Update() {
    // The back key in a race asks before leaving, as the race screen's exit button does.
    if (auto* ui = Utilities::UI::UIManager::ins(); ui && !ui->onBack) {
        ui->onBack = [] {
            for (UIGame* screen : Engine::SceneManager::FindObjectsOfType<UIGame>()) {
                if (screen->Owner().ActiveInHierarchy() && !screen->Owner().IsDestroying()) {
                    screen->ExitGameButtonClick();
                }
            }
        };
    }
    // The last letter placed stops the clock at once, before the closing and the star flights; the
    // bot's win and the clock running out end it through the game manager.
    const LevelManager* level = LevelManager::ins();
    const GameManager* game = GameManager::ins();
    if ((level && level->endingGame) || (game && game->gameEnding)) {
        NoteRaceEnd();
    }
}

void RaceScene::OnDestroy() {
    if (RaceLinks::panels == this) {
        RaceLinks::panels = nullptr;
    }
    if (RaceLinks::sounds == &sounds) {
        RaceLinks::sounds = nullptr;
    }
    if (RaceLinks::effects == &effects) {
        RaceLinks::effects = nullptr;
    }
    if (RaceLinks::outlines == &RaceOutlineLink::Main()) {
        RaceLinks::outlines = nullptr;
    }
}

void RaceScene::ShowStartGame(const LevelRequest& request) {
    panels.ShowStartGame(request);
}

void RaceScene::ShowGame() {
    // The race screen opens with the start signal, in the frame the clock starts.
    raceStartedAt = Engine::Time::Elapsed();
    raceEndedAt = -1.0;
    panels.ShowGame();
}

void RaceScene::ShowEndGame(const GameStats& stats) {
    if (!frozen) {
        const BotPlayer* bot = BotPlayer::ins();
        frozenBotScore = bot ? bot->gameScore : 0;
    }
    NoteRaceEnd();
    frozen = false;
    const double seconds = raceStartedAt >= 0.0 ? raceEndedAt - raceStartedAt : 0.0;
    const RaceResult result = ResultOf(stats, frozenBotScore, seconds);
    raceStartedAt = -1.0;
    raceEndedAt = -1.0;
    panels.ShowEndGame(stats);
    if (onRaceEnd) {
        onRaceEnd(result);
    }
}

void RaceScene::SetEventSystemEnabled(bool enabled) {
    // The end routines switch taps off right after stopping the clock and the bot; the swap booster
    // switches them off too while it spells, which is not an end.
    const LevelManager* level = LevelManager::ins();
    const GameManager* game = GameManager::ins();
    const bool ending = (level && level->endingGame) || (game && game->gameEnding);
    if (!enabled && !frozen && ending) {
        const BotPlayer* bot = BotPlayer::ins();
        frozenBotScore = bot ? bot->gameScore : 0;
        frozen = true;
        NoteRaceEnd();
    }
    panels.SetEventSystemEnabled(enabled);
}

void RaceScene::ReturnToMenu() {
    const SettingsManager* settings = SettingsManager::ins();
    Utilities::SceneLoader::Load(settings ? settings->gameSettings.sceneMenu : GameSettings().sceneMenu);
}

void RaceScene::NoteRaceEnd() {
    if (raceStartedAt >= 0.0 && raceEndedAt < 0.0) {
        raceEndedAt = Engine::Time::Elapsed();
    }
}

RaceResult RaceScene::ResultOf(const GameStats& stats, int botScore, double raceSeconds) {
    RaceResult result;
    const LevelManager* level = LevelManager::ins();
    result.level = level ? level->currentLevel.GetIdNumber() : 0;
    result.end = stats.endGameType;
    result.score = stats.score;
    result.stars = stats.star;
    result.botScore = botScore;
    result.seconds = std::max(raceSeconds, 0.0);
    return result;
}
