/*
 * Checks the two ways of running coroutines outside their own component: Coroutiner, which starts
 * them at once on a runner object in the active scene, and CoroutineTasker, which queues them and
 * runs one at a time by priority. Step routines write their start and end into a shared log, and
 * the order of its entries is what the tests compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "framework/core/framework_fixture.h"
#include "framework/tasks/coroutine_tasker.h"
#include "framework/tasks/coroutiner.h"

namespace {

using ::testing::ElementsAre;
using Utilities::Coroutiner;
using Utilities::CoroutineTasker;

// Records its start and end, with a wait of `frames` frames between them.
Engine::Routine Step(std::vector<std::string>& log, std::string name, int frames) {
    // Creating the routine logs nothing; the body runs only once it is started, so the entry marks
    // the real start. The name is taken by value because the caller's temporary is gone when the
    // routine resumes, while the log is a reference and must outlive it.
    log.push_back(name + " start");
    for (int i = 0; i < frames; ++i) {
        co_await Engine::NextFrame();
    }
    log.push_back(name + " end");
}

class TasksTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        for (const char* name : {"A", "B"}) {
            Engine::SceneManager::RegisterScene(name, [](Engine::Scene&) {});
        }
        Engine::SceneManager::LoadScene("A");
        Frames(1);
    }
    std::vector<std::string> log;
};

TEST_F(TasksTest, RunnerKeepsRoutinesGoingAndStopsOneByItsHandle) {
    const auto kept = Coroutiner::Start(Step(log, "kept", 3));
    const auto stopped = Coroutiner::Start(Step(log, "stopped", 3));
    EXPECT_EQ(Coroutiner::Runner().Owner().name, "_Coroutiner");
    // No frame has passed, yet "stopped start" is expected in the log: Start runs a routine up to
    // its first wait before returning.
    Coroutiner::Stop(stopped);
    Frames(5);
    EXPECT_THAT(log, ElementsAre("kept start", "stopped start", "kept end"));
    EXPECT_FALSE(kept.IsRunning());
}

TEST_F(TasksTest, RunnerBelongsToItsSceneAndIsRemadeAfterAChange) {
    Coroutiner::Start(Step(log, "long", 100));
    // Used only before the scene change, because the runner goes away with its scene.
    Engine::Object* first = &Coroutiner::Runner().Owner();
    EXPECT_EQ(&first->GetScene(), &Engine::SceneManager::ActiveScene());

    Engine::SceneManager::LoadScene("B");
    Frames(2);
    EXPECT_THAT(log, ElementsAre("long start")) << "the scene change stopped it";
    Coroutiner::Start(Step(log, "next", 1));
    Frames(2);
    EXPECT_THAT(log, ElementsAre("long start", "next start", "next end"));
    EXPECT_EQ(Coroutiner::Runner().Owner().GetScene().Name(), "B");
}

TEST_F(TasksTest, TasksRunOneAtATimeByPriorityThenByArrival) {
    EnableFrameworkLog();
    auto& tasker = Engine::Object::Create("tasker").AddComponent<CoroutineTasker>();
    // Nothing starts inside Add, so "one" can still overtake "five-a", which was added before it.
    tasker.Add(Step(log, "five-a", 2), "five-a", 5);
    tasker.Add(Step(log, "one", 2), "one", 1);
    tasker.Add(Step(log, "five-b", 2), "five-b", 5);
    Frames(2);
    // Added while "one" runs: waits for it even with the lowest number, then goes first.
    tasker.Add(Step(log, "zero", 1), "", 0);
    Frames(20);
    EXPECT_THAT(log, ElementsAre("one start", "one end", "zero start", "zero end", "five-a start",
                                 "five-a end", "five-b start", "five-b end"));
    EXPECT_TRUE(tasker.tasks.empty());
    // One line per named task; the unnamed one logs nothing. The count includes the finished task.
    const auto lines = Logged(Engine::LogLevel::Info, "Completed at");
    ASSERT_EQ(lines.size(), 3u);
    // When "one" ends, the list holds it, "zero" and both fives, hence 4; the last task counts
    // only itself.
    EXPECT_THAT(lines[0], ::testing::StartsWith("one - Completed at ("));
    EXPECT_THAT(lines[0], ::testing::EndsWith(". sn) - Task Count:4"));
    EXPECT_THAT(lines[2], ::testing::EndsWith("Task Count:1"));
}

TEST_F(TasksTest, CompletionLineDropsCloneAndRoundsTheTime) {
    // Every "(Clone)" is removed, and the time is rounded to two decimals without trailing zeros.
    // 1.005 is stored slightly below its written value, so it gives 1 and not 1.01.
    EXPECT_EQ(CoroutineTasker::CompletionText("Panel(Clone)(Clone)", 1.005, 3),
              "Panel - Completed at (1. sn) - Task Count:3");
    EXPECT_EQ(CoroutineTasker::CompletionText("Chest(Clone) intro", 12.345678, 1),
              "Chest intro - Completed at (12.35. sn) - Task Count:1");
    EXPECT_EQ(CoroutineTasker::CompletionText("a", 2.5, 2), "a - Completed at (2.5. sn) - Task Count:2");
}

TEST_F(TasksTest, DeactivatedTaskerKeepsItsListAndResumesWithoutRestartingTheRunningTask) {
    Engine::Object& holder = Engine::Object::Create("tasker");
    auto& tasker = holder.AddComponent<CoroutineTasker>();
    tasker.Add(Step(log, "first", 4), "first", 1);
    tasker.Add(Step(log, "second", 1), "second", 2);
    Frames(1);
    holder.SetActive(false);
    Frames(6);
    EXPECT_THAT(log, ElementsAre("first start", "first end")) << "the runner finished it on its own";
    // The finished task stays listed while the tasker is inactive; it is removed, without running
    // again, once the holder is active.
    EXPECT_EQ(tasker.tasks.size(), 2u);
    holder.SetActive(true);
    Frames(5);
    EXPECT_THAT(log, ElementsAre("first start", "first end", "second start", "second end"));
    EXPECT_TRUE(tasker.tasks.empty());
}

}  // namespace
