#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"

namespace Engine {

class Rigidbody;

// A box-shaped collider on its object: solid, or a trigger that reports what enters it. Without a
// Rigidbody on the same object it is static; with one it is that body's shape. Disabling the
// component (or its object) takes the collider out of the world. Centre and size are in the
// object's own units and follow its scale.
class BoxCollider : public Component {
public:
    // shape
    const glm::vec3& Center() const { return center; }
    void SetCenter(const glm::vec3& value);
    const glm::vec3& Size() const { return size; }
    void SetSize(const glm::vec3& value);

    // behaviour
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    float Friction() const { return friction; }
    float Bounciness() const { return bounciness; }
    void SetMaterial(float newFriction, float newBounciness);

    // The Rigidbody on the same object, if any.
    Rigidbody* AttachedRigidbody() const;

    // fields: "center" [x,y,z], "size" [x,y,z], "isTrigger", "friction", "bounciness"
    void Deserialize(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0.0f;
};

}  // namespace Engine
