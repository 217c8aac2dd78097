/*
 * Checks delayed calls that are tied to an owner component and a string key. The tests schedule
 * calls on a Host, step frames of 0.1 seconds and look at what fired: rescheduling a key replaces
 * its call, and destroying the owner drops what is pending.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/invoker.h"
#include "engine/core/probe_component.h"

namespace EngineTest {
namespace {

using ::testing::ElementsAre;

using InvokerTest = EngineFixture;

class Host : public Engine::Component {};

TEST_F(InvokerTest, OneCallPerKeyAndReschedulingReplaces) {
    Host& host = Engine::Object::Create("o").AddComponent<Host>();
    CallLog calls;
    Engine::Invoker::Invoke(host, "Refresh", 0.3f, [&] { calls.push_back("first"); });
    Engine::Invoker::Invoke(host, "Other", 0.2f, [&] { calls.push_back("other"); });
    Frames(2);  // t = 0.2
    // Asked for at t = 0.2 with a delay of 0.3, so it is due at 0.5, the last of the three frames
    // below.
    Engine::Invoker::Invoke(host, "Refresh", 0.3f, [&] { calls.push_back("second"); });
    EXPECT_TRUE(Engine::Invoker::IsInvoking(host, "Refresh"));
    Frames(3);  // t = 0.5: the replaced call would have fired at 0.3
    EXPECT_THAT(calls, ElementsAre("other", "second"));
    EXPECT_FALSE(Engine::Invoker::IsInvoking(host));

    Engine::Invoker::Invoke(host, "Refresh", 0.1f, [&] { calls.push_back("cancelled"); });
    Engine::Invoker::CancelInvoke(host, "Refresh");
    Frames(2);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(InvokerTest, FiresOnInactiveOwnersAndEndsWithDestruction) {
    Engine::Object& object = Engine::Object::Create("o");
    Host& host = object.AddComponent<Host>();
    int fired = 0;
    Engine::Invoker::Invoke(host, "Hide", 0.1f, [&] { ++fired; });
    object.SetActive(false);
    host.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(fired, 1) << "keyed calls do not stop with deactivation";

    Engine::Invoker::Invoke(host, "Hide", 0.2f, [&] { ++fired; });
    Engine::Destroy(&object);
    // The call was due after two frames, so three would have shown it.
    Frames(3);
    EXPECT_EQ(fired, 1) << "destroying the owner cancels its calls";
}

TEST_F(InvokerTest, RepeatingCallsKeepTheirRhythmAndMayRescheduleThemselves) {
    Host& host = Engine::Object::Create("o").AddComponent<Host>();
    int ticks = 0;
    Engine::Invoker::InvokeRepeating(host, "Tick", 0.1f, 0.2f, [&] { ++ticks; });
    Frames(5);  // 0.1, 0.3, 0.5
    EXPECT_EQ(ticks, 3);
    Engine::Invoker::CancelInvoke(host);

    int chained = 0;
    // A std::function, so that the lambda can name itself. It is captured by reference and must
    // outlive the calls; the chain ends after three of them, within the five frames below.
    std::function<void()> again = [&] {
        if (++chained < 3) {
            Engine::Invoker::Invoke(host, "Chain", 0.1f, again);
        }
    };
    Engine::Invoker::Invoke(host, "Chain", 0.1f, again);
    Frames(5);
    EXPECT_EQ(chained, 3);
}

}  // namespace
}  // namespace EngineTest
