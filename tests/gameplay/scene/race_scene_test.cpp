/*
 * Checks how a race is reported and wired up: the text line made from a RaceResult, the outline
 * link that finds a letter's renderer, and the RaceScene that fills the static RaceLinks pointers
 * and calls the static onRaceEnd. The scene takes the time and the bot's score when taps go off
 * with gameEnding already set, and joins them to the GameStats passed to ShowEndGame. Static state
 * outlives a single test, so the tests check that it is cleared or put it back themselves.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/scene/mesh_renderer.h"
#include "gameplay/scene/race_outline_link.h"
#include "gameplay/scene/race_result.h"
#include "gameplay/scene/race_scene.h"
#include "gameplay/session/race_fixture.h"

TEST(RaceResultLineTest, FieldsInOrderWithTheEndNamedAndSecondsInHundredths) {
    struct Case {
        EndGameType end;
        double seconds;
        const char* line;
    };
    // The whole text is compared, so field order and number format matter. A default nlohmann json
    // object would sort its keys and put botScore first. Seconds are rounded to two places, 3.216
    // to 3.22 and 30.004 to 30.0, and whole values keep one decimal.
    for (const Case c : {
             Case{EndGameType::PlayerWins, 3.216,
                  R"({"level":5,"end":"PlayerWins","score":20,"stars":4,"botScore":7,"seconds":3.22})"},
             Case{EndGameType::BotWins, 41.0,
                  R"({"level":5,"end":"BotWins","score":20,"stars":4,"botScore":7,"seconds":41.0})"},
             Case{EndGameType::TimeIsUp, 30.004,
                  R"({"level":5,"end":"TimeIsUp","score":20,"stars":4,"botScore":7,"seconds":30.0})"},
         }) {
        RaceResult result;
        result.level = 5;
        result.end = c.end;
        result.score = 20;
        result.stars = 4;
        result.botScore = 7;
        result.seconds = c.seconds;
        EXPECT_EQ(RaceResultLine(result), c.line);
    }
}

TEST(RaceOutlineLinkTest, OutlinesTheCubesRendererAndKeepsTheDilationHeadless) {
    Engine::Runtime::Reset();
    RaceOutlineLink& link = RaceOutlineLink::Main();
    // the look on the letter's own object, and on a child of it
    Engine::Object& own = Engine::Object::Create("Own");
    Engine::MeshRenderer& ownMesh = own.AddComponent<Engine::MeshRenderer>();
    Letter& ownLetter = own.AddComponent<Letter>();
    // Here the letter sits on the parent and the renderer on its child, so the link has to look
    // below the letter's own object.
    Engine::Object& parent = Engine::Object::Create("Parent");
    Letter& childLetter = parent.AddComponent<Letter>();
    Engine::MeshRenderer& childMesh =
        Engine::Object::Create("Look", &parent).AddComponent<Engine::MeshRenderer>();
    for (auto [letter, mesh] : {std::pair{&ownLetter, &ownMesh}, std::pair{&childLetter, &childMesh}}) {
        link.SetOutline(letter, true);
        EXPECT_TRUE(mesh->Outline());
        link.SetOutline(letter, false);
        EXPECT_FALSE(mesh->Outline());
    }
    link.SetOutline(nullptr, true);  // a cube gone meanwhile is no error
    link.SetDilation(10);
    EXPECT_EQ(link.Dilation(), 10);
    link.SetDilation(1000);
    // Values above the limit are cut to 64 instead of being refused.
    EXPECT_EQ(link.Dilation(), 64);
    // The link is shared through Main(), so the large value is not left behind for whatever uses
    // it next.
    link.SetDilation(0);
    Engine::Runtime::Reset();
}

class RaceSceneTest : public RaceFixture {};

TEST_F(RaceSceneTest, InstallsItsLinksAndClearsThemWhenItGoes) {
    Engine::Object& holder = Engine::Object::Create("Race Scene");
    RaceScene& scene = holder.AddComponent<RaceScene>();
    EXPECT_EQ(RaceLinks::panels, &scene);
    // Only the change is checked here: the scene must have replaced the fixture's own sounds and
    // effects, whatever it put in their place.
    EXPECT_NE(RaceLinks::sounds, &sounds);
    EXPECT_NE(RaceLinks::effects, &effects);
    EXPECT_EQ(RaceLinks::outlines, &RaceOutlineLink::Main());
    Engine::Destroy(&holder);
    // A frame runs before the check. After it no static pointer may still lead to the destroyed
    // scene.
    Run(kFrame);
    EXPECT_EQ(RaceLinks::panels, nullptr);
    EXPECT_EQ(RaceLinks::sounds, nullptr);
    EXPECT_EQ(RaceLinks::effects, nullptr);
    EXPECT_EQ(RaceLinks::outlines, nullptr);
}

TEST_F(RaceSceneTest, TheRaceTimeRunsToTheEndNotToTheSwapsTapsOff) {
    RaceScene& scene = Engine::Object::Create("Race Scene").AddComponent<RaceScene>();
    std::vector<RaceResult> results;
    // The callback is static but holds a reference to the local vector, so it is cleared below
    // before the assertion that could leave the test early.
    RaceScene::onRaceEnd = [&results](const RaceResult& result) { results.push_back(result); };
    Race().bot.score = 3;
    scene.ShowGame();
    Run(2.0);
    scene.SetEventSystemEnabled(false);  // the swap spells the rest: taps off, but no end yet
    Race().bot.score = 5;
    Run(3.0);
    // This flag makes the difference: the same call with false froze nothing a moment ago, but now
    // it fixes the time and the bot's score.
    Race().gameEnding = true;
    scene.SetEventSystemEnabled(false);
    Race().bot.score = 9;  // whatever happens after the freeze is not the race's
    Run(1.0);
    GameStats stats;
    stats.endGameType = EndGameType::PlayerWins;
    stats.score = 12;
    stats.star = 4;
    scene.ShowEndGame(stats);
    RaceScene::onRaceEnd = nullptr;
    ASSERT_EQ(results.size(), 1u);
    // 2 + 3 seconds up to the freeze. The last second is left out, or this would be 6, and the
    // bot's score is the 5 of that moment, not the later 9.
    EXPECT_NEAR(results[0].seconds, 5.0, 0.05);
    EXPECT_EQ(results[0].botScore, 5);
    EXPECT_EQ(results[0].score, 12);
    EXPECT_EQ(results[0].end, EndGameType::PlayerWins);
}
