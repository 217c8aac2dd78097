/*
 * Keeps a body's settings (mass, kinematic flag, drag) in the component and passes live motion
 * calls on to the physics world. Setters and Deserialize write the fields first and then call
 * Physics::Refresh, so the fields hold the settings even while the component is inactive.
 * Velocity, sleep state and forces are not stored here: those calls look up the body's handle each
 * time and do nothing, or return a neutral value, when it is null.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_fields.h"

namespace Engine {

namespace {
// The body, while this component shapes it.
BodyHandle BodyFor(const Rigidbody& rb) {
    // The handle is looked up on every call and never cached, so a body that was removed or
    // replaced leaves no stale handle here.
    return rb.IsActiveAndEnabled() ? Physics::BodyOf(rb.Owner()) : BodyHandle{};
}
}  // namespace

void Rigidbody::SetMass(float value) {
    // Written as a negated comparison so that NaN is refused too: NaN > 0 is false, while a plain
    // value <= 0 test would let it through. Infinity passes the first test and is caught by
    // isfinite.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Logger::Warning("Rigidbody on '" + Owner().name + "': mass must be above 0, got " +
                        std::to_string(value));
        return;
    }
    mass = value;
    Physics::Refresh(*this);
}

void Rigidbody::SetKinematic(bool value) {
    if (isKinematic == value) {
        return;
    }
    isKinematic = value;
    Physics::Refresh(*this);
}

void Rigidbody::SetDrag(float linear, float angular) {
    // One non-finite argument rejects both, so the pair is never half applied.
    if (!std::isfinite(linear) || !std::isfinite(angular)) {
        return;
    }
    drag = linear;
    angularDrag = angular;
    Physics::Refresh(*this);
}

glm::vec3 Rigidbody::Velocity() const {
    const BodyHandle body = BodyFor(*this);
    return body.IsNull() ? glm::vec3(0.0f) : Physics::World().GetVelocity(body);
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
    if (const BodyHandle body = BodyFor(*this); !body.IsNull()) {
        Physics::World().SetVelocity(body, value);
    }
}

glm::vec3 Rigidbody::AngularVelocity() const {
    const BodyHandle body = BodyFor(*this);
    return body.IsNull() ? glm::vec3(0.0f) : Physics::World().GetAngularVelocity(body);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    if (const BodyHandle body = BodyFor(*this); !body.IsNull()) {
        Physics::World().SetAngularVelocity(body, value);
    }
}

bool Rigidbody::IsSleeping() const {
    const BodyHandle body = BodyFor(*this);
    // Without a body this reads false, the same as an awake one.
    return !body.IsNull() && Physics::World().IsSleeping(body);
}

void Rigidbody::WakeUp() {
    if (const BodyHandle body = BodyFor(*this); !body.IsNull()) {
        Physics::World().WakeUp(body);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (const BodyHandle body = BodyFor(*this); !body.IsNull()) {
        Physics::World().AddForce(body, force, mode);
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (const BodyHandle body = BodyFor(*this); !body.IsNull()) {
        Physics::World().AddTorque(body, torque, mode);
    }
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (const BodyHandle body = BodyFor(*this); !body.IsNull()) {
        // The body must stand where its object stands now, or the blast would push from a stale place.
        Physics::SyncObject(Owner());
        Physics::World().AddExplosionForce(body, force, position, radius, upwardsModifier, mode);
    }
}

void Rigidbody::Deserialize(const nlohmann::json& fields) {
    // Read into a copy so a bad value never reaches the field: with mass 1 and "mass": -2, the
    // check fails and mass stays 1.
    float newMass = mass;
    PhysicsFields::Read(fields, "Rigidbody", "mass", newMass);
    if (newMass > 0.0f) {
        mass = newMass;
    } else {
        Logger::Warning("Rigidbody: field \"mass\" must be above 0; kept " + std::to_string(mass));
    }
    PhysicsFields::Read(fields, "Rigidbody", "isKinematic", isKinematic);
    PhysicsFields::Read(fields, "Rigidbody", "drag", drag);
    PhysicsFields::Read(fields, "Rigidbody", "angularDrag", angularDrag);
    // A single refresh after the last field, so the body never sees a half-read set.
    Physics::Refresh(*this);
}

void Rigidbody::OnEnable() {
    Physics::Attach(*this);
}

void Rigidbody::OnDisable() {
    Physics::Detach(*this);
}

}  // namespace Engine
