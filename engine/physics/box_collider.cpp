/*
 * Keeps a box's shape and surface settings and passes changes on to its physics body. Setters
 * store first and then call Refresh, which reads the fields back from the component. Refresh does
 * nothing while this collider is not linked to a body, so values set before enabling take effect
 * when OnEnable attaches it.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_fields.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

void BoxCollider::SetCenter(const glm::vec3& value) {
    center = value;
    Physics::Refresh(*this);
}

void BoxCollider::SetSize(const glm::vec3& value) {
    size = value;
    Physics::Refresh(*this);
}

void BoxCollider::SetTrigger(bool value) {
    isTrigger = value;
    Physics::Refresh(*this);
}

void BoxCollider::SetMaterial(float newFriction, float newBounciness) {
    // Both values are checked before either is stored: (0.4, NaN) leaves friction unchanged too.
    if (!std::isfinite(newFriction) || !std::isfinite(newBounciness)) {
        Logger::Warning("BoxCollider: friction and bounciness must be finite; kept the current values");
        return;
    }
    friction = newFriction;
    bounciness = newBounciness;
    Physics::Refresh(*this);
}

Rigidbody* BoxCollider::AttachedRigidbody() const {
    return Owner().GetComponent<Rigidbody>();
}

void BoxCollider::Deserialize(const nlohmann::json& fields) {
    PhysicsFields::Read(fields, "BoxCollider", "center", center);
    PhysicsFields::Read(fields, "BoxCollider", "size", size);
    PhysicsFields::Read(fields, "BoxCollider", "isTrigger", isTrigger);
    PhysicsFields::Read(fields, "BoxCollider", "friction", friction);
    PhysicsFields::Read(fields, "BoxCollider", "bounciness", bounciness);
    Physics::Refresh(*this);
}

void BoxCollider::OnEnable() {
    Physics::Attach(*this);
}

void BoxCollider::OnDisable() {
    // The body is removed as well, unless a Rigidbody is still linked to it.
    Physics::Detach(*this);
}

}  // namespace Engine
