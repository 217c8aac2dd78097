/*
 * Drives the engine's object and component lifecycle one frame at a time and checks which calls
 * arrive and in what order. Probe components append "label:call" entries to the fixture's shared
 * log, Frames advances the runtime by a chosen time step, and the tests compare the log, weak
 * references or clock values afterwards. Many expectations depend on what ran earlier in the same
 * test, so the log is cleared between phases and the frame lengths must stay as they are. The
 * fixture resets the runtime around each test, so objects and frame counts do not carry over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/layer_mask.h"
#include "engine/core/probe_component.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace EngineTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LifecycleTest = EngineFixture;

// A component with no per-frame work at all.
class Plain : public Engine::Component {};

TEST_F(LifecycleTest, ActivationRunsParentsFirstAndDeactivationChildrenFirst) {
    Engine::Object& parent = Engine::Object::Create("parent");
    // The parent must be inactive before the probes are added, otherwise Awake and OnEnable would
    // be logged during AddComponent.
    parent.SetActive(false);
    Engine::Object& child = Engine::Object::Create("child", &parent);
    parent.AddComponent<Probe>(log, "P");
    child.AddComponent<Probe>(log, "C");
    EXPECT_THAT(*log, IsEmpty()) << "nothing wakes on an inactive object";

    parent.SetActive(true);
    EXPECT_THAT(*log, ElementsAre("P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable"));

    log->clear();
    // A frame of 0.02 s is exactly one fixed step. Here that step finds no started component, so
    // no FixedUpdate is logged; the same frame length repeated below does log one for each probe.
    Frames(1, 0.02f);
    EXPECT_THAT(*log,
                ElementsAre("P:Start", "C:Start", "P:Update", "C:Update", "P:LateUpdate", "C:LateUpdate"))
        << "fixed steps run before Start, so a new component's first fixed step is in its second frame";
    log->clear();
    Frames(1, 0.02f);
    EXPECT_THAT(*log, ElementsAre("P:FixedUpdate", "C:FixedUpdate", "P:Update", "C:Update", "P:LateUpdate",
                                  "C:LateUpdate"));

    log->clear();
    // Both probes are now awake and started, so switching off and on again shows just the enable
    // and disable pair, with the order reversed on the way down.
    parent.SetActive(false);
    EXPECT_THAT(*log, ElementsAre("C:OnDisable", "P:OnDisable"));
    log->clear();
    parent.SetActive(true);
    EXPECT_THAT(*log, ElementsAre("P:OnEnable", "C:OnEnable")) << "Awake and Start happen once";

    log->clear();
    Engine::Destroy(&parent);
    EXPECT_THAT(*log, IsEmpty()) << "destruction waits for the end of the frame";
    Frames(1);
    // The filter "On" drops the update calls that the last frame also logs. The whole tree is
    // disabled before the first OnDestroy, and children go before parents in both passes.
    EXPECT_THAT(Only("On"), ElementsAre("C:OnDisable", "P:OnDisable", "C:OnDestroy", "P:OnDestroy"));
}

TEST_F(LifecycleTest, StartWaitsUntilEnabledAndNewComponentsStartNextFrame) {
    Engine::Object& object = Engine::Object::Create("o");
    auto& first = object.AddComponent<Probe>(log, "A");
    // Disabling comes after AddComponent has already run Awake and OnEnable, but before the first
    // frame, so Start is still owed when the component is enabled again.
    first.SetEnabled(false);
    Frames(2);
    EXPECT_THAT(*log, ElementsAre("A:Awake", "A:OnEnable", "A:OnDisable"))
        << "no Start or Update while disabled";

    log->clear();
    first.SetEnabled(true);
    Frames(1, 0.01f);
    // OnEnable is logged by SetEnabled itself; the owed Start follows in the frame, ahead of that
    // frame's Update.
    EXPECT_THAT(*log, ElementsAre("A:OnEnable", "A:Start", "A:Update", "A:LateUpdate"));

    // A component added from Update gets its Start in the following frame, not in this one.
    struct Spawner : Engine::Component {
        std::shared_ptr<CallLog> log;
        bool done = false;
        void Update() override {
            if (!done) {
                // Set before B is added so that later Updates of the spawner add no second probe.
                done = true;
                Owner().AddComponent<Probe>(log, "B");
            }
        }
    };
    auto& spawner = object.AddComponent<Spawner>();
    // The log can be handed over after AddComponent because the spawner first reads it in Update,
    // which needs a frame.
    spawner.log = log;
    Frames(1, 0.01f);  // the spawner starts and, in its first Update, adds B
    // A keeps writing to the same log, so the check looks at B's entries alone. Awake and OnEnable
    // come from inside AddComponent, even in the middle of an Update pass.
    EXPECT_THAT(Only("B:"), ElementsAre("B:Awake", "B:OnEnable")) << "no Start, Update or LateUpdate yet";
    log->clear();
    Frames(1, 0.01f);
    EXPECT_THAT(Only("B:"), ElementsAre("B:Start", "B:Update", "B:LateUpdate"));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRefsThenReadAsNone) {
    Engine::Object& a = Engine::Object::Create("a");
    Engine::Object& b = Engine::Object::Create("b");
    auto& probe = b.AddComponent<Probe>(log, "B");
    // The references are taken while everything is alive; after destruction they must turn false
    // instead of dangling, for the object and for the component it owned.
    Engine::Ref<Engine::Object> refA(a);
    Engine::Ref<Engine::Object> refB(b);
    Engine::Ref<Probe> refProbe(probe);

    // a destroys b from its Update, while the frame is walking the update list.
    struct Killer : Engine::Component {
        Engine::Ref<Engine::Object> victim;
        // The killer keeps running after its victim is gone. From then on Get() returns null, and
        // Destroy ignores a null object.
        void Update() override { Engine::Destroy(victim.Get()); }
    };
    a.AddComponent<Killer>().victim = refB;
    Frames(1);
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refProbe);
    EXPECT_EQ(refProbe.Get(), nullptr);
    EXPECT_TRUE(refA);
    EXPECT_THAT(Only("OnDestroy"), ElementsAre("B:OnDestroy"));

    // A delayed destroy waits for game time.
    Engine::Destroy(&a, 0.25f);
    // Frames last 0.1 s by default: two of them reach 0.2 s, short of the 0.25 s delay, and the
    // third reaches 0.3 s.
    Frames(2);
    EXPECT_TRUE(refA);
    Frames(1);
    EXPECT_FALSE(refA);

    // Destroying one component leaves the object.
    Engine::Object& c = Engine::Object::Create("c");
    auto& plain = c.AddComponent<Plain>();
    Engine::Ref<Plain> refPlain(plain);
    Engine::Destroy(&plain);
    // Lookup stops finding the component as soon as Destroy is called, although its removal from
    // the object's list is checked only after the frame.
    EXPECT_EQ(c.GetComponent<Plain>(), nullptr) << "a component being destroyed is no longer found";
    Frames(1);
    EXPECT_FALSE(refPlain);
    EXPECT_TRUE(c.Components().empty());
    // Destroy accepts objects and components, so the cast states which kind of null is meant.
    Engine::Destroy(static_cast<Engine::Object*>(nullptr));  // ignored
}

TEST_F(LifecycleTest, OnDestroyMayDestroyAndCreateObjects) {
    struct Chain : Engine::Component {
        Engine::Ref<Engine::Object> next;
        void OnDestroy() override {
            // This request is made while the end-of-frame destruction is already running, so that
            // pass has to pick up work added behind it.
            Engine::Destroy(next.Get());
            Engine::Object::Create("born in OnDestroy");
        }
    };
    Engine::Object& first = Engine::Object::Create("first");
    Engine::Object& second = Engine::Object::Create("second");
    Engine::Ref<Engine::Object> secondRef(second);
    first.AddComponent<Chain>().next = secondRef;
    Engine::Destroy(&first);
    Frames(1);
    EXPECT_FALSE(secondRef) << "destruction asked for inside OnDestroy happens in the same frame";
    // Creating an object during destruction is allowed too, and the new one outlives the pass
    // because it has no parent being destroyed.
    EXPECT_NE(Engine::SceneManager::FindObject("born in OnDestroy"), nullptr);

    // A child attached to an object while it is being destroyed goes with it.
    struct Breeder : Engine::Component {
        Engine::Ref<Engine::Object>* late;
        // The new child is attached to an owner that is already on its way out. The reference
        // lives in the test body, so it can be read after the breeder is gone.
        void OnDestroy() override { *late = &Engine::Object::Create("late child", &Owner()); }
    };
    Engine::Ref<Engine::Object> late;
    Engine::Object& parent = Engine::Object::Create("parent");
    parent.AddComponent<Breeder>().late = &late;
    Engine::Destroy(&parent);
    Frames(1);
    EXPECT_EQ(Engine::SceneManager::FindObject("late child", true), nullptr);
    EXPECT_FALSE(late);
}

TEST_F(LifecycleTest, ComponentSearchesHonourInactiveOption) {
    Engine::Object& root = Engine::Object::Create("root");
    Engine::Object& hidden = Engine::Object::Create("hidden", &root);
    hidden.SetActive(false);
    auto& plain = hidden.AddComponent<Plain>();
    // By default the search downwards skips inactive objects; passing true includes them.
    EXPECT_EQ(root.GetComponentInChildren<Plain>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Plain>(true), &plain);
    EXPECT_EQ(root.GetComponentsInChildren<Plain>(true).size(), 1u);
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Plain>(), nullptr);
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Plain>(true), &plain);
    // The upward search starts at the object itself, and it finds the component although that
    // object is inactive.
    EXPECT_EQ(hidden.GetComponentInParent<Plain>(), &plain);
    EXPECT_FALSE(plain.IsAwake()) << "Awake waits for the first activation";
}

TEST_F(LifecycleTest, ReparentingKeepsWorldOrLocalTransform) {
    Engine::Object& parent = Engine::Object::Create("parent");
    parent.localPosition = {10, 0, 0};
    parent.localScale = {2, 2, 2};
    parent.SetLocalEulerAngles({0, 90, 0});
    Engine::Object& child = Engine::Object::Create("child");
    child.localPosition = {1, 2, 3};

    // With true the world position is kept: the child's local values are recomputed against the
    // parent's offset, scale and rotation, so it still reads (1, 2, 3) within rounding.
    child.SetParent(&parent, true);
    const glm::vec3 world = child.Position();
    EXPECT_NEAR(world.x, 1, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    EXPECT_NEAR(world.z, 3, 1e-4);

    // Detaching and attaching with false leave local values alone, so the (1, 0, 0) set in between
    // is read in the parent's space.
    child.SetParent(nullptr, false);
    child.localPosition = {1, 0, 0};
    child.SetParent(&parent, false);
    // Local (1,0,0) scaled by 2 and turned 90 degrees about y lands at (10, 0, -2).
    EXPECT_NEAR(child.Position().x, 10, 1e-4);
    EXPECT_NEAR(child.Position().z, -2, 1e-4);

    parent.SetParent(&child);  // a cycle: refused
    // Both links are checked, since a refused call must leave neither side changed.
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(LifecycleTest, FixedStepsCatchUpWithinBounds) {
    struct Counter : Engine::Component {
        int fixed = 0;
        void FixedUpdate() override {
            ++fixed;
            // Inside a fixed step DeltaTime reads as the fixed step, not as the length of the
            // frame.
            EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), Engine::Time::FixedDeltaTime());
        }
    };
    auto& counter = Engine::Object::Create("c").AddComponent<Counter>();
    Frames(1, 0.01f);  // starts; half a step accumulated
    // Clearing the counter makes each check count the steps of a single frame, while the runtime's
    // leftover time carries over.
    counter.fixed = 0;
    Frames(1, 0.05f);  // 0.06 accumulated: three steps
    EXPECT_EQ(counter.fixed, 3);
    counter.fixed = 0;
    Frames(1, 10.0f);  // a long hitch: clamped and bounded
    // At 0.02 s a step, ten seconds would ask for 500 steps; the cap keeps one slow frame from
    // causing a flood of them.
    EXPECT_EQ(counter.fixed, Engine::Runtime::kMaxFixedSteps);
}

TEST_F(LifecycleTest, TimeScaleSlowsGameTimeOnly) {
    Engine::Time::SetTimeScale(0.5f);
    Frames(4, 0.1f);
    // Four frames of 0.1 s give 0.4 s of real time and, at half speed, 0.2 s of game time.
    EXPECT_NEAR(Engine::Time::Elapsed(), 0.2, 1e-6);
    EXPECT_NEAR(Engine::Time::UnscaledTime(), 0.4, 1e-6);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Engine::Time::FrameCount(), 4u);
    Engine::Time::SetTimeScale(-1.0f);  // refused
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
    // Zero is a valid scale, unlike a negative one: frames still run but game time stands still.
    Engine::Time::SetTimeScale(0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.0f);
}

TEST_F(LifecycleTest, ApplicationBroadcastsPauseAndQuitOnce) {
    Engine::Object::Create("a").AddComponent<Probe>(log, "A");
    Engine::Object& sleeping = Engine::Object::Create("b");
    sleeping.SetActive(false);
    // Added to an inactive object, this probe never wakes, so it must hear neither pause nor quit.
    sleeping.AddComponent<Probe>(log, "B");
    int quitListener = 0;
    Engine::Application::AddQuitListener([&] { ++quitListener; });
    log->clear();

    Engine::Application::SetPaused(true);
    // Setting the state it already has sends nothing, so one Pause is logged for two calls.
    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(false);
    Engine::Application::Quit();
    Engine::Application::Quit();
    EXPECT_THAT(*log, ElementsAre("A:Pause", "A:Resume", "A:Quit")) << "only awake components hear it, once";
    EXPECT_EQ(quitListener, 1);
    EXPECT_TRUE(Engine::Application::IsQuitting());
    EXPECT_TRUE(Engine::Runtime::QuitRequested());
}

TEST_F(LifecycleTest, TriggerCallbacksReachAwakeComponents) {
    Engine::Object& a = Engine::Object::Create("a");
    Engine::Object& b = Engine::Object::Create("b");
    a.AddComponent<Probe>(log, "A");
    log->clear();
    a.SendTriggerEnter(&b);
    // No frame has run, so being awake is enough to receive a trigger; Start is not required.
    EXPECT_THAT(*log, ElementsAre("A:TriggerEnter b"));
}

TEST_F(LifecycleTest, LayersAreNamedAndBounded) {
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("nope"), -1);
    EXPECT_TRUE(Engine::LayerMask::SetLayerName(8, "Cube"));
    EXPECT_FALSE(Engine::LayerMask::SetLayerName(9, "Cube")) << "names are unique";
    EXPECT_FALSE(Engine::LayerMask::SetLayerName(32, "Out"));
    // Unknown names add no bit: layers 0 and 8 give 1 + 256 = 257.
    EXPECT_EQ(Engine::LayerMask::GetMask({"Default", "Cube", "missing"}), (1u << 0) | (1u << 8));

    Engine::Object& o = Engine::Object::Create("o");
    o.SetLayer(31);
    o.SetLayer(32);
    o.SetLayer(-1);
    // 31 is the highest layer. The two values outside 0 to 31 are ignored and leave the earlier
    // one in place.
    EXPECT_EQ(o.Layer(), 31);
}

}  // namespace
}  // namespace EngineTest
