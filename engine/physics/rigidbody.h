#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace Engine {

// Makes its object a moving body: pushed by gravity, contacts and forces, or, while kinematic, moved
// only by code (tweens), still pushing dynamic bodies and raising trigger events. Its shape is the
// BoxCollider on the same object; without one it falls through everything. Calls while the object is
// inactive have no effect, as the body is not in the world then.
class Rigidbody : public Component {
public:
    // mass and motion
    float Mass() const { return mass; }
    // Above 0; other values are refused with a warning.
    void SetMass(float value);
    bool IsKinematic() const { return isKinematic; }
    // A body released from kinematic starts from rest at its object's current pose.
    void SetKinematic(bool value);
    float Drag() const { return drag; }
    float AngularDrag() const { return angularDrag; }
    void SetDrag(float linear, float angular);

    // velocity (world units per second, radians per second)
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& value);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& value);
    bool IsSleeping() const;
    void WakeUp();

    // forces (ignored while kinematic)
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Away from `position` (lowered by upwardsModifier), falling off linearly to 0 at `radius`.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // fields: "mass", "isKinematic", "drag", "angularDrag"
    void Deserialize(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float mass = 1.0f;
    bool isKinematic = false;
    float drag = 0.0f;
    float angularDrag = 0.05f;
};

}  // namespace Engine
