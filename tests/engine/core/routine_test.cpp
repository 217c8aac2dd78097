/*
 * Checks when coroutine routines resume, what stops them and that their frames are freed.
 * Components start routines through StartCoroutine, which runs the body at once up to its first
 * unfinished wait; later frames resume it. Progress is recorded in logs or counters owned by the
 * test, and FrameGuard shows whether a suspended frame still exists. Those counters are held by
 * pointer, so routines must be gone before the counters are.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/completion.h"
#include "engine/core/logger.h"
#include "engine/core/probe_component.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace EngineTest {
namespace {

using ::testing::ElementsAre;

using RoutineTest = EngineFixture;

// Counts live routine frames through a local whose destructor runs when the frame is freed.
struct FrameGuard {
    int* live;
    explicit FrameGuard(int* counter) : live(counter) { ++*live; }
    ~FrameGuard() { --*live; }
};

class Host : public Engine::Component {};

// Frame number at which a routine passes each of its waits.
Engine::Routine Timeline(std::shared_ptr<CallLog> log, Engine::TimedAwaiter wait, int repeats) {
    for (int i = 0; i < repeats; ++i) {
        // The same awaiter is awaited on every pass, so each wait has to be measured afresh: 0.3 s
        // at 0.1 s a frame resumes in frame 4 and then in frame 7.
        co_await wait;
        log->push_back(std::to_string(Engine::Time::FrameCount()));
    }
}

TEST_F(RoutineTest, TimedWaitsResumeInTheExpectedFrame) {
    struct Case {
        const char* what;
        Engine::TimedAwaiter wait;
        float timeScale;
        CallLog frames;
    };
    // Starting after frame 1, scaled waiting at half speed gains 0.05 s a frame, so 0.1 s takes
    // two frames: 3, then 5. A real-time wait of the same length takes one.
    const Case cases[] = {
        {"next frame", Engine::NextFrame(), 1.0f, {"2", "3"}},
        {"0.3 s at 0.1 s per frame", Engine::WaitForSeconds(0.3), 1.0f, {"4", "7"}},
        {"scaled seconds at half speed", Engine::WaitForSeconds(0.1), 0.5f, {"3", "5"}},
        {"real seconds ignore the scale", Engine::WaitForSecondsRealtime(0.1), 0.5f, {"2", "3"}},
        {"zero seconds still waits a frame", Engine::WaitForSeconds(0), 1.0f, {"2", "3"}},
    };
    for (const Case& c : cases) {
        // Frame count and time scale must start over for each case, as the expected values are
        // absolute frame numbers.
        Engine::Runtime::Reset();
        Engine::Time::SetTimeScale(c.timeScale);
        auto& host = Engine::Object::Create("host").AddComponent<Host>();
        Frames(1);  // frame 1: the routine starts here
        auto frames = std::make_shared<CallLog>();
        host.StartCoroutine(Timeline(frames, c.wait, 2));
        // Enough for the slowest case, whose last wait ends in frame 7.
        Frames(8);
        EXPECT_EQ(*frames, c.frames) << c.what;
    }
}

TEST_F(RoutineTest, EndOfFrameComesAfterLateUpdate) {
    Engine::Time::SetFixedDeltaTime(100.0f);  // keep fixed steps out of the log
    auto& probe = Engine::Object::Create("p").AddComponent<Probe>(log, "P");
    Frames(1);
    log->clear();
    // The probe is passed as an argument, not captured: parameters are copied into the coroutine
    // frame, while captures would die with this temporary lambda at the end of the statement.
    probe.StartCoroutine([](Probe* p) -> Engine::Routine {
        p->Record("started");
        co_await Engine::WaitForEndOfFrame();
        p->Record("end of frame");
        co_await Engine::WaitForEndOfFrame();
        p->Record("end of next frame");
    }(&probe));
    Frames(2);
    // "started" comes before any Update because StartCoroutine runs the body immediately. The
    // second wait, begun at the end of one frame, resumes at the end of the next, not in the same
    // one.
    EXPECT_THAT(*log, ElementsAre("P:started", "P:Update", "P:LateUpdate", "P:end of frame", "P:Update",
                                  "P:LateUpdate", "P:end of next frame"));
}

TEST_F(RoutineTest, PredicatesNestedRoutinesAndCompletions) {
    auto& host = Engine::Object::Create("host").AddComponent<Host>();
    bool open = false;
    int busy = 2;
    Engine::Completion<int> reply;
    auto steps = std::make_shared<CallLog>();

    auto child = [](std::shared_ptr<CallLog> s, int* b) -> Engine::Routine {
        s->push_back("child waits");
        co_await Engine::WaitWhile([b] { return *b > 0; });
        s->push_back("child done");
    };
    // Capturing by reference works here because the lambda and the locals it uses outlive the
    // routine.
    auto parent = [&]() -> Engine::Routine {
        co_await Engine::WaitUntil([] { return true; });  // already true: no wait
        steps->push_back("ready at once");
        co_await Engine::WaitUntil([&] { return open; });
        steps->push_back("opened");
        co_await child(steps, &busy);
        steps->push_back("after child");
        const int value = co_await reply;
        steps->push_back("reply " + std::to_string(value));
    };
    const Engine::RoutineHandle handle = host.StartCoroutine(parent());
    EXPECT_THAT(*steps, ElementsAre("ready at once"));
    // Two frames with the condition still false must add nothing to the steps.
    Frames(2);
    open = true;
    Frames(1);
    // One frame carries the parent past its wait and into the child, which runs up to its own
    // first wait.
    EXPECT_THAT(*steps, ElementsAre("ready at once", "opened", "child waits"));
    busy = 0;
    Frames(1);
    // The parent resumes in the frame in which its child finishes, with no extra frame between
    // them.
    EXPECT_THAT(*steps, ElementsAre("ready at once", "opened", "child waits", "child done", "after child"));
    EXPECT_TRUE(handle.IsRunning());
    reply.Complete(42);
    reply.Complete(7);  // the first value wins
    Frames(1);
    EXPECT_EQ(steps->back(), "reply 42");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StoppingFreesFramesIncludingNestedOnes) {
    int live = 0;
    // The endless loop never reaches its end, so the guard can only be released by destroying the
    // suspended frame.
    auto forever = [](int* counter) -> Engine::Routine {
        FrameGuard guard(counter);
        while (true) {
            co_await Engine::NextFrame();
        }
    };
    auto outer = [&](int* counter) -> Engine::Routine {
        FrameGuard guard(counter);
        co_await forever(counter);
    };

    struct Case {
        const char* how;
        std::function<void(Engine::Object&, Host&, Engine::RoutineHandle)> stop;
    };
    const Case cases[] = {
        {"StopCoroutine", [](Engine::Object&, Host& h, Engine::RoutineHandle r) { h.StopCoroutine(r); }},
        {"StopAllCoroutines", [](Engine::Object&, Host& h, Engine::RoutineHandle) { h.StopAllCoroutines(); }},
        {"owner deactivated", [](Engine::Object& o, Host&, Engine::RoutineHandle) { o.SetActive(false); }},
        {"owner destroyed", [](Engine::Object& o, Host&, Engine::RoutineHandle) { Engine::Destroy(&o); }},
        {"parent deactivated",
         [](Engine::Object& o, Host&, Engine::RoutineHandle) { o.Parent()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        Engine::Runtime::Reset();
        Engine::Object& top = Engine::Object::Create("top");
        Engine::Object& object = Engine::Object::Create("o", &top);
        Host& host = object.AddComponent<Host>();
        const auto handle = host.StartCoroutine(outer(&live));
        Frames(2);
        // Two guards are alive: the outer routine's and that of the nested routine it waits for.
        ASSERT_EQ(live, 2) << c.how;
        c.stop(object, host, handle);
        // Destroying the owner takes effect at the end of a frame, so every case is given one
        // before the check.
        Frames(1);
        EXPECT_EQ(live, 0) << c.how;
        EXPECT_FALSE(handle.IsRunning()) << c.how;
    }
    // Disabling only the component keeps its routines, as in the usual engines.
    Engine::Runtime::Reset();
    Host& host = Engine::Object::Create("o").AddComponent<Host>();
    const auto handle = host.StartCoroutine(forever(&live));
    host.SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(handle.IsRunning());
    // The routine survived the disabling, so its frame has to be freed here before the counter is
    // checked.
    Engine::Runtime::Reset();
    EXPECT_EQ(live, 0) << "a reset frees every frame";

    // Stopping a routine that already finished must not upset the owner's bookkeeping.
    Engine::Object& object = Engine::Object::Create("o");
    Host& owner = object.AddComponent<Host>();
    // This routine ends without waiting, so the handle refers to finished work from the start.
    const auto finished = owner.StartCoroutine([]() -> Engine::Routine { co_return; }());
    owner.StopCoroutine(finished);
    owner.StopCoroutine(finished);
    const auto running = owner.StartCoroutine(forever(&live));
    object.SetActive(false);
    EXPECT_FALSE(running.IsRunning()) << "deactivation still stops the remaining routine";
    Engine::Runtime::Reset();  // frees the frames while `live` still exists
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, RefusedOnInactiveObjectAndErrorsEndOnlyThatRoutine) {
    Engine::Object& object = Engine::Object::Create("o");
    Host& host = object.AddComponent<Host>();
    object.SetActive(false);
    int live = 0;
    auto guarded = [](int* counter) -> Engine::Routine {
        FrameGuard guard(counter);
        co_await Engine::NextFrame();
    };
    EXPECT_FALSE(host.StartCoroutine(guarded(&live)));
    // A refused routine leaves no guard behind, and its handle converts to false.
    EXPECT_EQ(live, 0);

    object.SetActive(true);
    std::vector<std::string> errors;
    // The sink writes into a local vector, so it is removed again before that vector goes out of
    // scope.
    Engine::Logger::SetSink([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    auto failing = []() -> Engine::Routine {
        co_await Engine::NextFrame();
        throw std::runtime_error("boom");
    };
    const auto bad = host.StartCoroutine(failing());
    // Started after the failing routine on the same component, to show that the exception does not
    // reach its neighbour.
    const auto good = host.StartCoroutine(guarded(&live));
    Frames(2);
    Engine::Logger::SetSink(nullptr);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_FALSE(good.IsRunning());
    // The exception does not escape from Frames; it becomes one logged error that contains its
    // message.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, RunnerRoutinesOutliveTheirStarterAndSceneSwitches) {
    Engine::SceneManager::RegisterScene("Next", [](Engine::Scene&) {});
    Engine::Object& starter = Engine::Object::Create("starter");
    int ticks = 0;
    auto ticking = [](int* t) -> Engine::Routine {
        while (true) {
            co_await Engine::NextFrame();
            ++*t;
        }
    };
    // Run takes no component, so neither the object destroyed next nor the scene switch can end
    // the routine.
    const auto handle = Engine::RoutineRunner::Run(ticking(&ticks));
    Engine::Destroy(&starter);
    Engine::SceneManager::LoadScene("Next");
    Frames(3);
    // One tick a frame, including the frame in which the scene changes.
    EXPECT_EQ(ticks, 3);
    Engine::RoutineRunner::Stop(handle);
    Frames(1);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace EngineTest
