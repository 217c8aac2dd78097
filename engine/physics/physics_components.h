#pragma once

namespace Engine {

// Makes "BoxCollider" and "Rigidbody" available to templates and scenes (the component registry).
// The app calls it once at start-up, beside the other layers' registrations.
void RegisterPhysicsComponents();

}  // namespace Engine
