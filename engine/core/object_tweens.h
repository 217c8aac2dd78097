#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/tween_handle.h"

namespace Engine {

class Object;

// Tweens of an object's transform, tied to the object's life: each ends quietly once the object is
// destroyed. Chain the handle for an ease, a delay or a callback as with any tween.
namespace ObjectTweens {

// World position.
TweenHandle Move(Object& object, glm::vec3 position, float seconds);
TweenHandle LocalMove(Object& object, glm::vec3 localPosition, float seconds);
TweenHandle Scale(Object& object, glm::vec3 localScale, float seconds);
TweenHandle LocalRotate(Object& object, glm::quat localRotation, float seconds);

}  // namespace ObjectTweens
}  // namespace Engine
