/*
 * Checks a level from its rules to a running race: the number of extra cubes, the places and scale
 * of the word preview, then loading, previewing, racing and ending through the level manager. The
 * pure functions are called directly, while the later tests advance the fixture's clock and read
 * the state left on the manager, the canvas and the recording screen and panels. Each word is
 * previewed for 4 seconds and the race follows roughly 3 seconds after the last one, so the times
 * passed to Run depend on the word count.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "gameplay/level/extra_letters.h"
#include "gameplay/level/word_preview_fitter.h"
#include "gameplay/session/race_fixture.h"

TEST(ExtraLettersTest, CountByLevelId) {
    // Neighbours such as 20 and 21 or 108 and 109 pin where the count changes. It does not simply
    // grow with the level: 108 gives 40 and 109 gives 25.
    const std::pair<int, int> cases[] = {
        {0, 0},    {1, 0},    {2, 15},   {20, 15},  {21, 14},  {45, 30},   {46, 17},   {108, 40},
        {109, 25}, {140, 32}, {180, 40}, {200, 45}, {201, 45}, {330, 45},  {331, 40},  {524, 40},
        {525, 45}, {724, 45}, {725, 50}, {927, 50}, {928, 55}, {1128, 55}, {1129, 60}, {5000, 60},
    };
    for (const auto& [id, count] : cases) {
        EXPECT_EQ(ExtraLetterCount(id), count) << "level " << id;
    }
}

TEST(ExtraLettersTest, PreviewPlacesAreCentredOneThirdApart) {
    // The step is 1.3 and the row is centred on 0: the first of five sits at -2 x 1.3 = -2.6, the
    // first of four at -1.5 x 1.3 = -1.95.
    const float five[] = {-2.6f, -1.3f, 0.0f, 1.3f, 2.6f};
    const float four[] = {-1.95f, -0.65f, 0.65f, 1.95f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(PreviewLetterX(5, i), five[i], 1e-5f) << i;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(PreviewLetterX(4, i), four[i], 1e-5f) << i;
    }
}

TEST(WordPreviewFitterTest, LongWordsShrinkAndNarrowScreensFit) {
    Engine::Runtime::Reset();
    WordPreviewFitter& fitter = Engine::Object::Create("Preview").AddComponent<WordPreviewFitter>();
    // Six letters still fit at full size; the seventh starts the shrinking.
    EXPECT_FLOAT_EQ(fitter.FitScale(6, 1920, 1080), 1.0f);
    EXPECT_FLOAT_EQ(fitter.FitScale(7, 1920, 1080), 0.9f);
    EXPECT_NEAR(fitter.FitScale(8, 1920, 1080), 0.8088f, 1e-4f);
    // a screen taller than the reference: the reference aspect over the screen's
    EXPECT_NEAR(fitter.FitScale(3, 1080, 1920), (1080.0f / 1920.0f) / (1920.0f / 1080.0f), 1e-5f);
    Engine::Runtime::Reset();
}

TEST(WordPreviewFitterTest, FitsToTheWindowTheInputKnowsWithTheScenesReference) {
    Engine::Runtime::Reset();
    Engine::Object& preview = Engine::Object::Create("Preview");
    WordPreviewFitter& fitter = preview.AddComponent<WordPreviewFitter>();
    fitter.Deserialize({{"referenceWidth", 720}, {"referenceHeight", 1280}, {"referenceSize", 0.8}});
    struct Case {
        int width, height;
        float scale;
    };
    for (const Case c : {Case{720, 1280, 0.8f}, Case{1280, 720, 0.8f},
                         Case{1080, 2340, 0.8f * (1280.0f / 720.0f) / (2340.0f / 1080.0f)}}) {
        Engine::Input::Main().SetWindowSize(c.width, c.height);
        // Each case starts from scale 1 and is read after 30 steps of 0.02, 0.6 seconds in all.
        // For 1080 by 2340 the expected scale is 0.8 x 1.778 / 2.167, about 0.656, while the wide
        // window keeps 0.8.
        preview.localScale = glm::vec3(1.0f);
        fitter.Fit(4);
        for (int i = 0; i < 30; ++i) {
            Engine::Runtime::Step(0.02f);
        }
        EXPECT_NEAR(preview.localScale.x, c.scale, 1e-4f) << c.width << "x" << c.height;
    }
    // a reference of no size would divide by zero: refused, the default kept
    fitter.Deserialize({{"referenceWidth", 0}});
    // The width returns to the built-in 1920, not to the 720 read earlier.
    EXPECT_FLOAT_EQ(fitter.referenceWidth, 1920.0f);
    Engine::Input::Main().SetWindowSize(720, 1280);  // the headless game's window, for later tests
    Engine::Runtime::Reset();
}

class LevelLoadTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        Frames(1);
    }
    // Loads a level and records the preview caption each frame until the race starts.
    std::vector<std::string> LoadAndWatchCaptions(int levelNumber, double seconds) {
        std::vector<std::string> captions;
        // LoadLevel counts from 0, level numbers from 1.
        level->LoadLevel(levelNumber - 1);
        const double until = Engine::Time::Elapsed() + seconds;
        while (Engine::Time::Elapsed() < until) {
            Frames(1);
            // A caption is stored when it differs from the last one, so a text shown over many
            // frames appears once.
            if (level->loadingWordTextVisible &&
                (captions.empty() || captions.back() != level->loadingWordText)) {
                captions.push_back(level->loadingWordText);
            }
        }
        return captions;
    }
};

TEST_F(LevelLoadTest, MaxStarAndScoreCountEveryLetterOfAllWords) {
    UseLevel(4);  // TREE + HOUSE: nine letters worth 1 and 1, the S 2 points and 3 stars
    EXPECT_EQ(level->totalWord, "TREEHOUSE");
    // Points are 8 x 1 + 2 = 10 and stars 8 x 1 + 3 = 11.
    EXPECT_EQ(level->maxScore, 10);
    EXPECT_EQ(level->maxStar, 11);
    // lower case finds the row; Q has none and counts 1 and 1
    Level row;
    row.Id = "9";
    row.Word1 = "ccQ";
    level->BeginRace(row, LevelRequest::Fresh(9));
    // C is worth 3 points and 2 stars: 3 + 3 + 1 = 7 and 2 + 2 + 1 = 5.
    EXPECT_EQ(level->maxScore, 7);
    EXPECT_EQ(level->maxStar, 5);
}

TEST_F(LevelLoadTest, PreviewCaptionsFollowTheWordCount) {
    const std::vector<std::string> one = LoadAndWatchCaptions(1, 5.0);
    EXPECT_EQ(one, std::vector<std::string>{"Your word"});
    EXPECT_EQ(analytics.events, std::vector<std::string>{"PlayerInfo CurrentLevel=1"});
    level->EndLevel();
    // Three previews take 12 seconds, so 13 covers them, as 5 covers the single preview above.
    const std::vector<std::string> three = LoadAndWatchCaptions(5, 13.0);
    EXPECT_EQ(three, (std::vector<std::string>{"Word 1", "Word 2", "Word 3"}));
}

TEST_F(LevelLoadTest, PreviewShowsTheWordCentredThenHidesIt) {
    // a screen of the fitter's reference shape: the preview keeps its places at full size
    level->wordPreview->GetComponent<WordPreviewFitter>()->Deserialize(
        {{"referenceWidth", 720}, {"referenceHeight", 1280}, {"referenceSize", 1}});
    Engine::Input::Main().SetWindowSize(720, 1280);
    level->LoadLevel(3);  // TREE then HOUSE
    Frames(3);
    ASSERT_EQ(level->spawnedLetters.size(), 4u);
    // Left to right on screen, which is world +x to -x for the camera looking down the pile.
    const float xs[] = {1.95f, 0.65f, -0.65f, -1.95f};
    for (std::size_t i = 0; i < 4; ++i) {
        Letter* cube = level->spawnedLetters[i].Get();
        ASSERT_NE(cube, nullptr);
        EXPECT_TRUE(cube->Owner().ActiveSelf());
        EXPECT_EQ(cube->Owner().Parent(), level->wordPreview.Get());
        EXPECT_NEAR(cube->Owner().Position().x, xs[i], 1e-4f);
        EXPECT_NEAR(cube->Owner().Position().y, 3.0f, 1e-4f);
        EXPECT_NEAR(cube->Owner().Position().z, -3.0f, 1e-4f);
        EXPECT_EQ(cube->assignedMaterial, level->letterDefaultMaterial);
    }
    EXPECT_EQ(level->spawnedLetters[0]->value, "T");
    // After 4 seconds the first preview is over. spawnedLetters now holds the five cubes of HOUSE,
    // while spawnedAllLetters has gathered 4 + 5 = 9 for the race.
    Run(4.0);
    // the second word is previewing; the first word's cubes wait hidden
    EXPECT_EQ(level->spawnedLetters.size(), 5u);
    EXPECT_EQ(level->spawnedAllLetters.size(), 9u);
    EXPECT_FALSE(level->spawnedAllLetters[0]->Owner().ActiveSelf());
    EXPECT_EQ(level->loadingTimerText, "3");
}

TEST_F(LevelLoadTest, RaceStartsByLevelId) {
    struct Case {
        int levelNumber;
        std::size_t cubes;
        bool bonus;
        bool prompt;  // the tutorial prompt runs
        int swapTokens;
        bool swapPointer;  // the hand points at the swap button 1.1 s into the race
        bool grabbing;     // on 0.6 s into the race
    };
    // level 1 CAT: no extras, no bonus, the hand's demonstration (grabbing stays off meanwhile);
    // level 2 DOG: 15 extras, bonus, the prompt without the hand; level 3 SUN: the swap pointer only
    // with a swap token, grabbing on either way; level 4 TREE HOUSE: 9 + 15
    const Case cases[] = {{1, 3, false, true, 0, false, false},
                          {2, 18, true, true, 0, false, true},
                          {3, 18, true, false, 0, false, true},
                          {3, 18, true, false, 1, true, true},
                          {4, 24, true, false, 1, false, true}};
    // Supplies the button object that the swap pointer attaches to and otherwise records like the
    // fixture's own screen.
    struct ScreenWithSwapButton : RecordingScreen {
        Engine::Object* SwapSkillButtonObject() override { return button; }
        Engine::Object* button = nullptr;
    } withButton;
    withButton.button = &Engine::Object::Create("swapSkillButton");
    RaceLinks::screen = &withButton;
    Engine::Object& hand = Engine::Object::Create("Hand");
    hand.SetActive(false);
    level->tutorialHandGO = &hand;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelNumber) + " with " + std::to_string(c.swapTokens) +
                     " swap tokens");
        Player::ins().Tokens.swapToken = c.swapTokens;
        // The cases share one fixture, so what the last race switched on or counted is put back
        // before it is checked again.
        grabber.active = false;
        panels.gameShown = 0;
        level->LoadLevel(c.levelNumber - 1);
        const double previews = 4.0 * levels->levelList[c.levelNumber - 1].GetWordCount();
        // Level 1 has run for 4 + 2.5 = 6.5 seconds here and the game panel must not be up yet;
        // 0.6 seconds later it must be. Checking both sides pins the start to that interval.
        Run(previews + 0.5 + 2.0);
        EXPECT_EQ(panels.gameShown, 0);
        EXPECT_EQ(level->spawnedAllLetters.size(), c.cubes);
        Run(0.6);
        EXPECT_EQ(panels.gameShown, 1);
        EXPECT_TRUE(timer->gameTimerRoutine.IsRunning());
        EXPECT_TRUE(bot->botRoutine.IsRunning());
        EXPECT_EQ(score->startBonusRoutine.IsRunning(), c.bonus);
        EXPECT_EQ(player->usingTutorialHint, c.prompt);
        EXPECT_EQ(player->tutorialHintRoutine.IsRunning(), c.prompt);
        EXPECT_EQ(grabber.active, c.grabbing);
        EXPECT_EQ(canvas->spawnedLetterItems.size(), level->GetCurrentWord().size());
        EXPECT_TRUE(canvas->IsShown());
        EXPECT_EQ(sounds.Named("Combo0208").size(), sounds.Named("GameStart").size());
        for (const Engine::Ref<Letter>& cube : level->spawnedAllLetters) {
            ASSERT_TRUE(cube);
            EXPECT_TRUE(cube->Owner().ActiveSelf());
            EXPECT_NE(cube->assignedMaterial, level->letterDefaultMaterial);
        }
        Run(1.0);
        EXPECT_EQ(hand.Parent() == withButton.button && hand.ActiveSelf(), c.swapPointer);
        // In the preview the cubes hang under the preview object; in the race they must have no
        // parent.
        for (const Engine::Ref<Letter>& cube : level->spawnedAllLetters) {
            EXPECT_EQ(cube->Owner().Parent(), nullptr);
        }
        std::vector<Engine::Object*> cubes;
        for (const Engine::Ref<Letter>& cube : level->spawnedAllLetters) {
            cubes.push_back(&cube->Owner());
        }
        level->EndLevel();
        // The emptied state is checked one frame after EndLevel. Word numbers start at 1, so 1 is
        // the reset value.
        Frames(1);
        EXPECT_TRUE(level->spawnedAllLetters.empty());
        EXPECT_EQ(level->totalWord, "");
        EXPECT_EQ(level->currentWordIndex, 1);
        EXPECT_FALSE(canvas->IsShown());
        EXPECT_FALSE(score->startBonusRoutine.IsRunning());
        EXPECT_FALSE(bot->botRoutine.IsRunning());
    }
    // withButton ends with this test, so the shared link has to point at the fixture's screen
    // again.
    RaceLinks::screen = &screen;
}

TEST_F(LevelLoadTest, ALevelOutsideTheTableIsRefusedWithAMessage) {
    std::vector<std::string> errors;
    Engine::Logger::SetSink([&errors](Engine::LogLevel severity, std::string_view line) {
        if (severity == Engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    // The table has 12 rows, so index 12 is the first past the end; the message counts from 1 and
    // says 13.
    level->LoadLevel(static_cast<int>(levels->levelList.size()));
    // Ten seconds is longer than a one-word level needs to reach its race, so one begun by mistake
    // would show.
    Run(10.0);
    // The sink refers to the local vector and must be removed before the test returns.
    Engine::Logger::SetSink({});
    EXPECT_TRUE(level->spawnedAllLetters.empty());
    EXPECT_EQ(panels.gameShown, 0);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("no level row 13"), std::string::npos) << errors.back();
}

TEST_F(LevelLoadTest, ClueFreezesTheClockAndGrabbingAndHidesTheBadge) {
    level->LoadLevel(0);
    Run(9.1);  // 2 seconds into the race
    ASSERT_TRUE(grabber.active);
    badge->SetActive(true);
    Race().OpenBonus(3);
    const std::size_t texts = screen.timerTexts.size();
    level->StartCoroutine(level->HintRoutine());
    // No frame has run since StartCoroutine, so the routine has to do its hiding straight away,
    // before its first wait.
    EXPECT_FALSE(grabber.active);
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_FALSE(canvas->IsShown());
    EXPECT_FALSE(screen.visible);
    EXPECT_EQ(level->loadingWordText, "Clue");
    EXPECT_FALSE(level->spawnedAllLetters[0]->visible);
    // The clue lasts about 3 seconds: at 2.9 the clock is still frozen, at 3.1 it runs and what
    // was hidden is back.
    Run(2.9);
    EXPECT_EQ(screen.timerTexts.size(), texts);
    Run(0.2);
    // the second that was pending when the clue opened counts at once
    EXPECT_EQ(screen.timerTexts.size(), texts + 1);
    EXPECT_TRUE(grabber.active);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_TRUE(canvas->IsShown());
    EXPECT_TRUE(screen.visible);
    EXPECT_TRUE(level->spawnedAllLetters[0]->visible);
    EXPECT_FALSE(level->loadingWordTextVisible);
}
