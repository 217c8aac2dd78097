/*
 * Plays a race's result as a timed sequence and then offers home, replay or next level. Prepare
 * starts PrepareRoutine, which hides the buttons and result labels, fills in both players, shows
 * who won, counts up the rewards and reveals the buttons that EndGameRules allows. Replay and next
 * level both go through OpenBoosters with the request for the coming race, while home loads the
 * menu scene after a short wait. The routines hold the screen or text by Ref, since either can be
 * destroyed between steps.
 */
#include "gameplay/screens/ui_end_game.h"

#include "engine/core/tweens.h"
#include "engine/localization/text_case.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/scenes/scene_loader.h"
#include "framework/tasks/coroutiner.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/avatar_badge.h"
#include "gameplay/screens/score_upload.h"
#include "gameplay/screens/screen_parts.h"
#include "gameplay/screens/ui_boosters.h"
#include "gameplay/session/race_links.h"
#include "gameplay/session/race_names.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"

namespace {

constexpr const char* kPanel = RaceNames::Panels::EndGame;

// A part that can't be found is logged by Find and gives an empty Ref, which the code below tests
// before use.
Engine::Ref<Engine::UI::Text> TextPart(Engine::Object& root, const char* name) {
    return Engine::Ref<Engine::UI::Text>(ScreenParts::Find<Engine::UI::Text>(root, kPanel, name));
}

Engine::Ref<Engine::Object> ObjectPart(Engine::Object& root, const char* name) {
    return Engine::Ref<Engine::Object>(ScreenParts::FindObject(root, kPanel, name));
}

Engine::Ref<Engine::UI::Button> ButtonPart(Engine::Object& root, const char* name) {
    return Engine::Ref<Engine::UI::Button>(ScreenParts::Find<Engine::UI::Button>(root, kPanel, name));
}

void ShowObject(const Engine::Ref<Engine::Object>& object, bool shown) {
    ScreenParts::SetActive(object.Get(), shown);
}

void ShowButton(const Engine::Ref<Engine::UI::Button>& button, bool shown) {
    if (button) {
        button->Owner().SetActive(shown);
    }
}

}  // namespace

void UIEndGame::Awake() {
    UIElement::Awake();
    BindParts();
}

// Panels are prepared as soon as they load, which can be before their first activation.
void UIEndGame::BindParts() {
    if (partsBound) {
        return;
    }
    // The flag guards the listeners as well as the lookups: Awake and Prepare both come here, and
    // a second pass would make one press act twice.
    partsBound = true;
    Engine::Object& root = Owner();
    scoreText = TextPart(root, "scoreText");
    starText = TextPart(root, "starText");
    coinText = TextPart(root, "coinText");
    playerWin = ObjectPart(root, "playerWin");
    playerLost = ObjectPart(root, "playerLost");
    botWin = ObjectPart(root, "botWin");
    botLost = ObjectPart(root, "botLost");
    playerLevel = TextPart(root, "playerLevel");
    botLevel = TextPart(root, "botLevel");
    botNameText = TextPart(root, "botNameText");
    playerProfilePic = ObjectPart(root, "playerProfilePic");
    botProfilePic = ObjectPart(root, "botProfilePic");
    playerCountryImage = ObjectPart(root, "playerCountryImage");
    botCountryImage = ObjectPart(root, "botCountryImage");
    homeButton = ButtonPart(root, "homeButton");
    restartLevelButton = ButtonPart(root, "restartLevelButton");
    nextLevelButton = ButtonPart(root, "nextLevelButton");
    winVFX = ObjectPart(root, "winVFX");
    if (homeButton) {
        homeButton->onClick.AddListener([this] { HomeButtonClick(); });
    }
    if (restartLevelButton) {
        restartLevelButton->onClick.AddListener([this] { RestartLevelButtonClick(); });
    }
    if (nextLevelButton) {
        nextLevelButton->onClick.AddListener([this] { NextLevelButtonClick(); });
    }
}

void UIEndGame::Prepare(const GameStats& stats) {
    BindParts();
    Utilities::Coroutiner::Start(PrepareRoutine(Engine::Ref<UIEndGame>(this), stats));
}

// Takes the stats by value: the routine outlives the call to Prepare, so a reference to the
// caller's object could dangle after the first wait.
Engine::Routine UIEndGame::PrepareRoutine(Engine::Ref<UIEndGame> screen, GameStats stats) {
    if (!screen) {
        co_return;
    }
    // Lowered here and raised once the buttons are revealed, so a screen prepared again doesn't
    // still count as ready from the last result.
    screen->prepared = false;
    screen->gameStats = stats;
    ShowButton(screen->homeButton, false);
    ShowButton(screen->restartLevelButton, false);
    ShowButton(screen->nextLevelButton, false);
    // Labels left from an earlier result stay hidden until the winner is shown after the first
    // wait.
    for (const auto* label : {&screen->playerWin, &screen->playerLost, &screen->botWin, &screen->botLost}) {
        ShowObject(*label, false);
    }

    const Player& player = Player::ins();
    AvatarBadge::Show(screen->playerProfilePic.Get(), player.Name, AvatarBadge::Initial(player.Name));
    AvatarBadge::ShowFlag(screen->playerCountryImage.Get(), AvatarBadge::PlayerCountry());
    if (const LevelManager* level = LevelManager::ins()) {
        const Bot& bot = level->bot;
        if (screen->botNameText) {
            screen->botNameText->SetText(bot.user_name);
        }
        AvatarBadge::Show(screen->botProfilePic.Get(), bot.user_name, AvatarBadge::Initial(bot.user_name));
        AvatarBadge::Show(screen->botCountryImage.Get(), bot.country,
                          Engine::TextCase::ToUpperInvariant(bot.country));
    }
    screen->playedAs = stats.played.restartType;

    // Any other outcome, time running out included, is treated as not won by the player.
    const bool won = stats.endGameType == EndGameType::PlayerWins;
    if (won) {
        RaceLinks::PlaySound(RaceNames::Sounds::LevelCompleted);
    }
    co_await Engine::WaitForSeconds(0.75f);
    if (!screen) {
        co_return;
    }
    const EndGameRules::Badges badges =
        EndGameRules::BadgeLevels(stats.endGameType, stats.played.levelNumber);
    if (screen->playerLevel) {
        screen->playerLevel->SetText(std::to_string(badges.player));
    }
    if (screen->botLevel) {
        screen->botLevel->SetText(std::to_string(badges.bot));
    }
    ShowObject(screen->playerWin, won);
    // The two sides are judged separately. On BotWins, playerLost and botWin show; on TimeIsUp
    // nobody has won, so playerLost and botLost show together.
    ShowObject(screen->playerLost, !won);
    ShowObject(screen->botWin, stats.endGameType == EndGameType::BotWins);
    ShowObject(screen->botLost, stats.endGameType != EndGameType::BotWins);

    co_await Engine::WaitForSeconds(0.5f);
    if (stats.endGameType != EndGameType::TimeIsUp) {
        RaceLinks::PlaySound(RaceNames::Sounds::ColorBomb);
    }
    co_await Engine::WaitForSeconds(1.0f);
    if (!screen) {
        co_return;
    }
    // The waits of 0.75, 0.5 and 1 second add up, so the effect and the result sound come about
    // 2.25 seconds after the start.
    ShowObject(screen->winVFX, won);
    RaceLinks::PlaySound(won ? RaceNames::Sounds::NewRecord : RaceNames::Sounds::LevelLose);

    // The panel can be released while it counts (a scene change): stop with it.
    co_await CountUp(screen->scoreText, stats.score);
    if (!screen) {
        co_return;
    }
    // The counters run one after another, each awaited to its end: a score of 50 takes at least 50
    // × 0.02 = 1 second before the stars begin.
    co_await CountUp(screen->starText, stats.star);
    if (!screen) {
        co_return;
    }
    co_await CountUp(screen->coinText, stats.coins);

    co_await Engine::WaitForSeconds(0.5f);
    if (!screen) {
        co_return;
    }
    // The choice depends on the outcome and on how the race was started. Until this point the
    // buttons are hidden, so none of them can be pressed while the rewards are still counting.
    const EndGameRules::Buttons buttons = EndGameRules::RevealedButtons(stats.endGameType, stats.played);
    ShowButton(screen->homeButton, buttons.home);
    ShowButton(screen->restartLevelButton, buttons.replay);
    ShowButton(screen->nextLevelButton, buttons.next);
    screen->prepared = true;

    if (RaceLinks::sounds) {
        // The music moves over one second to the volume held in the player's settings.
        RaceLinks::sounds->FadeMusic(player.Settings.MusicValue, 1.0f);
    }

    const SettingsManager* settings = SettingsManager::ins();
    // A missing settings manager counts as not being in test mode, so an installed uploader is
    // still called then.
    const bool testMode = settings && settings->settings.testMode;
    if (ScoreUpload::uploader && !testMode) {
        ScoreUpload::uploader(stats.score, Player::GetLevel(), player.StreakWinCount);
    }
}

// Writes each value and then waits one step, so 3 shows "1", "2" and "3" across three waits. The
// text is tested again on every step because it can go away in between.
Engine::Routine UIEndGame::CountUp(Engine::Ref<Engine::UI::Text> text, int value) {
    if (!text) {
        co_return;
    }
    if (value < 1) {
        text->SetText("0");
        co_return;
    }
    for (int i = 1; i <= value; ++i) {
        if (!text) {
            co_return;
        }
        text->SetText(std::to_string(i));
        Engine::Object* target = &text->Owner();
        Engine::Tween::Shake([target] { return target->localScale; },
                             [target](glm::vec3 s) { target->localScale = s; }, 0.02f, 0.2f, 2, 90.0f, true)
            .SetTarget(target->LifeToken(), target);
        co_await Engine::WaitForSeconds(kCountStepSeconds);
    }
    if (text) {
        // The shakes alter the scale, so it is put back to exactly 1 at the end. A counter text
        // should therefore have a resting scale of 1 in its template.
        text->Owner().localScale = glm::vec3(1.0f);
    }
}

void UIEndGame::HomeButtonClick() {
    // The half-second wait keeps a second press from loading the menu twice.
    if (homePending) {
        return;
    }
    homePending = true;
    StartCoroutine(HomeRoutine(Engine::Ref<UIEndGame>(this)));
}

Engine::Routine UIEndGame::HomeRoutine(Engine::Ref<UIEndGame> screen) {
    if (screen->homeButton) {
        screen->homeButton->SetInteractable(false);
    }
    co_await Engine::WaitForSeconds(kHomeWaitSeconds);
    if (!screen) {
        co_return;
    }
    // Restored before the scene load is requested, together with homePending, so the button
    // doesn't stay blocked on a screen that is still there.
    if (screen->homeButton) {
        screen->homeButton->SetInteractable(true);
    }
    screen->homePending = false;
    const SettingsManager* settings = SettingsManager::ins();
    Utilities::SceneLoader::Load(settings ? settings->gameSettings.sceneMenu : GameSettings().sceneMenu);
}

void UIEndGame::RestartLevelButtonClick() {
    // Uses the stats stored by PrepareRoutine, which sets them before this button can be revealed.
    OpenBoosters(EndGameRules::ReplayParameters(gameStats.endGameType, gameStats.played));
}

void UIEndGame::NextLevelButtonClick() {
    // Built from the profile's level at the moment of the press, not from the level in gameStats.
    OpenBoosters(EndGameRules::NextLevelParameters(Player::GetLevel()));
}

void UIEndGame::OpenBoosters(const GameParameters& parameters) {
    nextParameters = parameters;
    auto* manager = Utilities::UI::UIManager::ins();
    if (!manager) {
        Engine::Logger::Error("UIEndGame: no UI manager to open \"UIBoosters\"");
        return;
    }
    // The panel may arrive after this screen is gone, so the callback holds a Ref and its own copy
    // of the parameters. The booster panel is prepared even then; only the note in uiBoosters is
    // skipped.
    Engine::Ref<UIEndGame> self(this);
    manager->ShowPanel(RaceNames::Panels::Boosters, 0, nullptr, 0.0f, false,
                       [self, parameters](Engine::Object* panel) {
                           if (!panel) {
                               return;
                           }
                           if (self) {
                               self->uiBoosters = panel;
                           }
                           if (auto* boosters = panel->GetComponent<UIBoosters>()) {
                               // Passing true makes the booster panel keep the request, so its
                               // Play button starts this race instead of loading the game scene.
                               boosters->Prepare(0.0f, parameters, true);
                           }
                       });
}
