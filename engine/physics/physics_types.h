#pragma once

#include <cstdint>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/body_handle.h"
#include "engine/physics/physics_layers.h"

namespace Engine {

// How a body moves.
enum class BodyMotion {
    Static,     // never moves by itself; code may still place it (walls, the floor, the detector)
    Dynamic,    // moved by gravity, contacts and forces
    Kinematic,  // moved only by code (tweens); pushes dynamic bodies and raises trigger events
};

// How AddForce, AddTorque and AddExplosionForce read their amount, as game engines do.
enum class ForceMode {
    Force,           // newtons, spread over the next fixed step (amount × step / mass)
    Acceleration,    // like Force, ignoring mass
    Impulse,         // newton-seconds, at once (amount / mass)
    VelocityChange,  // like Impulse, ignoring mass
};

// Whether a query reports trigger boxes.
enum class QueryTriggers { Collide, Ignore };

// Everything that makes a body, in world units. The box is the body's collider; its centre is an
// offset in the body's own frame and its size the full edge lengths (already multiplied by the
// object's scale).
struct BodyDesc {
    BodyMotion motion = BodyMotion::Dynamic;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float mass = 1.0f;  // dynamic bodies only; must be above 0
    glm::vec3 boxCenter{0.0f};
    glm::vec3 boxSize{1.0f};
    bool isTrigger = false;       // overlaps are reported, nothing bounces off it
    bool colliderEnabled = true;  // a disabled collider touches nothing and no query sees it
    float friction = 0.6f;
    float restitution = 0.0f;    // bounciness 0..1
    float linearDamping = 0.0f;  // drag, 0..1 per second
    float angularDamping = 0.05f;
    int layer = PhysicsLayers::kDefault;
    std::string tag = "Untagged";
    // The owner's own key (an object id, a pointer); handed back in events and hits.
    std::uint64_t userData = 0;
};

// The first body a ray meets.
struct BodyHit {
    BodyHandle body;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    std::uint64_t userData = 0;
};

enum class TriggerPhase { Enter, Exit };

// A trigger box and another collider began (Enter) or stopped (Exit) overlapping during a step.
// Each pair is reported once per entry. `a` is always a trigger; `b` may be one too.
struct TriggerEvent {
    TriggerPhase phase = TriggerPhase::Enter;
    BodyHandle a;
    BodyHandle b;
    std::uint64_t userDataA = 0;
    std::uint64_t userDataB = 0;
};

// A moving body went below the kill plane or out of the world bounds. The world parks it (no
// velocity, no simulation) where it was found until its owner moves it back or removes it.
struct LeftWorldEvent {
    BodyHandle body;
    glm::vec3 position{0.0f};
    std::uint64_t userData = 0;
};

}  // namespace Engine
