/*
 * Builds each tween from a getter, a setter, an end value and a duration. The lambdas hold a raw
 * pointer, which does not keep the object alive, so SetTarget passes the life token along with it.
 */
#include "engine/core/object_tweens.h"

#include "engine/core/object.h"
#include "engine/core/tweens.h"

namespace Engine::ObjectTweens {

// Reads and writes through Position and SetPosition, so each step is converted through the
// parent's transform at that moment; the local variants write the field directly and move along
// with the parent.
TweenHandle Move(Object& object, glm::vec3 position, float seconds) {
    Object* target = &object;
    return Tween::To<glm::vec3>([target] { return target->Position(); },
                                [target](glm::vec3 p) { target->SetPosition(p); }, position, seconds)
        .SetTarget(object.LifeToken(), target);
}

TweenHandle LocalMove(Object& object, glm::vec3 localPosition, float seconds) {
    Object* target = &object;
    return Tween::To<glm::vec3>([target] { return target->localPosition; },
                                [target](glm::vec3 p) { target->localPosition = p; }, localPosition, seconds)
        .SetTarget(object.LifeToken(), target);
}

TweenHandle Scale(Object& object, glm::vec3 localScale, float seconds) {
    Object* target = &object;
    return Tween::To<glm::vec3>([target] { return target->localScale; },
                                [target](glm::vec3 s) { target->localScale = s; }, localScale, seconds)
        .SetTarget(object.LifeToken(), target);
}

// Works on the quaternion itself, with no detour through Euler angles.
TweenHandle LocalRotate(Object& object, glm::quat localRotation, float seconds) {
    Object* target = &object;
    return Tween::To<glm::quat>([target] { return target->localRotation; },
                                [target](glm::quat q) { target->localRotation = q; }, localRotation, seconds)
        .SetTarget(object.LifeToken(), target);
}

}  // namespace Engine::ObjectTweens
