#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/localization/localization.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "framework/scenes/scene_loader.h"
#include "gameplay/screens/avatar_badge.h"
#include "gameplay/screens/race_screens_link.h"
#include "gameplay/screens/score_upload.h"
#include "gameplay/screens/screens_fixture.h"
#include "gameplay/screens/skill_button.h"
#include "gameplay/screens/ui_boosters.h"
#include "gameplay/screens/ui_end_game.h"
#include "gameplay/screens/ui_game.h"
#include "gameplay/screens/ui_start_game.h"
#include "gameplay/session/race_pause.h"
#include "gameplay/timer/game_timer.h"
#include "progress/settings/settings_manager.h"

namespace {

class ScreensFlowTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Utilities::SceneLoader::targetScene.clear();
        // The loading scene only counts how often a scene change was asked for.
        Engine::SceneManager::RegisterScene("Loading", [this](Engine::Scene&) { ++sceneLoads; });
    }
    void TearDown() override {
        ScoreUpload::uploader = {};
        ScreensFixture::TearDown();
    }

    // Shows the end screen for these stats and runs until its buttons are revealed, sampling the
    // score text each frame.
    UIEndGame* RunEndScreen(const GameStats& stats) {
        adapter.ShowEndGame(stats);
        UIEndGame* end = nullptr;
        for (int i = 0; i < 1000 && !(end && end->prepared); ++i) {
            Frame();
            end = Screen<UIEndGame>("UIEndGame");
            if (end) {
                const std::string shown = TextOf(end->Owner(), "scoreText");
                if (scoreShown.empty() || scoreShown.back() != shown) {
                    scoreShown.push_back(shown);
                }
            }
        }
        return end && end->prepared ? end : nullptr;
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& p : sounds.played) {
            names.push_back(p.name);
        }
        return names;
    }

    int sceneLoads = 0;
    std::vector<std::string> scoreShown;
};

TEST_F(ScreensFlowTest, MatchmakingFindsTheBotThenLoadsTheLevel) {
    Player::ins().StreakWinCount = 0;
    Player::ins().Score = 0;
    adapter.ShowStartGame(LevelRequest::Replay(1, RestartType::Lose));
    Wait(1.0);
    UIStartGame* start = Screen<UIStartGame>("UIStartGame");
    ASSERT_NE(start, nullptr);
    Engine::Object& panel = start->Owner();
    EXPECT_TRUE(Shown(panel, "botSearch"));
    EXPECT_FALSE(Shown(panel, "botFound"));
    EXPECT_FALSE(level->bot.user_name.empty());
    EXPECT_EQ(TextOf(panel, "botNameText"), level->bot.user_name);
    // A new player meets a new bot: both lines say so.
    EXPECT_EQ(TextOf(panel, "playerStreakCountText"), "New player");
    EXPECT_EQ(TextOf(panel, "botStreakCountText"), "New player");
    EXPECT_EQ(TextOf(panel, "playerStreakTitleText"), "Newbie");
    EXPECT_TRUE(sounds.Named("LevelUnlock01").empty());

    Wait(1.1);  // two seconds after Prepare
    EXPECT_FALSE(Shown(panel, "botSearch"));
    EXPECT_TRUE(Shown(panel, "botFound"));
    EXPECT_EQ(sounds.Named("LevelUnlock01").size(), 1u);
    EXPECT_EQ(level->currentLevel.Id, "");

    Wait(3.6);  // found for 3 s, hidden, then half a second before the level loads
    EXPECT_EQ(Panel("UIStartGame"), nullptr);
    EXPECT_EQ(level->currentLevel.Id, levels->levelList.at(0).Id);
    // the level manager plays the request the screen was given
    EXPECT_EQ(level->playing, LevelRequest::Replay(1, RestartType::Lose));
    EXPECT_TRUE(level->restarted);
    EXPECT_EQ(level->restartType, RestartType::Lose);
}

// The session flow's first game, through the scene's link: matchmaking, the level, then the race
// screen the race writes to.
TEST_F(ScreensFlowTest, FirstGameGoesFromMatchmakingToTheRaceScreen) {
    RaceLinks::panels = nullptr;
    Engine::Object& screens = Engine::Object::Create("Screens");
    const RaceScreensLink& link = screens.AddComponent<RaceScreensLink>();
    EXPECT_EQ(RaceLinks::panels, &link.panels);
    EXPECT_EQ(RaceLinks::sounds, &sounds) << "the sounds already served stay";
    game->Owner().SetActive(true);
    Wait(1.0);
    ASSERT_NE(Panel("UIStartGame"), nullptr);
    UIGame* race = nullptr;
    for (int i = 0; i < 2000 && !race; ++i) {
        Frame();
        race = Screen<UIGame>("UIGame");
    }
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(Panel("UIStartGame"), nullptr);
    EXPECT_EQ(RaceLinks::screen, static_cast<IRaceScreen*>(race));
    ASSERT_NE(GameTimer::ins(), nullptr);
    EXPECT_EQ(TextOf(race->Owner(), "gameTimerText"),
              GameTimer::FormatSeconds(GameTimer::ins()->gameDurationSeconds))
        << "the clock shows the whole time as the race screen appears";
    Wait(1.5);
    EXPECT_FALSE(TextOf(race->Owner(), "gameTimerText").empty());
    EXPECT_EQ(TextOf(race->Owner(), "playerStarText"), "0/" + std::to_string(level->maxStar));
    Engine::Destroy(&screens, 0.0f);
    Frame();
    EXPECT_EQ(RaceLinks::panels, nullptr);
    EXPECT_EQ(RaceLinks::sounds, &sounds);
}

TEST_F(ScreensFlowTest, MatchmakingShowsAStreakAfterALoss) {
    // The session flow leaves a streak of 1 after a loss from 5.
    Player::ins().StreakWinCount = 1;
    Player::ins().Score = 400;
    adapter.ShowStartGame(LevelRequest::Fresh(3));
    Wait(1.0);
    UIStartGame* start = Screen<UIStartGame>("UIStartGame");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(TextOf(start->Owner(), "playerStreakCountText"), "1 win in a row");
    EXPECT_EQ(TextOf(start->Owner(), "playerScoreText"), "400");
    // u × 1 + 400 + o with u in [20, 30] and o in [-200, 200).
    const int botScore = std::stoi(TextOf(start->Owner(), "botScoreText"));
    EXPECT_GE(botScore, 220);
    EXPECT_LE(botScore, 430);
}

TEST_F(ScreensFlowTest, RaceScreenShowsScoresStarsClockAndBoosters) {
    UseLevel(1);
    Player::ins().SetLevel(2);
    SettingsManager::ins()->hintToken = 1;
    SettingsManager::ins()->swapToken = 0;
    Player::ins().Tokens.hindsightToken = 0;
    Player::ins().Tokens.newWordToken = 2;
    adapter.ShowGame();
    Wait(1.0);
    UIGame* game = Screen<UIGame>("UIGame");
    ASSERT_NE(game, nullptr);
    Engine::Object& panel = game->Owner();
    EXPECT_EQ(RaceLinks::screen, static_cast<IRaceScreen*>(game));
    // the level being played, even when the profile is past it (a replay of level 1 at level 2)
    EXPECT_EQ(TextOf(panel, "whichLevelText"), "LEVEL 1");

    // a profile without a country shows the device's region as its flag
    Player::ins().Country.reset();
    EXPECT_EQ(AvatarBadge::PlayerCountry(), Engine::Localization::DeviceRegionCode());
    Player::ins().Country = "de";
    AvatarBadge::ShowFlag(ScreenParts::FindNamed(panel, "playerCountryImage"), AvatarBadge::PlayerCountry());
    EXPECT_EQ(TextOf(*ScreenParts::FindNamed(panel, "playerCountryImage"), "Label"), "DE");

    // per-game counts for clue and swap, the profile's for hindsight and new word
    EXPECT_TRUE(game->hintSkillButton->bgActive);
    EXPECT_TRUE(Shown(panel, "hintSkillButton"));
    EXPECT_EQ(game->hintSkillButton->infoText->PlainText(), "1");
    EXPECT_FALSE(game->swapSkillButton->bgActive);
    EXPECT_TRUE(game->swapSkillButton->infoGO->ActiveSelf());
    EXPECT_FALSE(Shown(panel, "hindsightSkillButton"));
    EXPECT_TRUE(Shown(panel, "newWordSkillButton"));
    EXPECT_EQ(game->newWordSkillButton->infoText->PlainText(), "2");

    // the race writes through its screen link
    RaceLinks::screen->UpdatePlayerScoreUI(35);
    RaceLinks::screen->UpdateBotScoreUI(20);
    RaceLinks::screen->SetPlayerStarSlider(12, 12);
    RaceLinks::screen->SetBotStarSlider(0, 12);
    RaceLinks::screen->SetGameTimerText("42");
    EXPECT_EQ(TextOf(panel, "playerScoreText"), "35");
    EXPECT_EQ(TextOf(panel, "botScoreText"), "20");
    EXPECT_EQ(TextOf(panel, "playerStarText"), "Full");
    EXPECT_TRUE(Shown(panel, "playerStarSliderFill"));
    EXPECT_EQ(TextOf(panel, "botStarText"), "0/12");
    EXPECT_FALSE(Shown(panel, "botStarSliderFill"));
    EXPECT_EQ(TextOf(panel, "gameTimerText"), "42");
    EXPECT_EQ(game->playerScoreAnimator->CurrentState(), "Blink");
    Wait(1.1);
    EXPECT_FLOAT_EQ(game->playerStarSlider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(game->botStarSlider->Value(), 0.0f);

    // the clue hides the whole screen
    RaceLinks::screen->SetVisible(false);
    EXPECT_EQ(Panel("UIGame"), nullptr);
    RaceLinks::screen->SetVisible(true);
    EXPECT_NE(Panel("UIGame"), nullptr);
}

TEST_F(ScreensFlowTest, LeavingTheRaceChangesNothingInTheProfile) {
    UseLevel(1);
    Player::ins().StreakWinCount = 3;
    ASSERT_TRUE(Player::Save(false, false).ok);
    const std::string saved = Engine::StoredSettings::Default().GetString(Player::kSaveKey, "");
    // What the profile holds, apart from its save stamp.
    auto profile = [] {
        nlohmann::json json = nlohmann::json::parse(Player::GetString());
        json.erase("LastUpdate");
        return json;
    };
    const nlohmann::json before = profile();
    adapter.ShowGame();
    Wait(1.0);
    ASSERT_TRUE(Tap("ExitButton"));
    Wait(1.0);
    ASSERT_NE(Panel("UIExitGame"), nullptr);
    // The race stands still behind the question: game time stops, its own animations do not.
    EXPECT_TRUE(RacePause::Paused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    const double frozenAt = Engine::Time::Elapsed();
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_EQ(Engine::Time::Elapsed(), frozenAt);
    // "Stay" closes the question and keeps the race.
    ASSERT_TRUE(Tap("StayButton"));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Wait(1.0);
    EXPECT_GT(Engine::Time::Elapsed(), frozenAt);
    EXPECT_EQ(Panel("UIExitGame"), nullptr);
    EXPECT_NE(Panel("UIGame"), nullptr);
    EXPECT_EQ(sceneLoads, 0);

    ASSERT_TRUE(Tap("ExitButton"));
    Wait(1.0);
    ASSERT_TRUE(Tap("LeaveButton"));
    Tap("LeaveButton");  // a second tap during the change asks nothing more
    Wait(0.5);
    EXPECT_EQ(Utilities::SceneLoader::targetScene, "Menu");
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_EQ(profile(), before);
    EXPECT_EQ(Engine::StoredSettings::Default().GetString(Player::kSaveKey, ""), saved);
}

TEST_F(ScreensFlowTest, WinCountsUpThenNextLevelOpensBoostersAndMatchmaking) {
    bot->PrepareBot();
    UseLevel(3);
    Player::ins().SetLevel(4);  // advanced by the win
    Player::ins().Settings.MusicValue = 0.3f;
    int uploads = 0;
    ScoreUpload::uploader = [&](int score, int, int) { uploads += score == 3 ? 1 : 100; };

    UIEndGame* end = RunEndScreen({EndGameType::PlayerWins, 12.0f, 2, 3, 0, LevelRequest::Fresh(3)});
    ASSERT_NE(end, nullptr);
    Engine::Object& panel = end->Owner();
    EXPECT_EQ(Played(), (std::vector<std::string>{"LevelCompleted06", "ColorBomb", "NewRecord02"}));
    // counted one by one; 0 coins written at once
    EXPECT_EQ(scoreShown, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(TextOf(panel, "starText"), "2");
    EXPECT_EQ(TextOf(panel, "coinText"), "0");
    EXPECT_EQ(TextOf(panel, "playerLevel"), "4");
    EXPECT_EQ(TextOf(panel, "botLevel"), "3");
    EXPECT_EQ(TextOf(panel, "botNameText"), level->bot.user_name);
    EXPECT_TRUE(Shown(panel, "playerWin"));
    EXPECT_TRUE(Shown(panel, "botLost"));
    EXPECT_FALSE(Shown(panel, "playerLost"));
    EXPECT_FALSE(Shown(panel, "botWin"));
    EXPECT_TRUE(Shown(panel, "winVFX"));
    EXPECT_TRUE(Shown(panel, "homeButton"));
    EXPECT_TRUE(Shown(panel, "nextLevelButton"));
    EXPECT_TRUE(Shown(panel, "restartLevelButton")) << "a won level can be played again";
    EXPECT_FLOAT_EQ(sounds.musicVolume, 0.3f);
    EXPECT_EQ(uploads, 1);
    EXPECT_FLOAT_EQ(ScreenParts::FindNamed(panel, "scoreText")->localScale.x, 1.0f);

    ASSERT_TRUE(Tap("nextLevelButton"));
    Wait(1.0);
    UIBoosters* boosters = Screen<UIBoosters>("UIBoosters");
    ASSERT_NE(boosters, nullptr);
    EXPECT_EQ(end->nextParameters, LevelRequest::Fresh(4));
    EXPECT_EQ(TextOf(boosters->Owner(), "currentLevelText"), "LEVEL 4");
    ASSERT_TRUE(Tap("playButton"));
    Wait(1.5);
    ASSERT_NE(Panel("UIStartGame"), nullptr);
    Wait(5.0);  // matchmaking, then the level manager loads the request
    EXPECT_EQ(level->playing, LevelRequest::Fresh(4));
    EXPECT_EQ(level->currentLevel.Id, levels->levelList.at(3).Id);
    EXPECT_FALSE(level->restarted);
}

TEST_F(ScreensFlowTest, LossAfterReplayingAWinOffersReplayAndNext) {
    bot->PrepareBot();
    UseLevel(3);
    Player::ins().SetLevel(4);
    UIEndGame* end =
        RunEndScreen({EndGameType::BotWins, 0.0f, 0, 0, 0, LevelRequest::Replay(3, RestartType::Win)});
    ASSERT_NE(end, nullptr);
    Engine::Object& panel = end->Owner();
    EXPECT_EQ(Played(), (std::vector<std::string>{"ColorBomb", "LevelLose04"}));
    EXPECT_EQ(scoreShown, (std::vector<std::string>{"0"}));
    // the badges name the level played (3), not the profile's
    EXPECT_EQ(TextOf(panel, "playerLevel"), "3");
    EXPECT_EQ(TextOf(panel, "botLevel"), "4");
    EXPECT_TRUE(Shown(panel, "playerLost"));
    EXPECT_TRUE(Shown(panel, "botWin"));
    EXPECT_FALSE(Shown(panel, "winVFX"));
    EXPECT_TRUE(Shown(panel, "homeButton"));
    EXPECT_TRUE(Shown(panel, "restartLevelButton"));
    EXPECT_TRUE(Shown(panel, "nextLevelButton"));

    ASSERT_TRUE(Tap("restartLevelButton"));
    Wait(1.0);
    ASSERT_NE(Screen<UIBoosters>("UIBoosters"), nullptr);
    // The level just lost is the won level 3 (the profile stayed at 4): it is replayed, still as a win.
    EXPECT_EQ(end->nextParameters, LevelRequest::Replay(3, RestartType::Win));
    ASSERT_TRUE(Tap("playButton"));
    Wait(1.5);
    ASSERT_NE(Panel("UIStartGame"), nullptr);
    Wait(5.0);
    EXPECT_EQ(level->playing, LevelRequest::Replay(3, RestartType::Win));
    EXPECT_TRUE(level->restarted);
    EXPECT_EQ(level->restartType, RestartType::Win);
}

// The drawn rectangle of the named control (x, y, width, height), if it is drawn.
std::optional<glm::vec4> DrawnRect(const std::string& name) {
    Engine::UI::UISystem::UpdateLayout();
    for (const auto& item : Engine::UI::UISystem::Collect()) {
        if (item.graphic->Owner().name == name) {
            return glm::vec4(item.rect.x, item.rect.y, item.rect.width, item.rect.height);
        }
    }
    return std::nullopt;
}

// The end screen after `type`: its banner drawn, `buttons` buttons in a row centred on the card.
void ExpectEndLayout(UIEndGame* end, const char* banner, int buttons) {
    ASSERT_NE(end, nullptr);
    const std::optional<glm::vec4> card = DrawnRect("Card");
    ASSERT_TRUE(card.has_value());
    EXPECT_TRUE(DrawnRect(banner).has_value());
    float left = 1e9f;
    float right = -1e9f;
    int shown = 0;
    for (const char* name : {"homeButton", "restartLevelButton", "nextLevelButton"}) {
        if (const std::optional<glm::vec4> button = DrawnRect(name)) {
            left = std::min(left, button->x);
            right = std::max(right, button->x + button->z);
            ++shown;
        }
    }
    EXPECT_EQ(shown, buttons);
    EXPECT_NEAR((left + right) / 2.0f, card->x + card->z / 2.0f, 1.5f);
}

TEST_F(ScreensFlowTest, ALossHasItsOwnBannerAndItsTwoButtonsCentred) {
    bot->PrepareBot();
    Player::ins().SetLevel(4);
    UIEndGame* end = RunEndScreen({EndGameType::TimeIsUp, 0.0f, 0, 0, 0, LevelRequest::Fresh(4)});
    ExpectEndLayout(end, "playerLost", 2);
    // the banners differ in colour, not only in words
    auto* win = ScreenParts::FindNamed(end->Owner(), "playerWin")->GetComponent<Engine::UI::Image>();
    auto* loss = ScreenParts::FindNamed(end->Owner(), "playerLost")->GetComponent<Engine::UI::Image>();
    ASSERT_TRUE(win && loss);
    EXPECT_NE(win->color, loss->color);
}

TEST_F(ScreensFlowTest, AWinsThreeButtonsAreCentredToo) {
    bot->PrepareBot();
    Player::ins().SetLevel(4);
    ExpectEndLayout(RunEndScreen({EndGameType::PlayerWins, 0.0f, 0, 0, 0, LevelRequest::Fresh(4)}),
                    "playerWin", 3);
}

TEST_F(ScreensFlowTest, HomeButtonLoadsTheMenuOnceAfterItsWait) {
    bot->PrepareBot();
    UIEndGame* end = RunEndScreen({EndGameType::TimeIsUp, 0.0f, 0, 5, 0, LevelRequest::Fresh(1)});
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(Played(), (std::vector<std::string>{"LevelLose04"}));
    ASSERT_TRUE(Tap("homeButton"));
    EXPECT_FALSE(end->homeButton->IsInteractable());
    Tap("homeButton");
    EXPECT_EQ(sceneLoads, 0);
    Wait(0.45);
    EXPECT_EQ(sceneLoads, 0) << "not before the half-second wait";
    Wait(1.0);  // the wait, then the fade to the loading scene
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_EQ(Utilities::SceneLoader::targetScene, "Menu");
}

TEST_F(ScreensFlowTest, BoosterSelectionArmsOneOfEach) {
    Player::ins().Tokens.hintToken = 2;
    Player::ins().Tokens.radarToken = 1;
    Player::ins().Tokens.swapToken = 1;  // given on reaching level 3
    adapter.ShowEndGame({EndGameType::BotWins, 0.0f, 0, 0, 0, LevelRequest::Fresh(2)});
    ui->ShowPanel("UIBoosters", 0, nullptr, 0.0f, true, [](Engine::Object* panel) {
        panel->GetComponent<UIBoosters>()->Prepare(0.0f, LevelRequest::Fresh(3), true);
    });
    Wait(1.0);
    UIBoosters* boosters = Screen<UIBoosters>("UIBoosters");
    ASSERT_NE(boosters, nullptr);
    // level 3 arms the free swap, which stays armed
    EXPECT_TRUE(boosters->swapSelected);
    boosters->SelectSwap();
    EXPECT_TRUE(boosters->swapSelected);
    ASSERT_TRUE(Tap("hintSkillButton"));
    EXPECT_EQ(boosters->hintToken, 1);
    EXPECT_EQ(boosters->hintSkillButton->infoText->PlainText(), "1");
    ASSERT_TRUE(Tap("hintSkillButton"));
    EXPECT_EQ(boosters->hintToken, 2);
    EXPECT_FALSE(boosters->hintSelected);
    ASSERT_TRUE(Tap("radarSkillButton"));
    ASSERT_TRUE(Tap("playButton"));
    const SettingsManager* settings = SettingsManager::ins();
    EXPECT_EQ(settings->hintToken, 0);
    EXPECT_EQ(settings->swapToken, 1);
    EXPECT_EQ(settings->radarToken, 1);
    // the profile keeps its tokens: the race spends them
    EXPECT_EQ(Player::ins().Tokens.hintToken, 2);
    EXPECT_EQ(Player::ins().Tokens.radarToken, 1);
}

}  // namespace
