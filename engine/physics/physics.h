#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"

namespace Engine {

class BoxCollider;
class Object;
class Rigidbody;

// What a ray met, as scene objects.
struct RaycastHit {
    Object* object = nullptr;  // the object carrying the collider
    BoxCollider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // none for a static collider
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// The scene's physics: one PhysicsWorld behind the Rigidbody and BoxCollider components.
//
// Each fixed step of the runtime (its Physics phase, after FixedUpdate) it copies poses that code
// changed into the world (kinematic bodies move there and push what they meet; static colliders move;
// dynamic bodies are teleported), runs the step, writes the poses of moving bodies back to their
// objects, and then calls OnTriggerEnter/OnTriggerExit(other) on every component of both objects of
// each pair. The phase hook is registered while any body exists.
// Main thread only.
class Physics {
public:
    using LeftWorldHandler = std::function<void(Object& object, const glm::vec3& position)>;

    // queries (poses changed by code since the last step are taken into account)
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = PhysicsWorld::kInfiniteDistance,
                                             LayerBits layerMask = PhysicsLayers::kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<BoxCollider*> OverlapSphere(const glm::vec3& center, float radius,
                                                   LayerBits layerMask = PhysicsLayers::kAll,
                                                   QueryTriggers triggers = QueryTriggers::Collide);

    // world
    static void SetGravity(const glm::vec3& gravity) { World().SetGravity(gravity); }
    static glm::vec3 Gravity() { return World().GetGravity(); }
    // Called when a moving body falls below the kill plane or leaves the world bounds (both set on
    // World()); the body is parked where it was found. The default handler logs a warning naming the
    // object; the game may move the object back (which wakes the body) or destroy it.
    static void SetLeftWorldHandler(LeftWorldHandler handler);
    // The world itself, for settings (kill plane, bounds, layer collisions) and direct queries.
    static PhysicsWorld& World();
    // Bodies the components have in the world.
    static std::size_t BodyCount();

    // stepping
    // Copies poses changed by code into the world now.
    static void SyncTransforms();
    // One fixed step as described above; the runtime's Physics phase calls it.
    static void Simulate();
    // A fresh world with default settings; refused (with an error) while components still have bodies.
    static bool Reset();

    // called by the components
    static void Attach(BoxCollider& collider);
    static void Detach(BoxCollider& collider);
    static void Attach(Rigidbody& rigidbody);
    static void Detach(Rigidbody& rigidbody);
    // The body of the object the component sits on, if it has one now.
    static BodyHandle BodyOf(const Object& object);
    // Re-reads a component's fields into its body.
    static void Refresh(const BoxCollider& collider);
    static void Refresh(const Rigidbody& rigidbody);
    // Brings the body to the object's current pose before a change of motion (release of a held cube).
    static void SyncObject(const Object& object);
};

}  // namespace Engine
