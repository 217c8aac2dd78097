/*
 * Exercises PhysicsWorld through its public calls: a test creates bodies from descriptions,
 * advances time in fixed steps and reads back positions, velocities, query hits or events. Small
 * helpers fill in the descriptions, turn seconds into steps and collect log lines. Table-driven
 * tests build a new world for each case, so no body, setting or pending event carries over. Events
 * are read either by taking them from the world after stepping or through a listener.
 */
#include "engine/physics/physics_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/logger.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Expected velocities and step counts are computed from this value, so it has to match the time
// that one StepFixed call advances.
constexpr float kStep = 0.02f;

// Leaves the box size at the description's default, a unit cube, so a cube placed at y = 0.5 rests
// exactly on a floor whose top is at 0.
BodyDesc Cube(glm::vec3 position, BodyMotion motion = BodyMotion::Dynamic) {
    BodyDesc d;
    d.motion = motion;
    d.position = position;
    return d;
}

// Size holds full edge lengths, not half extents: {20, 1, 20} centred at y = -0.5 fills y from -1
// to 0, which puts the floor's top at 0.
BodyDesc Box(glm::vec3 position, glm::vec3 size, BodyMotion motion = BodyMotion::Static) {
    BodyDesc d = Cube(position, motion);
    d.boxSize = size;
    return d;
}

void Simulate(PhysicsWorld& world, float seconds) {
    // Rounds to the nearest step instead of cutting off, so 0.5 s gives 25 steps even if the float
    // division comes out slightly low.
    const int steps = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < steps; ++i) {
        world.StepFixed();
    }
}

// Collects log lines for the duration of a test.
class LogCapture {
public:
    LogCapture() {
        // The sink holds a pointer to this object and is shared by the whole logger, so only one
        // capture should be alive at a time. Each line is copied into a string because the view
        // need not outlive the call.
        Logger::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // Runs before the lines member is destroyed, so no later log call can write into a dead
    // object.
    ~LogCapture() { Logger::SetSink({}); }
    std::string All() const {
        std::string all;
        for (const auto& l : lines) {
            all += l + "\n";
        }
        return all;
    }
    std::vector<std::string> lines;
};

// handles

TEST(PhysicsWorldBodies, HandleOfARemovedBodyStaysInvalidWhenItsSlotIsReused) {
    PhysicsWorld world;
    const BodyHandle first = world.CreateBody(Cube({0, 5, 0}));
    ASSERT_TRUE(world.IsValid(first));
    world.RemoveBody(first);
    world.RemoveBody(first);  // twice is harmless
    const BodyHandle second = world.CreateBody(Cube({1, 5, 0}));

    // The slot index is the same for both handles, so the validity checks below have to rest on
    // more than the index.
    EXPECT_EQ(second.index, first.index);
    EXPECT_FALSE(world.IsValid(first));
    EXPECT_TRUE(world.IsValid(second));
    EXPECT_FALSE(world.IsValid(BodyHandle{}));
    EXPECT_EQ(world.BodyCount(), 1u);

    // Created only now, so the log holds nothing from the two removals above.
    LogCapture log;
    world.SetPosition(first, {9, 9, 9});  // must not move the body now in the slot
    EXPECT_EQ(world.GetPosition(second), glm::vec3(1, 5, 0));
    EXPECT_THAT(log.All(), HasSubstr("no body for this handle"));
}

TEST(PhysicsWorldBodies, RefusesAnUnusableDescriptionNamingWhatIsWrong) {
    struct Case {
        const char* name;
        BodyDesc desc;
        const char* message;
    };
    BodyDesc massless = Cube({0, 0, 0});
    massless.mass = 0.0f;
    BodyDesc nanPosition = Cube({std::nanf(""), 0, 0});
    BodyDesc badLayer = Cube({0, 0, 0});
    badLayer.layer = 40;
    BodyDesc zeroRotation = Cube({0, 0, 0});
    // A quaternion of length zero cannot be normalized and so describes no rotation.
    zeroRotation.rotation = glm::quat(0, 0, 0, 0);
    const std::vector<Case> cases{
        {"massless dynamic", massless, "mass above 0"},
        {"nan position", nanPosition, "position"},
        {"layer out of range", badLayer, "layer 40"},
        {"zero quaternion", zeroRotation, "rotation"},
    };
    for (const auto& c : cases) {
        PhysicsWorld world;
        LogCapture log;
        // A refusal has three visible effects: a null handle, a log line that names the bad value,
        // and a world that still holds no body.
        EXPECT_TRUE(world.CreateBody(c.desc).IsNull()) << c.name;
        EXPECT_THAT(log.All(), HasSubstr(c.message)) << c.name;
        EXPECT_EQ(world.BodyCount(), 0u) << c.name;
    }
    // A massless static body is fine: statics have no mass.
    PhysicsWorld world;
    // Only the motion differs from the refused description and the mass is still 0, so the motion
    // alone decides whether mass is checked.
    BodyDesc wall = massless;
    wall.motion = BodyMotion::Static;
    EXPECT_FALSE(world.CreateBody(wall).IsNull());
}

// forces

TEST(PhysicsWorldForces, ForceModesChangeVelocityAsAGameEngineDoes) {
    struct Case {
        ForceMode mode;
        glm::vec3 expected;  // for (1, 2, 3) on a 2 kg body over one 0.02 s step
    };
    const glm::vec3 amount(1, 2, 3);
    // Force and Acceleration are scaled by the step time, Force and Impulse are divided by the
    // mass. For the x component of 1 that gives 0.01, 0.02, 0.5 and 1 in the order of the table.
    const std::vector<Case> cases{
        {ForceMode::Force, amount * kStep / 2.0f},
        {ForceMode::Acceleration, amount * kStep},
        {ForceMode::Impulse, amount / 2.0f},
        {ForceMode::VelocityChange, amount},
    };
    for (const auto& c : cases) {
        PhysicsWorld world;
        // Without this, gravity would add its own change to the y component.
        world.SetGravity({0, 0, 0});
        BodyDesc d = Cube({0, 0, 0});
        d.mass = 2.0f;
        const BodyHandle body = world.CreateBody(d);
        world.AddForce(body, amount, c.mode);
        world.StepFixed();
        const glm::vec3 v = world.GetVelocity(body);
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f) << int(c.mode);
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f) << int(c.mode);
        EXPECT_NEAR(v.z, c.expected.z, 1e-4f) << int(c.mode);
        // Applied once: the next step adds nothing.
        world.StepFixed();
        EXPECT_NEAR(glm::length(world.GetVelocity(body) - v), 0.0f, 1e-5f) << int(c.mode);
    }
}

TEST(PhysicsWorldForces, ExplosionFallsOffLinearlyAndLiftsWithTheUpwardsModifier) {
    struct Case {
        const char* name;
        glm::vec3 position;
        float radius;
        float upwards;
        glm::vec3 expected;  // velocity change from force 10, centre at the origin
    };
    // Strength falls as force * (1 - distance / radius): at distance 1 of 5 it is 10 * 0.8 = 8, at
    // distance 4 it is 2. The upwards value lowers the centre for the direction only: the cube at
    // x = 3 is pushed along (3, 1, 0), yet its strength is 10 * (1 - 3 / 5) = 4, taken from the
    // real centre. A radius of 0 turns off both falloff and range, and a body exactly at the
    // centre, which has no direction, is sent up.
    const std::vector<Case> cases{
        {"near the centre", {1, 0, 0}, 5, 0, {8, 0, 0}},
        {"near the edge", {0, 0, -4}, 5, 0, {0, 0, -2}},
        {"outside the radius", {6, 0, 0}, 5, 0, {0, 0, 0}},
        {"no radius: full force anywhere", {100, 0, 0}, 0, 0, {10, 0, 0}},
        {"lowered centre lifts", {3, 0, 0}, 5, 1, glm::vec3(3, 1, 0) / std::sqrt(10.0f) * 4.0f},
        {"at the centre goes up", {0, 0, 0}, 5, 0, {0, 10, 0}},
    };
    for (const auto& c : cases) {
        PhysicsWorld world;
        world.SetGravity({0, 0, 0});
        const BodyHandle body = world.CreateBody(Cube(c.position));
        world.AddExplosionForce(body, 10.0f, {0, 0, 0}, c.radius, c.upwards, ForceMode::VelocityChange);
        // Read without a step in between, so the velocity has to change within the call itself.
        const glm::vec3 v = world.GetVelocity(body);
        EXPECT_NEAR(glm::length(v - c.expected), 0.0f, 1e-4f)
            << c.name << ": got " << v.x << "," << v.y << "," << v.z;
    }
}

TEST(PhysicsWorldForces, StaticAndKinematicBodiesIgnoreForces) {
    PhysicsWorld world;
    const BodyHandle wall = world.CreateBody(Cube({0, 0, 0}, BodyMotion::Static));
    const BodyHandle held = world.CreateBody(Cube({3, 0, 0}, BodyMotion::Kinematic));
    for (const BodyHandle b : {wall, held}) {
        world.AddForce(b, {0, 100, 0}, ForceMode::VelocityChange);
        world.AddExplosionForce(b, 100, {0, -1, 0}, 10);
    }
    // Gravity is left on, so ten steps also show that neither body falls.
    Simulate(world, 0.2f);
    EXPECT_EQ(world.GetPosition(wall), glm::vec3(0, 0, 0));
    EXPECT_EQ(world.GetPosition(held), glm::vec3(3, 0, 0));
}

// motion

TEST(PhysicsWorldMotion, KinematicBodyHoldsItsPlaceAndDropsFromRestWhenReleased) {
    PhysicsWorld world;
    const BodyHandle cube = world.CreateBody(Cube({0, 10, 0}));
    Simulate(world, 0.5f);
    // Makes sure the cube really is falling before it is held; otherwise the zero velocity checked
    // after release would prove nothing.
    ASSERT_LT(world.GetVelocity(cube).y, -1.0f);

    world.SetKinematic(cube, true);
    const glm::vec3 heldAt = world.GetPosition(cube);
    Simulate(world, 0.5f);
    EXPECT_EQ(world.GetPosition(cube), heldAt);

    world.SetKinematic(cube, false);
    // The speed from before the hold must not come back on release.
    EXPECT_EQ(world.GetVelocity(cube), glm::vec3(0.0f));
    // Released with the grabber's push: down and away from the camera.
    world.AddForce(cube, {0, -35, 17.5f});
    world.StepFixed();
    const glm::vec3 v = world.GetVelocity(cube);
    // The push and gravity act together for a single step: (-35 - 9.81) * 0.02 = -0.8962, and 17.5
    // * 0.02 = 0.35 along z.
    EXPECT_NEAR(v.y, (-35.0f - 9.81f) * kStep, 1e-4f);
    EXPECT_NEAR(v.z, 17.5f * kStep, 1e-4f);
}

TEST(PhysicsWorldMotion, KinematicBodySweepsWhenMovedStepByStepButAJumpOnlyPlacesIt) {
    struct Case {
        const char* name;
        float stepLength;          // how far the kinematic box moves per step towards the cube
        float minSpeed, maxSpeed;  // of the cube it reaches
    };
    // A move of 0.2 per 0.02 s step is 10 m/s. The jump covers 9.2 in one step, which would be 460
    // m/s if it counted as motion, so the limit of 8 shows that it does not.
    const std::vector<Case> cases{
        {"swept at 10 m/s pushes the cube along", 0.2f, 5.0f, 20.0f},
        {"a jump onto it only nudges it out", 9.2f, 0.0f, 8.0f},
    };
    for (const auto& c : cases) {
        PhysicsWorld world;
        world.CreateBody(Box({0, -0.5f, 0}, {40, 1, 40}));
        const BodyHandle cube = world.CreateBody(Cube({10, 0.5f, 0}));
        const BodyHandle pusher = world.CreateBody(Cube({0, 0.5f, 0}, BodyMotion::Kinematic));
        float maxSpeed = 0.0f;
        // The pusher ends at x = 9.2 in both cases, with its face at 9.7 and so 0.2 inside the
        // cube's starting place. The small slack keeps the last step when repeated adding of 0.2
        // ends slightly above 9.2.
        for (float x = c.stepLength; x <= 9.2f + 1e-4f; x += c.stepLength) {
            world.SetPosition(pusher, {x, 0.5f, 0});
            world.StepFixed();
            // The peak is kept, not the final speed, because friction on the floor slows the cube
            // after the push.
            maxSpeed = std::max(maxSpeed, glm::length(world.GetVelocity(cube)));
        }
        world.StepFixed();
        maxSpeed = std::max(maxSpeed, glm::length(world.GetVelocity(cube)));
        EXPECT_GE(maxSpeed, c.minSpeed) << c.name;
        EXPECT_LE(maxSpeed, c.maxSpeed) << c.name;
    }
}

TEST(PhysicsWorldMotion, CubesRestingOnABodyFallWhenItGoesAway) {
    // A sleeping stack must not hang in the air when its support is taken away.
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*takeAway)(PhysicsWorld&, BodyHandle);
    };
    const std::vector<Case> cases{
        {"removed", [](PhysicsWorld& w, BodyHandle b) { w.RemoveBody(b); }},
        {"collider switched off", [](PhysicsWorld& w, BodyHandle b) { w.SetColliderEnabled(b, false); }},
        {"moved away",
         [](PhysicsWorld& w, BodyHandle b) {
             w.SetPosition(b, {20, 0.5f, 0});
         }},
    };
    for (const auto& c : cases) {
        PhysicsWorld world;
        world.CreateBody(Box({0, -0.5f, 0}, {20, 1, 20}));
        const BodyHandle below = world.CreateBody(Cube({0, 0.5f, 0}, BodyMotion::Static));
        const BodyHandle above = world.CreateBody(Cube({0, 1.5f, 0}));
        Simulate(world, 3.0f);
        // The test is only meaningful for a sleeping cube, since an awake one would fall without
        // being woken by the change.
        ASSERT_TRUE(world.IsSleeping(above)) << c.name;

        c.takeAway(world, below);
        Simulate(world, 1.0f);
        // From 1.5 the cube drops 1 to rest on the floor at 0.5. That takes under half a second,
        // so one second leaves time to settle.
        EXPECT_NEAR(world.GetPosition(above).y, 0.5f, 0.05f) << c.name;
    }
}

TEST(PhysicsWorldMotion, LayersThatDoNotCollidePassThroughEachOther) {
    PhysicsWorld world;
    world.CreateBody(Box({0, -0.5f, 0}, {20, 1, 20}));
    BodyDesc ghost = Cube({0, 2, 0});
    ghost.layer = 8;
    const BodyHandle passes = world.CreateBody(ghost);
    const BodyHandle lands = world.CreateBody(Cube({3, 2, 0}));
    // Half a second of falling brings both cubes to about y = 0.7, still clear of the floor, so
    // the rule changes for bodies already in motion but before any contact.
    Simulate(world, 0.5f);
    world.SetLayerCollision(8, PhysicsLayers::kDefault, false);
    // Arguments are swapped on purpose: the setting has to hold for the pair in either order.
    EXPECT_FALSE(world.GetLayerCollision(PhysicsLayers::kDefault, 8));
    Simulate(world, 1.5f);
    EXPECT_LT(world.GetPosition(passes).y, -1.0f);
    EXPECT_NEAR(world.GetPosition(lands).y, 0.5f, 0.05f);
}

// queries

class RaycastTest : public ::testing::Test {
protected:
    // Stacks everything under the ray that starts at y = 10. From the top down it meets the wall
    // at 5.5, the trigger at 3.5, the cube at 1 and the floor at 0, so each filter decides which
    // one is hit first.
    void SetUp() override {
        floor = world.CreateBody(Box({0, -0.5f, 0}, {20, 1, 20}));
        BodyDesc c = Cube({0, 0.5f, 0});
        c.userData = 42;
        cube = world.CreateBody(c);
        BodyDesc w = Box({0, 5, 0}, {4, 1, 4});
        w.layer = PhysicsLayers::kIgnoreRaycast;
        wall = world.CreateBody(w);
        BodyDesc t = Box({0, 3, 0}, {4, 1, 4});
        t.isTrigger = true;
        trigger = world.CreateBody(t);
    }
    std::optional<BodyHit> Down(float maxDistance = PhysicsWorld::kInfiniteDistance,
                                LayerBits mask = PhysicsLayers::kDefaultRaycastLayers,
                                QueryTriggers triggers = QueryTriggers::Ignore) {
        // The direction has length 2 to check that the world normalizes it.
        return world.Raycast({0, 10, 0}, {0, -2, 0}, maxDistance, mask, triggers);
    }
    PhysicsWorld world;
    BodyHandle floor, cube, wall, trigger;
};

TEST_F(RaycastTest, PassesIgnoreRaycastWallsAndHitsTheCubeBehind) {
    const auto hit = Down();
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, cube);
    EXPECT_EQ(hit->userData, 42u);
    // From y = 10 to the cube's top at 1 is 9 in world units; measured in lengths of the given
    // direction it would be 4.5.
    EXPECT_NEAR(hit->distance, 9.0f, 1e-3f);
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
}

TEST_F(RaycastTest, MaskDistanceTriggersAndDisabledCollidersDecideWhatIsHit) {
    // Turns a miss into a null handle, so the comparisons below fail cleanly instead of reading an
    // empty optional.
    auto first = [](const std::optional<BodyHit>& h) { return h ? h->body : BodyHandle{}; };
    EXPECT_EQ(first(Down(PhysicsWorld::kInfiniteDistance, PhysicsLayers::kAll)), wall);
    EXPECT_EQ(first(Down(PhysicsWorld::kInfiniteDistance, PhysicsLayers::kAll & ~PhysicsLayers::Bit(0))),
              wall);
    // The default mask still skips the wall, so the trigger is next in line once triggers count.
    EXPECT_EQ(first(Down(PhysicsWorld::kInfiniteDistance, PhysicsLayers::kDefaultRaycastLayers,
                         QueryTriggers::Collide)),
              trigger);
    // The cube's top is 9 away, so a ray of 8.9 ends just short of it.
    EXPECT_FALSE(Down(8.9f).has_value());
    EXPECT_FALSE(Down(PhysicsWorld::kInfiniteDistance, PhysicsLayers::kNone).has_value());
    // A zero direction cannot be normalized and has to count as a miss.
    EXPECT_FALSE(world.Raycast({0, 10, 0}, {0, 0, 0}).has_value());

    // With its collider off the cube is transparent to rays, and switching it on again restores
    // the hit without creating the body anew.
    world.SetColliderEnabled(cube, false);
    EXPECT_EQ(first(Down()), floor);
    world.SetColliderEnabled(cube, true);
    EXPECT_EQ(first(Down()), cube);
}

TEST(PhysicsWorldQueries, OverlapSphereFindsEachTouchingBodyOnceByLayer) {
    PhysicsWorld world;
    world.SetGravity({0, 0, 0});
    const BodyHandle near = world.CreateBody(Cube({0, 0, 0}));
    BodyDesc mid = Cube({3, 0, 0});
    mid.layer = 9;
    // With this offset the box spans x from 2.3 to 3.3, so a sphere of radius 2.4 touches it;
    // centred on the body it would start at 2.5 and be missed.
    mid.boxCenter = {-0.2f, 0, 0};  // off-centre boxes count by their real extent
    const BodyHandle middle = world.CreateBody(mid);
    world.CreateBody(Cube({6, 0, 0}));

    // ElementsAre also fixes the order and rejects duplicates, so a body listed twice would fail
    // here.
    EXPECT_THAT(world.OverlapSphere({0, 0, 0}, 2.4f), ElementsAre(near, middle));
    EXPECT_THAT(world.OverlapSphere({0, 0, 0}, 2.4f, ~PhysicsLayers::Bit(9)), ElementsAre(near));
    world.SetColliderEnabled(near, false);
    EXPECT_THAT(world.OverlapSphere({0, 0, 0}, 2.4f), ElementsAre(middle));
    EXPECT_TRUE(world.OverlapSphere({0, 0, 0}, 0.0f).empty());
}

// events

TEST(PhysicsWorldTriggers, KinematicCubeMovedByCodeEntersAndLeavesTheDetectorOnce) {
    PhysicsWorld world;
    BodyDesc detector = Box({0, 0, 0}, {2, 2, 2});
    detector.isTrigger = true;
    detector.tag = "LetterDetector";
    detector.userData = 7;
    const BodyHandle trigger = world.CreateBody(detector);
    BodyDesc held = Cube({-5, 0, 0}, BodyMotion::Kinematic);
    held.userData = 9;
    const BodyHandle cube = world.CreateBody(held);

    // As a tween would: a new position each step, there and back again.
    std::vector<std::pair<TriggerEvent, float>> seen;
    // Covers 10 units in 100 steps, 0.1 per step. Taking the events after each step lets every one
    // be stored with the x at which it appeared.
    auto sweep = [&](float from, float to) {
        const int steps = 100;
        for (int i = 1; i <= steps; ++i) {
            const float x = from + (to - from) * float(i) / steps;
            world.SetPosition(cube, {x, 0, 0});
            world.StepFixed();
            for (const auto& e : world.TakeTriggerEvents()) {
                seen.emplace_back(e, x);
            }
        }
    };
    sweep(-5, 5);
    sweep(5, -5);

    ASSERT_EQ(seen.size(), 4u);
    const TriggerPhase expected[] = {TriggerPhase::Enter, TriggerPhase::Exit, TriggerPhase::Enter,
                                     TriggerPhase::Exit};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const TriggerEvent& e = seen[i].first;
        EXPECT_EQ(e.phase, expected[i]) << i;
        EXPECT_EQ(e.a, trigger) << i;
        // The trigger is side a and the visiting body side b, for exits as well as enters, and
        // each side carries its own user data.
        EXPECT_EQ(e.b, cube) << i;
        EXPECT_EQ(e.userDataA, 7u) << i;
        EXPECT_EQ(e.userDataB, 9u) << i;
    }
    EXPECT_EQ(world.GetTag(seen[0].first.a), "LetterDetector");
    // The boxes first overlap when the cube's centre passes 1.5 from the detector's.
    EXPECT_NEAR(seen[0].second, -1.5f, 0.11f);
    EXPECT_NEAR(seen[1].second, 1.5f, 0.11f);
    EXPECT_NEAR(seen[2].second, 1.5f, 0.11f);
    EXPECT_NEAR(seen[3].second, -1.5f, 0.11f);
}

TEST(PhysicsWorldTriggers, BodyRestingInATriggerEntersOnceEvenAsItFallsAsleep) {
    PhysicsWorld world;
    world.CreateBody(Box({0, -0.5f, 0}, {20, 1, 20}));
    BodyDesc zone = Box({0, 1, 0}, {4, 2, 4});
    zone.isTrigger = true;
    world.CreateBody(zone);
    // The cube's underside starts at 2.5, above the zone's top at 2, so the enter comes from
    // falling in. It comes to rest at y = 0.5, well inside the zone.
    const BodyHandle cube = world.CreateBody(Cube({0, 3, 0}));

    int enters = 0, exits = 0;
    world.SetTriggerListener(
        [&](const TriggerEvent& e) { (e.phase == TriggerPhase::Enter ? enters : exits) += 1; });
    Simulate(world, 4.0f);
    EXPECT_TRUE(world.IsSleeping(cube));
    EXPECT_EQ(enters, 1);
    // Neither falling asleep nor lying still may look like leaving the zone.
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(world.TakeTriggerEvents().empty());  // a listener takes them all
}

TEST(PhysicsWorldTriggers, ListenerMayRemoveBodiesWhileEventsAreDelivered) {
    PhysicsWorld world;
    world.SetGravity({0, 0, 0});
    BodyDesc zone = Box({0, 0, 0}, {2, 2, 2});
    zone.isTrigger = true;
    const BodyHandle trigger = world.CreateBody(zone);
    // The cubes are mirror images: each starts 0.4 from the zone and closes in at 2 m/s, so both
    // enter in the same step and two events wait for the same delivery.
    const BodyHandle first = world.CreateBody(Cube({-1.9f, 0, 0}));
    const BodyHandle second = world.CreateBody(Cube({1.9f, 0, 0}));
    world.SetVelocity(first, {2, 0, 0});
    world.SetVelocity(second, {-2, 0, 0});

    std::vector<BodyHandle> delivered;
    world.SetTriggerListener([&](const TriggerEvent& e) {
        delivered.push_back(e.b);
        // The first delivery removes both cubes; the second event must not arrive.
        world.RemoveBody(first);
        world.RemoveBody(second);
    });
    Simulate(world, 0.5f);
    // Counted after all 25 steps, so removing the cubes inside the zone must not deliver exit
    // events either.
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(world.IsValid(trigger));
    EXPECT_EQ(world.BodyCount(), 1u);
}

TEST(PhysicsWorldLeaving, BodyBelowTheKillPlaneIsReportedOnceAndParked) {
    PhysicsWorld world;
    world.SetKillPlane(-10.0f);
    BodyDesc d = Cube({0, 0, 0});
    d.userData = 5;
    const BodyHandle cube = world.CreateBody(d);
    // Falling 10 takes about 1.4 s, so the cube is parked for the rest of the 3 s, in which it
    // would otherwise fall past -40.
    Simulate(world, 3.0f);

    auto left = world.TakeLeftWorldEvents();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].body, cube);
    EXPECT_EQ(left[0].userData, 5u);
    EXPECT_LT(left[0].position.y, -10.0f);
    // Parked where it was found, still there for its owner.
    EXPECT_TRUE(world.IsValid(cube));
    EXPECT_EQ(world.GetPosition(cube), left[0].position);
    EXPECT_EQ(world.GetVelocity(cube), glm::vec3(0.0f));
    // Another second under gravity must neither move the parked cube nor report it again.
    Simulate(world, 1.0f);
    EXPECT_EQ(world.GetPosition(cube), left[0].position);
    EXPECT_TRUE(world.TakeLeftWorldEvents().empty());

    // Put back, it simulates again and is reported again when it falls out again.
    world.SetPosition(cube, {0, 0, 0});
    Simulate(world, 0.5f);
    // Checked before the cube reaches the plane again, which shows that setting a position is
    // enough to end the parking.
    EXPECT_LT(world.GetPosition(cube).y, -0.5f);
    Simulate(world, 2.5f);
    EXPECT_EQ(world.TakeLeftWorldEvents().size(), 1u);
}

TEST(PhysicsWorldLeaving, BodyOutsideTheWorldBoundsIsReported) {
    PhysicsWorld world;
    world.SetGravity({0, 0, 0});
    world.SetWorldBounds({-5, -5, -5}, {5, 5, 5});
    const BodyHandle cube = world.CreateBody(Cube({0, 0, 0}));
    // At 0.2 per step the cube reaches x = 5 after about 25 steps, halfway through the simulated
    // second.
    world.SetVelocity(cube, {10, 0, 0});
    std::vector<LeftWorldEvent> left;
    world.SetLeftWorldListener([&](const LeftWorldEvent& e) { left.push_back(e); });
    Simulate(world, 1.0f);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].body, cube);
    // The report carries the first position past the bound, at most one step of 0.2 beyond it. It
    // is the body's position that counts: its box already sticks out from x = 4.5 on.
    EXPECT_GT(left[0].position.x, 5.0f);
    EXPECT_LT(left[0].position.x, 5.3f);
}

// time

TEST(PhysicsWorldTime, StepRunsTheFixedStepsDueAndDropsTimeBeyondTheBound) {
    PhysicsWorld world;
    // Too short for a step, so the time is kept and the next 0.01 completes one.
    EXPECT_EQ(world.Step(0.01f), 0);
    EXPECT_EQ(world.Step(0.01f), 1);
    // One second would be 50 steps, but only the allowed number is run so that a long frame does
    // not cause an even longer one.
    EXPECT_EQ(world.Step(1.0f), FixedStepClock::kDefaultMaxStepsPerFrame);
    EXPECT_EQ(world.StepCount(), 1u + FixedStepClock::kDefaultMaxStepsPerFrame);
    // The steps that ran cover 0.1 s, which is 5 steps of 0.02, and the remaining 0.9 s are
    // discarded.
    EXPECT_NEAR(world.Clock().Dropped(), 1.0 - 0.1, 1e-6);
    // Exactly one step shows that the discarded time left no backlog to catch up on.
    EXPECT_EQ(world.Step(0.02f), 1);
}

}  // namespace
}  // namespace Engine
