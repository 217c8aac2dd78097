/*
 * Runs the boosters in a small race built by code instead of the full scene. SetUp links recording
 * doubles for the grabber, the outlines and the race screen, so a test can ask afterwards what was
 * held, lit or refreshed. A test calls Race first, then usually SetTokens, adds cubes with
 * PileCube or Spell, starts a booster and lets time pass. Payment shows in two places, the count
 * for this game in the settings and the tokens in the profile. Carried cubes are placed by
 * entering the detector's box, so the positions used here matter.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/screens/skill_button.h"
#include "gameplay/session/race_fixture.h"
#include "gameplay/word/letter_template.h"
#include "progress/settings/settings_manager.h"

namespace {

// The finger as the boosters use it: a tutorial move holds the cube it is given.
struct HoldingGrabber : TestGrabber {
    // A null letter just empties the hand. A real one is made kinematic, so that physics doesn't
    // pull it away from the path the booster moves it along.
    void Grab(Letter* letter, bool manuel) override {
        selected = letter;
        if (letter) {
            letter->SetKinematic(true);
        }
        // Counts calls with manuel set, whatever the letter; tests that assign selected directly
        // don't add to it.
        manuelGrabs += manuel ? 1 : 0;
    }
    int manuelGrabs = 0;
};

// Which cubes were outlined, in order, and how the outline thickness moved.
struct RecordingOutlines : IRaceOutlines {
    struct Change {
        Letter* letter;
        bool on;
        double time;
    };
    // The time stamp lets a test check the spacing between highlights, not just their order.
    void SetOutline(Letter* letter, bool on) override {
        changes.push_back({letter, on, Engine::Time::Elapsed()});
    }
    void SetDilation(int value) override {
        dilation = value;
        // The peak stays after the thickness has gone back down, so a pulse can be checked once it
        // is over. It never falls by itself; a test that loops has to clear it.
        peak = std::max(peak, value);
    }
    int Dilation() const override { return dilation; }
    // A cube lit twice appears twice, which is how a repeated highlight would show.
    std::vector<Letter*> Lit() const {
        std::vector<Letter*> out;
        for (const Change& c : changes) {
            if (c.on) {
                out.push_back(c.letter);
            }
        }
        return out;
    }
    // Outlines switched on and not yet off.
    int Showing() const {
        // On adds one and off takes one away: on, on, off leaves 1. Zero after a booster means
        // that every outline was switched off again.
        int count = 0;
        for (const Change& c : changes) {
            count += c.on ? 1 : -1;
        }
        return count;
    }
    std::vector<Change> changes;
    int dilation = 2;  // the scene's resting thickness
    int peak = 0;
};

// The race screen with its booster buttons.
struct ButtonsScreen : RecordingScreen {
    // These overrides only note the button's name, so a test can tell which button was refreshed
    // and how often.
    void UpdateHintSkillUI() override { refreshed.emplace_back("clue"); }
    void UpdateSwapSkillUI() override { refreshed.emplace_back("swap"); }
    void UpdateRadarSkillUI() override { refreshed.emplace_back("radar"); }
    void UpdateHindsightSkillUI() override { refreshed.emplace_back("hindsight"); }
    void UpdateNewWordSkillUI() override { refreshed.emplace_back("new word"); }
    std::vector<std::string> refreshed;
};

}  // namespace

// A race with its word bar over the far end of the pile, a detector between the bar and the
// pile on the paths the boosters carry cubes along, and a floor.
class BoostersTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        // Linked after the base set-up, so that these doubles are the ones in force during the
        // test.
        RaceLinks::grabber = &hands;
        RaceLinks::outlines = &outlines;
        RaceLinks::screen = &buttons;
        settings = SettingsManager::ins();
        ASSERT_NE(settings, nullptr);

        canvas->Owner().SetPosition({0.0f, 0.0f, 6.0f});
        canvas->Owner().localScale = level->defaultCanvasLocalScale;
        detector = &Engine::Object::Create("Detector");
        detector->tag = Letter::kDetectorTag;
        // With its size of 8 by 2.5 by 4 the box spans x -4 to 4, y 0.75 to 3.25 and z 4 to 8.
        // Pile cubes at z -2 lie well outside it, while a cube dropped from 4 units above a slot
        // comes in through the top.
        detector->SetPosition({0.0f, 2.0f, 6.0f});
        auto& box = detector->AddComponent<Engine::BoxCollider>();
        box.SetSize({8.0f, 2.5f, 4.0f});
        // A trigger reports the cubes that enter without stopping them.
        box.SetTrigger(true);
        Engine::Object& floor = Engine::Object::Create("Floor");
        // Half the height of 1 below zero, so the floor's upper face is at y 0.
        floor.SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<Engine::BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
        bot->botDifficulty = BotDifficulty::Tutorial;  // 30 s a letter: the bot never interferes
        Frames(1);
    }
    void TearDown() override {
        // Links the base fixture's screen again before the base tears down, since buttons belongs
        // to this class and is about to go.
        RaceLinks::screen = &screen;
        RaceFixture::TearDown();
    }

    // The race of a level as the level manager starts it: bar, clock, bot and grabbing on.
    void Race(int levelNumber) {
        // The level is chosen first because the bar is prepared for its word; the clock and the
        // bot start once the bar stands.
        UseLevel(levelNumber);
        canvas->Prepare();
        timer->StartGameTimer();
        bot->StartBot();
        hands.active = true;
    }
    // A cube resting in the pile (kinematic: the pile's cubes have settled).
    Letter* PileCube(char value, glm::vec3 position) {
        Letter* letter = LetterTemplate::Cube(std::string(1, value)).Instantiate();
        letter->Owner().SetPosition(position);
        letter->SetKinematic(true);
        // Joins the level's list of cubes, the same list that grows when the new word booster
        // drops its own.
        level->spawnedAllLetters.emplace_back(letter);
        return letter;
    }
    // The player drops a cube of each letter on the detector.
    void Spell(const std::string& letters) {
        // Calls the trigger handler directly, so a whole word is placed without a frame passing.
        // Give the letters in the order the bar expects them.
        for (char c : letters) {
            Letter* cube = PileCube(c, {-4.0f, 0.5f, -4.0f});
            // The cube has to be the held one when it meets the detector, as it would be under a
            // player's finger.
            hands.selected = cube;
            cube->OnTriggerEnter(detector);
        }
    }
    void SetTokens(int count) {
        // The counts for this game become 1 whatever is passed; count goes to the five profile
        // tokens. SetTokens(3) thus allows one clue in this race with three tokens behind it.
        settings->hintToken = settings->swapToken = settings->radarToken = 1;
        PlayerTokens& tokens = Player::ins().Tokens;
        tokens.hintToken = tokens.swapToken = tokens.hindsightToken = tokens.newWordToken =
            tokens.radarToken = count;
        // Saved at once, so that StoredTokens has these numbers on disk to reload.
        Player::Save(false, false);
    }
    // What the profile on disk holds (a fresh load of the stored save).
    static PlayerTokens StoredTokens() {
        // This replaces the profile in memory as well: changes not yet saved are lost, and a
        // reference taken into the old one must not be used afterwards. The tokens are returned by
        // value.
        Player::Unload();
        return Player::ins().Tokens;
    }
    glm::vec3 SlotPosition(int index) const {
        return canvas->spawnedLetterItems.at(static_cast<std::size_t>(index))->Owner().Position();
    }

    // RaceLinks holds the addresses of this and the next two members, so the links must not be
    // followed once the fixture is gone.
    HoldingGrabber hands;
    RecordingOutlines outlines;
    ButtonsScreen buttons;
    SettingsManager* settings = nullptr;
    Engine::Object* detector = nullptr;
};

TEST_F(BoostersTest, OneClueAGameAndTheUnlimitedClueCostsNoToken) {
    struct Case {
        bool unlimited;
        int profileTokensAfter;
    };
    // Both cases start with three tokens: the paid clue leaves 2, the unlimited one 3. The count
    // for this game drops from 1 to 0 either way, and that is what limits the clue to one a game.
    for (const Case c : {Case{false, 2}, Case{true, 3}}) {
        SCOPED_TRACE(c.unlimited ? "unlimited" : "paid");
        Race(1);
        SetTokens(3);
        Player::ins().hasInfiniteClue = c.unlimited;
        player->UseHint();
        EXPECT_TRUE(player->usingHint);
        EXPECT_TRUE(bot->pauseBot);
        EXPECT_EQ(settings->hintToken, 0);
        EXPECT_EQ(buttons.refreshed, std::vector<std::string>{"clue"});
        EXPECT_EQ(StoredTokens().hintToken, c.profileTokensAfter);
        EXPECT_EQ(level->loadingWordText, "Clue");
        EXPECT_FALSE(hands.active);
        // The clue is over within 3.1 s, and grabbing comes back with it.
        Run(3.1);
        EXPECT_FALSE(player->usingHint);
        EXPECT_TRUE(hands.active);
        EXPECT_FALSE(level->loadingWordTextVisible);

        // the count is spent for this game, whatever the profile still holds
        level->loadingWordText.clear();
        player->UseHint();
        Frames(2);
        EXPECT_FALSE(player->usingHint);
        // The text was cleared before the second press, so it would read "Clue" again if that
        // press had started anything.
        EXPECT_EQ(level->loadingWordText, "");
        EXPECT_EQ(Player::ins().Tokens.hintToken, c.profileTokensAfter);

        // SetUp ran only once for both cases, so the recorded buttons, the bot's pause and the
        // level are put back by hand.
        buttons.refreshed.clear();
        bot->pauseBot = false;
        level->EndLevel();
        Frames(1);
    }
}

TEST_F(BoostersTest, SwapInTheSecondWordSpellsTheRestAndWinsWithTheClockAsItWas) {
    Race(5);  // SEA, MOON, STAR
    SetTokens(2);
    Spell("SEA");
    Run(4.0);  // the switch to MOON, after the stars of SEA
    // The word index counts from 1 here: it is 2 while MOON is being spelled.
    ASSERT_EQ(level->currentWordIndex, 2);
    ASSERT_FALSE(level->nextingWord);
    Run(2.0);
    // Both values are taken just before the swap. At the end the screen must have received no
    // further timer text and the result must carry the same time left.
    const std::size_t textsAtSwap = buttons.timerTexts.size();
    const float leftAtSwap = timer->gameDurationSeconds - timer->passedTime;

    player->UseSwap();
    EXPECT_TRUE(player->usingSwap);
    EXPECT_EQ(panels.eventSystem, std::vector<bool>{false});
    EXPECT_FALSE(timer->gameTimerRoutine.IsRunning());
    // The swap stops the bot outright; it doesn't use the pause flag that the other boosters set.
    EXPECT_FALSE(bot->botActive);
    EXPECT_FALSE(bot->pauseBot);
    EXPECT_FALSE(hands.active);
    EXPECT_EQ(settings->swapToken, 0);
    EXPECT_EQ(StoredTokens().swapToken, 1);

    // each cube comes from 4 units over its slot and is placed by the detector on its way down
    Run(0.3);
    // The first cube is in the bar after 0.3 s, before its fall would have ended.
    EXPECT_EQ(level->currentLetterIndex, 1);
    ASSERT_TRUE(canvas->spawnedLetterItems[0]->letterInside);
    EXPECT_EQ(canvas->spawnedLetterItems[0]->letterInside->value, "M");

    Run(20.0);
    ASSERT_EQ(panels.ends.size(), 1u);
    EXPECT_EQ(panels.ends[0].endGameType, EndGameType::PlayerWins);
    EXPECT_FLOAT_EQ(panels.ends[0].remainingTime, leftAtSwap);
    EXPECT_EQ(buttons.timerTexts.size(), textsAtSwap);
    // Four letters each give 8. SEA adds nothing, because Spell puts its cubes in the hand without
    // calling Grab.
    EXPECT_EQ(hands.manuelGrabs, 8);  // MOON and STAR
    // the third word was spelled without paying again
    EXPECT_EQ(Player::ins().Tokens.swapToken, 1);
    EXPECT_EQ(std::count(buttons.refreshed.begin(), buttons.refreshed.end(), "swap"), 1);
    EXPECT_FALSE(player->usingSwap);
}

TEST_F(BoostersTest, HindsightHighlightsOneCubePerLetterLeftAndNeverTheSameTwice) {
    struct Case {
        std::string pile;
        std::vector<int> lit;  // indices into the pile, in order
    };
    // ZOO: the two O's are two cubes; with one O in the pile the second O finds none and stops
    const Case cases[] = {{"OZAO", {1, 0, 3}}, {"OZA", {1, 0}}};
    // In "OZAO" the Z at index 1 is lit first, then the O at 0, and the second O has to be the one
    // at 3, since 0 was already used. "OZA" ends after two.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pile);
        Race(9);
        SetTokens(1);
        std::vector<Letter*> pile;
        for (std::size_t i = 0; i < c.pile.size(); ++i) {
            pile.push_back(PileCube(c.pile[i], {static_cast<float>(i) - 2.0f, 0.5f, -2.0f}));
        }
        const double start = Engine::Time::Elapsed();
        player->UseHindsight();
        EXPECT_TRUE(player->usingHindsight);
        EXPECT_TRUE(bot->pauseBot);
        EXPECT_EQ(buttons.refreshed, std::vector<std::string>{"hindsight"});
        EXPECT_EQ(StoredTokens().hindsightToken, 0);
        // If this press started a second run, the number of recorded changes below would be too
        // high.
        player->UseHindsight();  // one at a time
        Run(2.0);
        EXPECT_FALSE(player->usingHindsight);

        std::vector<Letter*> expected;
        for (int i : c.lit) {
            expected.push_back(pile[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(outlines.Lit(), expected);
        EXPECT_EQ(outlines.Showing(), 0);
        // Each highlight is switched off before the next begins, so the changes alternate on and
        // off and the i-th highlight starts at entry 2 * i.
        ASSERT_EQ(outlines.changes.size(), 2 * expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Highlights start half a second apart: 0, 0.5 and 1.0 s for three cubes.
            EXPECT_NEAR(outlines.changes[2 * i].time - start, 0.5 * static_cast<double>(i), 0.05);
        }
        EXPECT_EQ(outlines.peak, 10);
        EXPECT_EQ(outlines.dilation, 2);

        // The recordings carry over between the two piles, so they are cleared here along with the
        // level.
        outlines.changes.clear();
        outlines.peak = 0;
        buttons.refreshed.clear();
        bot->pauseBot = false;
        level->EndLevel();
        Frames(1);
    }
}

TEST_F(BoostersTest, NewWordDropsOneCubePerFrameForTheLettersLeftThenHighlightsThem) {
    Race(6);  // ELEPHANT
    SetTokens(1);
    Spell("ELEP");
    // Taken after Spell, whose four cubes are in the same list.
    const std::size_t before = level->spawnedAllLetters.size();
    std::vector<std::string> values;
    player->UseNewWord();
    EXPECT_TRUE(player->usingNewWord);
    EXPECT_TRUE(bot->pauseBot);
    EXPECT_EQ(StoredTokens().newWordToken, 0);
    // UseNewWord drops the first cube within the call, so one is there before any frame has run.
    // Frames 2 to 4 find 2, 3 and 4 cubes, and frame 5 still finds 4 because no letters are left.
    for (std::size_t frame = 1; frame <= 5; ++frame) {
        const std::size_t dropped = level->spawnedAllLetters.size() - before;
        EXPECT_EQ(dropped, std::min<std::size_t>(frame, 4)) << "frame " << frame;
        // True for the first four rounds, so each cube is examined as soon as it appears, when it
        // has hardly left its drop point.
        if (dropped == frame) {
            const Letter* newest = level->spawnedAllLetters.back().Get();
            values.push_back(newest->value);
            EXPECT_NEAR(glm::length(newest->Owner().Position() - glm::vec3(0.0f, 7.0f, -1.0f)), 0.0f, 0.05f);
            // A dropped cube must be left to physics, or it would hang in the air.
            EXPECT_FALSE(newest->Body()->IsKinematic());
        }
        Frames(1);
    }
    EXPECT_EQ(values, (std::vector<std::string>{"H", "A", "N", "T"}));
    Run(0.1);
    // The cubes get time to fall first; only then are all four outlined together, unlike
    // hindsight, which lights one at a time.
    EXPECT_TRUE(outlines.changes.empty());
    Run(1.0);
    EXPECT_EQ(outlines.Showing(), 4);
    Run(2.0);
    EXPECT_EQ(outlines.Showing(), 0);
    EXPECT_EQ(outlines.peak, 10);
    EXPECT_EQ(outlines.dilation, 2);
    EXPECT_FALSE(player->usingNewWord);
}

TEST_F(BoostersTest, ANewWordCubeGoneBeforeTheHighlightEndsKeepsTheBoosterSpentForTheLevel) {
    Race(1);
    SetTokens(2);
    player->UseNewWord();
    // Enough for all three cubes of the word. The pile was empty, so the front of the list is one
    // of them.
    Frames(3);
    Engine::Destroy(&level->spawnedAllLetters.front()->Owner());  // placed and cleared with its word
    Run(3.1);
    EXPECT_EQ(outlines.Showing(), 0);  // the cubes still there lose their outline
    // With a cube missing the booster never reports itself finished, so the second press is
    // refused and the token count stays at 1 of 2.
    EXPECT_TRUE(player->usingNewWord);
    player->UseNewWord();
    Frames(1);
    EXPECT_EQ(Player::ins().Tokens.newWordToken, 1);
    // Resetting the player is what makes the booster available again.
    player->ResetPlayer();
    EXPECT_FALSE(player->usingNewWord);
}

TEST_F(BoostersTest, RadarFiredDuringTheWordChangeFetchesTheNewWordsFirstLetter) {
    Race(4);  // TREE, HOUSE
    SetTokens(1);
    Engine::Object& magnet = Engine::Object::Create("Magnet");
    Engine::Object& holder = Engine::Object::Create("Magnet Holder", &magnet);
    holder.localPosition = {0.0f, -2.0f, 4.3f};  // the cube hangs below and ahead of the magnet
    // The magnet starts hidden, so its active state shows whether the radar has really set out.
    magnet.SetActive(false);
    level->magnetGO = &magnet;
    // E occurs in both words but doesn't begin HOUSE, so picking it up would mean the radar had
    // looked for the wrong letter.
    PileCube('E', {-1.0f, 0.5f, -2.0f});
    Letter* h = PileCube('H', {1.0f, 0.5f, -2.0f});

    Spell("TREE");
    ASSERT_TRUE(level->nextingWord);
    player->UseRadar();
    // The booster is marked as in use at once, but it pays and takes over the hand only when the
    // new word's bar is ready.
    EXPECT_TRUE(player->usingRadar);
    Run(2.0);
    // still waiting for HOUSE: nothing spent, the magnet not out
    EXPECT_EQ(settings->radarToken, 1);
    EXPECT_EQ(Player::ins().Tokens.radarToken, 1);
    EXPECT_FALSE(magnet.ActiveSelf());
    EXPECT_TRUE(hands.active);

    // This makes 2.75 s since the last letter of TREE, just past the word change.
    Run(0.75);  // the bar of HOUSE is up
    ASSERT_FALSE(level->nextingWord);
    EXPECT_TRUE(magnet.ActiveSelf());
    EXPECT_FALSE(hands.active);
    EXPECT_EQ(settings->radarToken, 0);
    EXPECT_EQ(StoredTokens().radarToken, 0);
    EXPECT_TRUE(bot->pauseBot);
    EXPECT_EQ(buttons.refreshed, std::vector<std::string>{"radar"});
    // The cube is made a child of the holder and so travels with the magnet.
    EXPECT_EQ(h->Owner().Parent(), &holder);

    Run(1.5);
    EXPECT_TRUE(h->used);
    EXPECT_EQ(level->currentLetterIndex, 1);
    EXPECT_EQ(canvas->spawnedLetterItems[0]->letterInside.Get(), h);
    EXPECT_EQ(hands.manuelGrabs, 1);
    Run(0.3);
    EXPECT_FALSE(magnet.ActiveSelf());
    EXPECT_TRUE(hands.active);
    EXPECT_FALSE(player->usingRadar);
    // After the trip the collider has to be solid, not left as a trigger.
    EXPECT_FALSE(h->Collider()->IsTrigger());
}

TEST_F(BoostersTest, ARadarWithNoCubeToFetchLeavesTheRaceAsItWas) {
    Race(1);
    SetTokens(1);
    player->UseRadar();
    Frames(1);
    EXPECT_FALSE(player->usingRadar);
    EXPECT_TRUE(hands.active);
    // The pile is empty, so nothing is fetched; the count for this game is spent all the same.
    EXPECT_EQ(settings->radarToken, 0);
}

TEST_F(BoostersTest, ExcludedBoostersAreIgnoredAndCostNothing) {
    using State = std::function<void()>;
    struct Case {
        const char* state;
        State set;
        TokenType pressed;
        bool starts;
    };
    // The states are kept as functions because each one has to be applied afresh inside the loop,
    // after the tokens have been refilled.
    const State clue = [] { RaceState::Current().clueShowing = true; };
    const State swap = [this] { player->usingSwap = true; };
    const State radar = [this] { player->usingRadar = true; };
    const State hindsight = [this] { player->usingHindsight = true; };
    const State newWord = [this] { player->usingNewWord = true; };
    const State prompt = [this] { player->usingTutorialHint = true; };
    const State ending = [] { RaceState::Current().gameEnding = true; };
    const State closing = [] { RaceState::Current().endingGame = true; };
    const State noClueCount = [this] { settings->hintToken = 0; };
    const State noHindsightToken = [] { Player::ins().Tokens.hindsightToken = 0; };
    const Case cases[] = {
        {"radar", radar, TokenType::Clue, false},
        {"clue", clue, TokenType::Radar, false},
        {"clue", clue, TokenType::Swap, false},
        {"swap", swap, TokenType::Clue, false},
        {"clue", clue, TokenType::Hindsight, true},
        {"swap", swap, TokenType::NewWord, true},
        {"hindsight", hindsight, TokenType::Hindsight, false},
        {"hindsight", hindsight, TokenType::NewWord, true},
        {"new word", newWord, TokenType::NewWord, false},
        {"prompt", prompt, TokenType::Clue, false},
        {"prompt", prompt, TokenType::Swap, false},
        {"prompt", prompt, TokenType::Hindsight, false},
        {"prompt", prompt, TokenType::NewWord, false},
        {"prompt", prompt, TokenType::Radar, false},
        {"game ending", ending, TokenType::Clue, false},
        {"game ending", ending, TokenType::Swap, false},
        {"game ending", ending, TokenType::Hindsight, false},
        {"game ending", ending, TokenType::NewWord, false},
        {"game ending", ending, TokenType::Radar, false},
        {"last word closing", closing, TokenType::Swap, false},
        {"no clue count", noClueCount, TokenType::Clue, false},
        {"no hindsight token", noHindsightToken, TokenType::Hindsight, false},
    };
    Race(11);  // BIRD
    // One cube of the first letter is enough to give hindsight something to light where it is
    // expected to start.
    PileCube('B', {0.0f, 0.5f, -2.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " then booster " + std::to_string(static_cast<int>(c.pressed)));
        // Tokens come first: the two states that empty a count would otherwise be overwritten.
        SetTokens(1);
        c.set();
        // Sums what is missing from three counts in the settings and five profile tokens, each of
        // which starts at 1. Untouched it gives 3 - 3 + 5 - 5 = 0.
        const auto spent = [this] {
            const PlayerTokens& tokens = Player::ins().Tokens;
            return 3 - settings->hintToken - settings->swapToken - settings->radarToken + 5 -
                   tokens.hintToken - tokens.swapToken - tokens.hindsightToken - tokens.newWordToken -
                   tokens.radarToken;
        };
        // A state may itself empty a count: "no clue count" already reads 1 here. Only a rise
        // above this value shows that the press was paid for.
        const int alreadySpent = spent();
        player->UseBooster(c.pressed);
        Frames(1);
        EXPECT_EQ(spent() > alreadySpent, c.starts);
        // A booster that did start is stopped before the flags are cleared, so it can't run on
        // into the next case. The two ending flags live in the race state and are cleared
        // separately.
        player->StopAllCoroutines();
        player->ResetPlayer();
        RaceState::Current().gameEnding = false;
        RaceState::Current().endingGame = false;
        Frames(1);
    }
}

TEST_F(BoostersTest, HandDemonstrationCarriesTheFirstCubeThenThePromptFlashesEachNextOne) {
    Race(1);               // CAT
    hands.active = false;  // level 1 leaves grabbing to the prompt
    Engine::Object& hand = Engine::Object::Create("Tutorial Hand");
    // Hidden at first, so that the check below shows the demonstration bringing it out.
    hand.SetActive(false);
    level->tutorialHandGO = &hand;
    Letter* c = PileCube('C', {1.0f, 0.5f, -2.0f});
    Letter* a = PileCube('A', {-1.0f, 0.5f, -2.0f});
    Letter* t = PileCube('T', {0.0f, 0.5f, -3.0f});

    player->TutorialHint(true);
    EXPECT_TRUE(player->usingTutorialHint);
    EXPECT_TRUE(player->tutorialHintRoutine.IsRunning());
    Run(2.1);
    // the cube throbbed once; then the hand comes down over it
    EXPECT_EQ(outlines.Lit(), std::vector<Letter*>{c});
    EXPECT_TRUE(hand.ActiveSelf());
    // For the cube at (1, 0.5, -2) the hand belongs at (1.6, 1.5, -4.3).
    EXPECT_NEAR(glm::length(hand.Position() - (glm::vec3(1.0f, 0.5f, -2.0f) + glm::vec3(0.6f, 1.0f, -2.3f))),
                0.0f, 1e-3f);
    // The player can't grab while the hand is demonstrating; that comes back only after the cube
    // has been placed.
    EXPECT_FALSE(hands.active);
    Run(1.5);
    // About 3.6 s in, the hand holds the cube; a second later the detector has placed it.
    EXPECT_EQ(hands.SelectedLetter(), c);
    Run(1.0);
    EXPECT_TRUE(c->used);
    EXPECT_EQ(canvas->spawnedLetterItems[0]->letterInside.Get(), c);
    EXPECT_FALSE(hand.ActiveSelf());
    EXPECT_TRUE(hands.active);
    EXPECT_FALSE(c->Collider()->IsTrigger());

    Run(1.1);
    EXPECT_EQ(outlines.Lit(), (std::vector<Letter*>{c, a}));
    Run(3.0);  // it waits for the player
    EXPECT_EQ(outlines.Lit().size(), 2u);
    // Stands in for the player: the cube is in the hand when it meets the detector, and that sends
    // the prompt on to T.
    hands.selected = a;
    a->OnTriggerEnter(detector);
    Run(1.1);
    EXPECT_EQ(outlines.Lit(), (std::vector<Letter*>{c, a, t}));
    // The prompt keeps running from letter to letter; here the reset ends both its flag and its
    // routine.
    EXPECT_TRUE(player->usingTutorialHint);
    player->ResetPlayer();
    EXPECT_FALSE(player->usingTutorialHint);
    EXPECT_FALSE(player->tutorialHintRoutine.IsRunning());
}

TEST_F(BoostersTest, PromptWithoutTheHandSwitchesGrabbingOnAtOnce) {
    Race(2);  // DOG
    hands.active = false;
    Letter* d = PileCube('D', {1.0f, 0.5f, -2.0f});
    player->TutorialHint(false);
    // No frame has run since the call, so grabbing must be switched on within it, before the first
    // cube is lit.
    EXPECT_TRUE(hands.active);
    Run(1.1);
    EXPECT_EQ(outlines.Lit(), std::vector<Letter*>{d});
}
