#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/session/race_fixture.h"
#include "gameplay/word/letter_template.h"

class WordAssemblyTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        detector = &Engine::Object::Create("Detector");
        detector->tag = Letter::kDetectorTag;
        Frames(1);
    }
    // The race of a level as the level manager leaves it: the bar of the first word prepared.
    void Race(int levelNumber, RestartType restartType = RestartType::None) {
        UseLevel(levelNumber, restartType);
        canvas->Prepare();
    }
    Letter* Cube(char value) {
        Letter* letter = LetterTemplate::Cube(std::string(1, value)).Instantiate();
        level->spawnedAllLetters.emplace_back(letter);
        return letter;
    }
    // Holds a cube and touches the detector with it.
    void Drop(Letter* letter) {
        grabber.selected = letter;
        letter->OnTriggerEnter(detector);
    }
    void Spell(const std::string& letters) {
        for (char c : letters) {
            Drop(Cube(c));
        }
    }
    Engine::Object* detector = nullptr;
};

TEST_F(WordAssemblyTest, LettersAreTakenStrictlyInOrder) {
    Race(8);  // LETTER
    Spell("LE");
    EXPECT_EQ(level->currentLetterIndex, 2);
    // the second T only after the first; an R (later in the word) goes back as well
    Letter* r = Cube('R');
    Drop(r);
    EXPECT_EQ(level->currentLetterIndex, 2);
    EXPECT_FALSE(r->used);
    EXPECT_EQ(grabber.selected.Get(), nullptr);
    Letter* t = Cube('t');  // lower-case value matches
    Drop(t);
    EXPECT_EQ(level->currentLetterIndex, 3);
    EXPECT_TRUE(t->used);
    EXPECT_EQ(canvas->spawnedLetterItems[2]->letterInside.Get(), t);
    EXPECT_EQ(t->Owner().Parent(), &canvas->spawnedLetterItems[2]->Owner());
    EXPECT_FALSE(t->Collider()->Enabled());
    EXPECT_TRUE(t->Body()->IsKinematic());
    EXPECT_EQ(player->usedLetterCount, 3);
    Run(0.6);
    EXPECT_NEAR(t->Owner().localScale.x, 90.0f, 1e-3f);
    EXPECT_NEAR(glm::length(t->Owner().localPosition), 0.0f, 1e-4f);
}

TEST_F(WordAssemblyTest, AWrongCubeBlinksAndBuzzesAsItDropsBack) {
    Race(8);  // LETTER
    Letter* r = Cube('R');
    Drop(r);
    EXPECT_FALSE(r->used);
    EXPECT_EQ(sounds.Named("WrongCube").size(), 1u);
    EXPECT_TRUE(sounds.Named("BoosterAward").empty());
    // on, off, on ... for the flash, then its own look again
    int on = 0;
    int changes = 0;
    bool last = r->WrongFlashOn();
    EXPECT_TRUE(last);
    for (double t = 0.0; t < Letter::kWrongFlashSeconds + 0.2; t += 1.0 / 60.0) {
        Run(1.0 / 60.0);
        const bool now = r->WrongFlashOn();
        on += now ? 1 : 0;
        changes += now != last ? 1 : 0;
        last = now;
    }
    EXPECT_FALSE(r->WrongFlashOn());
    EXPECT_GT(on, 0);
    EXPECT_GE(changes, 2 * Letter::kWrongBlinks - 1);
    // a right cube neither blinks nor buzzes
    Letter* l = Cube('L');
    Drop(l);
    EXPECT_FALSE(l->WrongFlashOn());
    EXPECT_EQ(sounds.Named("WrongCube").size(), 1u);
}

TEST_F(WordAssemblyTest, OnlyTheHeldCubeOnTheDetectorCounts) {
    Race(1);
    Letter* c = Cube('C');
    c->OnTriggerEnter(detector);  // not held
    EXPECT_EQ(level->currentLetterIndex, 0);
    grabber.selected = c;
    Engine::Object& floor = Engine::Object::Create("Floor");
    c->OnTriggerEnter(&floor);  // held, but not the detector
    EXPECT_EQ(level->currentLetterIndex, 0);
    RaceState::Current().nextingWord = true;
    c->OnTriggerEnter(detector);
    EXPECT_EQ(level->currentLetterIndex, 0);
    EXPECT_EQ(grabber.selected.Get(), c);  // still held: checked when it touches again
    RaceState::Current().nextingWord = false;
    c->OnTriggerEnter(detector);
    EXPECT_EQ(level->currentLetterIndex, 1);
}

TEST_F(WordAssemblyTest, LongWordsSlideTheSlotWindow) {
    Race(6);  // ELEPHANT: 8 letters, 6 slots shown
    using Slots = std::vector<bool>;
    EXPECT_EQ(canvas->VisibleSlots(), (Slots{true, true, true, true, true, true, false, false}));
    Spell("ELEPHA");
    EXPECT_EQ(canvas->VisibleSlots(), (Slots{false, true, true, true, true, true, true, false}));
    Spell("N");
    EXPECT_EQ(canvas->VisibleSlots(), (Slots{false, false, true, true, true, true, true, true}));
    Spell("T");  // the word is complete: no slot left to show
    EXPECT_EQ(canvas->VisibleSlots(), (Slots{false, false, true, true, true, true, true, true}));
}

TEST_F(WordAssemblyTest, ShownSlotsSitInACentredRowInReadingOrderAndFollowTheWindow) {
    // The bar's +x is the screen's left: the first shown slot has the largest x.
    const auto row = [&] {
        std::vector<float> xs;
        for (const auto& slot : canvas->spawnedLetterItems) {
            if (slot->Owner().ActiveSelf()) {
                xs.push_back(slot->Owner().localPosition.x);
            }
        }
        return xs;
    };
    const float gap = canvas->slotSpacing;
    Race(1);  // CAT
    EXPECT_EQ(row(), (std::vector<float>{gap, 0.0f, -gap}));
    canvas->ClearLetters();
    Race(6);  // ELEPHANT: six of eight shown
    EXPECT_EQ(row(), (std::vector<float>{2.5f * gap, 1.5f * gap, 0.5f * gap, -0.5f * gap, -1.5f * gap,
                                         -2.5f * gap}));
    Spell("ELEPHA");
    // slot 1 left the window, slot 7 came in at the right end: every shown slot moved one place left
    EXPECT_EQ(row(), (std::vector<float>{2.5f * gap, 1.5f * gap, 0.5f * gap, -0.5f * gap, -1.5f * gap,
                                         -2.5f * gap}));
    EXPECT_FLOAT_EQ(canvas->spawnedLetterItems[1]->Owner().localPosition.x, 2.5f * gap);
    EXPECT_FLOAT_EQ(canvas->spawnedLetterItems[6]->Owner().localPosition.x, -2.5f * gap);
    // a placed cube rides in its slot
    Letter* second = canvas->spawnedLetterItems[1]->letterInside.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Owner().Parent(), &canvas->spawnedLetterItems[1]->Owner());
}

TEST_F(WordAssemblyTest, ScoreTakesTheBonusAndStarsComeOneAQuarterSecond) {
    Race(1);  // C: 3 points, 2 stars
    RaceState::Current().OpenBonus(4);
    const double placed = Engine::Time::Elapsed();
    Spell("C");
    EXPECT_EQ(player->gameScore, 12);
    EXPECT_EQ(player->gameStar, 0);
    Run(0.3);
    EXPECT_EQ(player->gameStar, 1);
    Run(0.5);
    EXPECT_EQ(player->gameStar, 2);
    const auto stars = sounds.Named("Star01");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_NEAR(stars[0].time - placed, 0.5, 0.05);
    EXPECT_EQ(sounds.Named("Star02").size(), 1u);
    EXPECT_EQ(effects.starFlights, 2);
    EXPECT_EQ(sounds.Named("BoosterAward").size(), 1u);
}

TEST_F(WordAssemblyTest, StarsFollowTheReplayRule) {
    struct Case {
        RestartType type;
        int stars;
    };
    const Case cases[] = {{RestartType::None, 2}, {RestartType::Lose, 2}, {RestartType::Win, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        canvas->ClearLetters();
        player->ResetPlayer();
        Race(1, c.type);
        Spell("C");
        Run(1.0);
        EXPECT_EQ(player->gameScore, 3);
        EXPECT_EQ(player->gameStar, c.stars);
    }
}

TEST_F(WordAssemblyTest, ALetterWithoutARowCountsOnePointTimesTheBonusAndOneStar) {
    Race(10);  // QUIZ: Q has no row
    RaceState::Current().OpenBonus(2);
    Spell("Q");
    EXPECT_EQ(player->gameScore, 2);
    EXPECT_EQ(player->gameStar, 1);
}

TEST_F(WordAssemblyTest, CompletingAWordSwitchesToTheNextAndIgnoresDropsMeanwhile) {
    Race(4);  // TREE then HOUSE
    Spell("TREE");
    EXPECT_TRUE(level->nextingWord);
    EXPECT_EQ(level->currentWordIndex, 2);
    EXPECT_EQ(level->currentLetterIndex, 0);
    // closing effects (0.7 s), then the caption of the next word for 2 seconds
    Run(1.0);
    Letter* h = Cube('H');
    Drop(h);
    EXPECT_FALSE(h->used);
    EXPECT_TRUE(canvas->whichWordTextVisible);
    EXPECT_EQ(canvas->whichWordText, "Word 2");
    EXPECT_TRUE(level->nextingWord);
    EXPECT_EQ(effects.bursts, std::vector<std::string>(4, "yellow"));
    EXPECT_EQ(effects.sweeps, 1);
    Run(1.8);
    EXPECT_FALSE(level->nextingWord);
    EXPECT_FALSE(canvas->whichWordTextVisible);
    ASSERT_EQ(canvas->spawnedLetterItems.size(), 5u);
    EXPECT_EQ(canvas->spawnedLetterItems[0]->assignedLetter, "H");
    Frames(1);
    // the placed cubes went with their slots
    EXPECT_EQ(level->spawnedAllLetters.size(), 1u);
    Drop(h);
    EXPECT_TRUE(h->used);
}

// The word change belongs to its level: an end that clears the level meanwhile (the clock here) leaves
// no bar of the next word behind on the end screen.
TEST_F(WordAssemblyTest, AnEndDuringTheWordChangeStopsIt) {
    Race(4);  // TREE then HOUSE
    Spell("TREE");
    ASSERT_TRUE(level->nextingWord);
    Run(0.3);
    game->EndGame(EndGameType::TimeIsUp);
    Run(1.1);  // the end screen is asked for a second later and the level is cleared
    ASSERT_EQ(panels.ends.size(), 1u);
    Run(3.0);  // longer than the word change would have taken
    EXPECT_FALSE(level->nextingWord);
    EXPECT_FALSE(canvas->IsShown());
    EXPECT_TRUE(canvas->spawnedLetterItems.empty());
}

TEST_F(WordAssemblyTest, TheLastLetterOfTheLastWordWinsAfterTheClosingEffects) {
    Race(1);
    timer->StartGameTimer();
    bot->StartBot();
    Run(5.0);
    RaceState::Current().player.score = 0;
    Spell("CAT");
    EXPECT_TRUE(level->endingGame);
    EXPECT_FALSE(bot->botActive);
    EXPECT_FALSE(timer->gameTimerRoutine.IsRunning());
    EXPECT_NEAR(timer->remainingTimeAtEnd, 55.0f, 1e-3f);
    // 0.5 s, then the C's two stars (until 0.75 s), then the 0.2 s sweep
    Run(0.9);
    EXPECT_FALSE(game->gameEnding);
    Run(0.1);
    EXPECT_TRUE(game->gameEnding);
    EXPECT_FALSE(level->endingGame);
    // every cube bursts in its colour; the placed ones carry the neutral look and do not
    EXPECT_TRUE(effects.bursts.empty());
    EXPECT_EQ(effects.sweeps, 1);
    Run(1.1);
    ASSERT_EQ(panels.ends.size(), 1u);
    EXPECT_EQ(panels.ends[0].endGameType, EndGameType::PlayerWins);
    EXPECT_EQ(panels.ends[0].score, 5);
    EXPECT_EQ(panels.ends[0].star, 4);
}

TEST_F(WordAssemblyTest, BonusWindowOpensOnceBetweenTwoSecondsAndHalfTheDuration) {
    struct Case {
        float duration;
        double earliest;
        double latest;
    };
    const Case cases[] = {{4.0f, 2.0, 2.0}, {60.0f, 2.0, 30.0}, {3.0f, 2.0, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        score->ResetBonus();
        RaceState::Current().durationSeconds = c.duration;
        const double start = Engine::Time::Elapsed();
        score->StartBonus();
        double opened = -1;
        int multiplier = 1;
        while (Engine::Time::Elapsed() - start < c.latest + 4.0) {
            Frames(1);
            if (opened < 0 && score->bonusValue > 1) {
                opened = Engine::Time::Elapsed() - start;
                multiplier = score->bonusValue;
                EXPECT_TRUE(badge->ActiveSelf());
                EXPECT_EQ(score->bonusValueText, "X" + std::to_string(multiplier));
            }
        }
        EXPECT_GE(opened, c.earliest - 0.03);
        EXPECT_LE(opened, c.latest + 0.03);
        EXPECT_GE(multiplier, 2);
        EXPECT_LE(multiplier, 5);
        EXPECT_EQ(score->bonusValue, 1);
        EXPECT_FALSE(badge->ActiveSelf());
    }
}

TEST_F(WordAssemblyTest, BonusWaitsForTheWordChangeAndLastsItsTime) {
    RaceState::Current().durationSeconds = 4.0f;
    RaceState::Current().nextingWord = true;
    score->StartBonus();
    Run(3.0);
    EXPECT_EQ(score->bonusValue, 1);
    RaceState::Current().nextingWord = false;
    Frames(2);
    EXPECT_GT(score->bonusValue, 1);
    Run(2.9);
    EXPECT_GT(score->bonusValue, 1);
    EXPECT_LT(score->bonusRadialFill, 0.05f);
    Run(0.2);
    EXPECT_EQ(score->bonusValue, 1);
}

TEST_F(WordAssemblyTest, TemplatesComeFromTemplateFilesByAddress) {
    level->Deserialize(nlohmann::json::parse(R"({"allLetters": ["Letters/K", "Letters/Missing"],
                                                 "letterMaterials": ["cube red"]})"));
    ASSERT_EQ(level->allLetters.size(), 2u);
    const LetterTemplate* k = level->FindTemplate('k');
    ASSERT_NE(k, nullptr);
    Letter* cube = k->Instantiate();
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->value, "K");
    EXPECT_NE(cube->Body(), nullptr);
    cube->SetRandomMaterial();
    EXPECT_EQ(cube->assignedMaterial, "cube red");
    // a template file that is not there builds nothing
    EXPECT_EQ(level->FindTemplate('Q'), nullptr);
    EXPECT_EQ(level->allLetters[1].Instantiate(), nullptr);
}

TEST_F(WordAssemblyTest, TheWinWaitsForEveryStarStillFlying) {
    // ZOO spelled at once: the Z's three stars take a second, the last O's one star half a second
    Race(9);
    Spell("ZOO");
    Run(3.0);
    ASSERT_EQ(panels.ends.size(), 1u);
    EXPECT_EQ(panels.ends[0].star, 5);
    EXPECT_EQ(Player::ins().Star, 5);
}

TEST(ExplosionColourTest, TheLooksNameChoosesTheBurst) {
    const std::pair<const char*, const char*> cases[] = {
        {"letter yellow", "yellow"},
        {"blue", "blue"},
        {"cube green 2", "green"},
        {"red", "red"},
        {"default", ""},
        {"yellow-blue", "yellow"},
    };
    for (const auto& [look, colour] : cases) {
        EXPECT_EQ(ExplosionColourFor(look), colour) << look;
    }
}
