/*
 * Registers the box collider and rigid body component types with the component registry, each
 * under its own string name.
 */
#include "engine/physics/physics_components.h"

#include "engine/assets/component_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
}

}  // namespace Engine
