/*
 * Runs objects with box colliders and rigid bodies through Runtime frames and checks what game
 * code sees: poses, trigger calls, ray hits and body counts. Box and Body build an object, Frames
 * advances time, and TriggerProbe writes its calls into a log shared with the test. Poses travel
 * both ways: an object moved by code takes its body along, and a simulated body writes its pose
 * back to the object. Runtime and Physics are process-wide, so the fixture resets both around each
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/component_registry.h"
#include "engine/assets/prefabs.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/rigidbody.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Log = std::vector<std::string>;

// Records the trigger calls its object receives.
class TriggerProbe : public Component {
public:
    // Sharing the log lets several probes write into one list in call order, and keeps the lines
    // readable after a probe is destroyed.
    explicit TriggerProbe(std::shared_ptr<Log> log) : log(std::move(log)) {}
    void OnTriggerEnter(Object* other) override { log->push_back(Owner().name + " enter " + other->name); }
    void OnTriggerExit(Object* other) override { log->push_back(Owner().name + " exit " + other->name); }
    std::shared_ptr<Log> log;
};

class PhysicsComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        ASSERT_TRUE(Physics::Reset());
    }
    void TearDown() override {
        Runtime::Reset();
        Physics::Reset();
    }
    // One frame is 0.02 s, so 50 frames make a second. The velocity checks below count on one
    // physics step per frame.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Runtime::Step(0.02f);
        }
    }
    // Without a Rigidbody the box is fixed geometry, which is how the floors and the wall are
    // made.
    static Object& Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f)) {
        Object& o = Object::Create(name);
        o.localPosition = position;
        o.AddComponent<BoxCollider>().SetSize(size);
        return o;
    }
    // The body is dynamic unless kinematic is passed as true. A kinematic one goes where code puts
    // it and ignores gravity.
    static Rigidbody& Body(Object& o, bool kinematic = false) {
        Rigidbody& rb = o.AddComponent<Rigidbody>();
        rb.SetKinematic(kinematic);
        return rb;
    }
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(PhysicsComponentsTest, CubeMovedByCodeTellsBothObjectsWhenItEntersAndLeavesTheDetector) {
    Object& detector = Box("Detector", {0, 0, 0}, {2, 2, 2});
    detector.tag = "LetterDetector";
    detector.GetComponent<BoxCollider>()->SetTrigger(true);
    detector.AddComponent<TriggerProbe>(log);
    Object& cube = Box("Cube", {-5, 0, 0});
    Body(cube, true);
    cube.AddComponent<TriggerProbe>(log);

    for (int i = 1; i <= 50; ++i) {
        // The sweep moves 0.2 units per frame. With a detector 2 wide and a cube 1 wide they
        // overlap while x is between -1.5 and 1.5, so the cube both enters and leaves.
        cube.localPosition.x = -5.0f + 10.0f * float(i) / 50.0f;  // as a tween would, frame by frame
        Frames(1);
    }
    // ElementsAre checks order and count: one enter and one exit per side, with no repeats while
    // the boxes stay overlapped.
    EXPECT_THAT(*log, ElementsAre("Detector enter Cube", "Cube enter Detector", "Detector exit Cube",
                                  "Cube exit Detector"));
    EXPECT_EQ(cube.Position(), glm::vec3(5, 0, 0)) << "a kinematic body does not fall";
}

TEST_F(PhysicsComponentsTest, DynamicCubeFallsOntoTheFloorAndItsObjectFollows) {
    // The floor is 1 thick and centred at -0.5, so its top is y = 0 and a unit cube lying on a
    // face has its centre at 0.5.
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Object& cube = Box("Cube", {0, 3, 0});
    cube.localRotation = glm::quat(glm::vec3(0.3f, 1.1f, -0.7f));  // tumbles and settles on a face
    Rigidbody& rb = Body(cube);
    // Ten frames are 0.2 s of free fall: a speed near 2 and a drop of about 0.2, still well above
    // the floor.
    Frames(10);
    EXPECT_LT(cube.Position().y, 3.0f);
    EXPECT_LT(rb.Velocity().y, -1.0f);
    Frames(240);
    EXPECT_NEAR(cube.Position().y, 0.5f, 0.02f);
    // The pose written back to the object must not read as a move by code, or it would never sleep.
    EXPECT_TRUE(rb.IsSleeping());

    // Moved by code, it is taken there and falls again from that place.
    cube.SetPosition({4, 2, 0});
    // The body was asleep, so the move has to wake it as well, or the cube would hang at y = 2.
    Frames(1);
    EXPECT_NEAR(cube.Position().x, 4.0f, 1e-3f);
    EXPECT_LT(cube.Position().y, 2.0f);
}

TEST_F(PhysicsComponentsTest, CubeUnderATurnedParentSettlesAndSleeps) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Object& pile = Object::Create("Pile");
    pile.localPosition = {1.3f, 0.7f, -2.1f};
    // The body's pose is in world space and the object's is local, so each write-back goes through
    // the inverse of this turned parent. Rounding on that trip must not count as a move by code,
    // or the cube would stay awake.
    pile.localRotation = glm::quat(glm::vec3(0.0f, 0.9f, 0.0f));
    Object& cube = Object::Create("Cube", &pile);
    cube.localPosition = {0.4f, 2.0f, 0.3f};
    cube.localRotation = glm::quat(glm::vec3(0.5f, 0.2f, 0.9f));
    cube.AddComponent<BoxCollider>();
    Rigidbody& rb = Body(cube);
    Frames(250);
    EXPECT_NEAR(cube.Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(rb.IsSleeping());
}

TEST_F(PhysicsComponentsTest, TouchRayPassesIgnoreRaycastWallsAndNamesTheObject) {
    Object& wall = Box("Border Top", {0, 5, 0}, {4, 1, 4});
    wall.SetLayer(PhysicsLayers::kIgnoreRaycast);
    Object& cube = Box("Cube", {0, 0.5f, 0});
    Rigidbody& rb = Body(cube, true);

    // The default mask leaves out the wall's layer, so the ray reaches the cube, whose top is at y
    // = 1: 10 - 1 = 9.
    const auto hit = Physics::Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &cube);
    EXPECT_EQ(hit->rigidbody, &rb);
    EXPECT_EQ(hit->collider, cube.GetComponent<BoxCollider>());
    EXPECT_NEAR(hit->distance, 9.0f, 1e-3f);

    // With all layers the same ray stops at the wall's top, y = 5.5. The wall has no Rigidbody,
    // hence the null pointer.
    const auto wallHit = Physics::Raycast({0, 10, 0}, {0, -1, 0}, 100.0f, PhysicsLayers::kAll);
    ASSERT_TRUE(wallHit.has_value());
    EXPECT_EQ(wallHit->object, &wall);
    EXPECT_EQ(wallHit->rigidbody, nullptr);

    // A cube moved by code since the last step is found where it is now.
    cube.localPosition = {3, 0.5f, 0};
    // No frame runs between the move and these rays, so the query itself has to bring the body up
    // to date.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}).has_value());
    EXPECT_EQ(Physics::Raycast({3, 10, 0}, {0, -1, 0})->object, &cube);
}

TEST_F(PhysicsComponentsTest, ReleasedCubeDropsFromWhereTheTweenLeftItWithThePush) {
    Object& cube = Box("Cube", {0, 2, 0});
    Rigidbody& rb = Body(cube, true);
    Frames(2);
    cube.localPosition = {1, 2, 1};  // moved after the last step

    // The switch to dynamic must take the object's present pose, not the (0, 2, 0) of the last
    // step.
    rb.SetKinematic(false);
    // The force is 35 down and 17.5 along z. With mass 1 and a 0.02 s step, the speeds become (-35
    // - 9.81) x 0.02 = -0.896 and 17.5 x 0.02 = 0.35.
    rb.AddForce(glm::vec3(0, -1, 0) * 35.0f + glm::vec3(0, 0, 1) * 35.0f / 2.0f);
    Frames(1);
    const glm::vec3 v = rb.Velocity();
    EXPECT_NEAR(v.y, (-35.0f - 9.81f) * 0.02f, 1e-3f);
    EXPECT_NEAR(v.z, 17.5f * 0.02f, 1e-3f);
    EXPECT_NEAR(cube.Position().x, 1.0f, 1e-4f) << "released where it was held";
    // The position moves with the velocity just updated: 1 + 0.35 x 0.02 = 1.007.
    EXPECT_NEAR(cube.Position().z, 1.0f + v.z * 0.02f, 1e-4f);
}

TEST_F(PhysicsComponentsTest, SwitchingOffTheColliderOrTheObjectTakesTheBodyAway) {
    Object& cube = Box("Cube", {0, 0.5f, 0});
    Body(cube, true);
    BoxCollider& collider = *cube.GetComponent<BoxCollider>();
    auto hits = [] { return Physics::Raycast({0, 10, 0}, {0, -1, 0}).has_value(); };
    ASSERT_TRUE(hits());
    EXPECT_EQ(Physics::BodyCount(), 1u);

    collider.SetEnabled(false);  // a placed cube: kinematic, no collider
    // The shape leaves the ray queries at once, but the body stays because the Rigidbody is still
    // on the object.
    EXPECT_FALSE(hits());
    EXPECT_EQ(Physics::BodyCount(), 1u);
    collider.SetEnabled(true);
    EXPECT_TRUE(hits());

    cube.SetActive(false);
    // Deactivating the object removes the body itself, without waiting for a frame.
    EXPECT_EQ(Physics::BodyCount(), 0u);
    EXPECT_FALSE(hits());
    cube.SetActive(true);
    EXPECT_TRUE(hits());

    Destroy(&cube);
    // Gives Destroy a frame to take effect before the body count is read.
    Frames(1);
    EXPECT_EQ(Physics::BodyCount(), 0u);
    EXPECT_FALSE(hits());
}

TEST_F(PhysicsComponentsTest, ColliderFollowsTheObjectsScale) {
    Object& cube = Box("Cube", {0, 0, 0});
    cube.localScale = glm::vec3(2.0f);
    // Scale 2 makes the unit cube 2 high, so its top is at y = 1, seen without running a frame.
    EXPECT_NEAR(Physics::Raycast({0, 10, 0}, {0, -1, 0})->point.y, 1.0f, 1e-3f);
    cube.localScale = glm::vec3(4.0f);
    // The centre offset is scaled as well: 0.25 x 4 = 1, plus a half height of 2, puts the top at
    // y = 3.
    cube.GetComponent<BoxCollider>()->SetCenter({0, 0.25f, 0});
    EXPECT_NEAR(Physics::Raycast({0, 10, 0}, {0, -1, 0})->point.y, 3.0f, 1e-3f);
}

TEST_F(PhysicsComponentsTest, FieldsFromATemplateAreReadAndBadOnesNamed) {
    std::vector<std::string> lines;
    Logger::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Object& o = Object::Create("Detector");
    o.SetActive(false);  // as a template is built: fields first, then activation
    BoxCollider& collider = o.AddComponent<BoxCollider>();
    collider.Deserialize(
        nlohmann::json::parse(R"({"center":[0,1,0],"size":[2,2,2],"isTrigger":true,"friction":"x"})"));
    Rigidbody& rb = o.AddComponent<Rigidbody>();
    rb.Deserialize(nlohmann::json::parse(R"({"mass":-2,"isKinematic":true,"drag":0.5})"));
    // The sink refers to the local vector, so it is removed before that goes out of scope.
    Logger::SetSink({});
    o.SetActive(true);

    EXPECT_EQ(collider.Center(), glm::vec3(0, 1, 0));
    EXPECT_EQ(collider.Size(), glm::vec3(2, 2, 2));
    EXPECT_TRUE(collider.IsTrigger());
    // A bad field keeps its default, here friction 0.6 and mass 1, while the good fields beside it
    // still apply.
    EXPECT_EQ(collider.Friction(), 0.6f);
    EXPECT_EQ(rb.Mass(), 1.0f);
    EXPECT_TRUE(rb.IsKinematic());
    EXPECT_EQ(rb.Drag(), 0.5f);
    std::string all;
    for (const auto& l : lines) {
        all += l + "\n";
    }
    EXPECT_THAT(all, HasSubstr("\"friction\""));
    EXPECT_THAT(all, HasSubstr("\"mass\""));

    // The values were set while the object was inactive, so the body that exists after activation
    // must have picked them up.
    const BodyHandle body = Physics::BodyOf(o);
    EXPECT_TRUE(Physics::World().IsTrigger(body));
    EXPECT_TRUE(Physics::World().IsKinematic(body));
    EXPECT_EQ(Physics::World().GetBoxCenter(body), glm::vec3(0, 1, 0));
}

TEST_F(PhysicsComponentsTest, TemplatesBuildBodiesFromTheirFields) {
    RegisterPhysicsComponents();
    const auto tree = nlohmann::json::parse(R"({
        "name": "Play Area",
        "children": [
            {"name": "Detector", "tag": "LetterDetector", "transform": {"position": [0, 2, 0]},
             "components": [{"type": "BoxCollider", "fields": {"size": [3, 1, 3], "isTrigger": true}}]},
            {"name": "Letter", "transform": {"position": [0, 6, 0]},
             "components": [{"type": "BoxCollider"},
                            {"type": "Rigidbody", "fields": {"mass": 2}}, {"type": "TriggerProbe"}]}
        ]})");
    // Registered before the tree is built, since InstantiateTree has to resolve the type name. The
    // factory captures this test, so the registry is cleared at the end, before the fixture is
    // destroyed.
    ComponentRegistry::RegisterFactory("TriggerProbe",
                                       [this] { return std::make_unique<TriggerProbe>(log); });
    Object* root = Prefabs::InstantiateTree(tree, nullptr, "test");
    ASSERT_NE(root, nullptr);
    Object* detector = root->FindChild("Detector");
    Object* letter = root->FindChild("Letter");
    EXPECT_TRUE(Physics::World().IsTrigger(Physics::BodyOf(*detector)));
    EXPECT_EQ(Physics::World().GetMass(Physics::BodyOf(*letter)), 2.0f);

    // In 1.2 s the letter falls about 7 units from y = 6. It is clear of the detector once its
    // centre is below 1, as the detector's underside is at 1.5.
    Frames(60);  // the letter falls through the detector
    // Only the letter carries a probe, so only its side of each pair is logged.
    EXPECT_THAT(*log, ElementsAre("Letter enter Detector", "Letter exit Detector"));
    ComponentRegistry::Clear();
}

TEST_F(PhysicsComponentsTest, CubeThatFallsOutOfTheWorldIsHandedToTheGame) {
    Physics::World().SetKillPlane(-10.0f);
    Object& cube = Box("Letter", {0, 0, 0});
    Body(cube);
    std::vector<std::string> reported;
    Physics::SetLeftWorldHandler([&](Object& o, const glm::vec3& p) {
        reported.push_back(o.name);
        EXPECT_LT(p.y, -10.0f);
        // Moving the object inside the handler has to carry its body back up too; left below the
        // plane, it could not fall a second time.
        o.SetPosition({0, 5, 0});  // the game drops it back onto the pile
    });
    // 200 frames are 4 s. Starting each fall at rest, the drop from 0 to -10 takes about 1.4 s and
    // from 5 about 1.75 s, so two falls fit and a third would not finish.
    Frames(200);
    EXPECT_THAT(reported, ElementsAre("Letter", "Letter")) << "put back, it fell and was reported again";
}

TEST_F(PhysicsComponentsTest, ExplosionPushesTheCubeAwayFromTheBlast) {
    Physics::SetGravity({0, 0, 0});
    Object& cube = Box("Cube", {2, 0, 0});
    Rigidbody& rb = Body(cube);
    // The push fades linearly with the distance to the cube's centre: 10 x (1 - 2/4) = 5.
    // VelocityChange ignores mass, and the new velocity can be read before any frame runs.
    rb.AddExplosionForce(10.0f, {0, 0, 0}, 4.0f, 0.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(rb.Velocity().x, 5.0f, 1e-4f);
    // Five frames at speed 5 move the cube by about 0.5, from 2 to 2.5.
    Frames(5);
    EXPECT_GT(cube.Position().x, 2.4f);
}

TEST_F(PhysicsComponentsTest, BodiesMadeDirectlyOnTheWorldAreNotMistakenForObjects) {
    BodyDesc raw;
    raw.motion = BodyMotion::Static;
    raw.boxSize = {4, 1, 4};
    raw.isTrigger = true;
    raw.userData = 0xDEADBEEF;  // someone else's key, not a pointer of ours
    const BodyHandle rawBody = Physics::World().CreateBody(raw);
    Object& cube = Box("Cube", {0, 3, 0});
    Body(cube);
    cube.AddComponent<TriggerProbe>(log);
    // The cube falls through the raw trigger on its way down, but that body belongs to no object,
    // so the probe has nothing to report.
    Frames(60);
    EXPECT_THAT(*log, IsEmpty());
    // The nearest hit is the raw body, which has no object to name. The result is then empty; the
    // search does not go on to the cube further down the ray.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 100.0f, PhysicsLayers::kAll, QueryTriggers::Collide)
                     .has_value());
    // No component owns this body, so the test that created it also removes it.
    Physics::World().RemoveBody(rawBody);
}

TEST_F(PhysicsComponentsTest, BodiesMadeAfterARuntimeResetStillSimulate) {
    Object& first = Box("First", {0, 3, 0});
    Body(first);
    // Physics is not reset here, so the object must take its own body out of the world. The
    // reference first is dangling from this point on.
    Runtime::Reset();
    EXPECT_EQ(Physics::BodyCount(), 0u);

    Object& second = Box("Second", {0, 3, 0});
    Body(second);
    // Falling again shows that physics is still stepped by Runtime after the reset.
    Frames(10);
    EXPECT_LT(second.Position().y, 3.0f);
}

}  // namespace
}  // namespace Engine
