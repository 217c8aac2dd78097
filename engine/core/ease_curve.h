#pragma once

#include <vector>

namespace Engine {

// A keyframed curve used as a custom easing: maps time (normally 0..1) to progress. Authored animation
// data gives its keys; a tween evaluates it in place of a named easing.
class AnimationCurve {
public:
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        // Slopes (value per unit of time) arriving at and leaving the key; used by Hermite interpolation.
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    enum class Interpolation { Linear, Hermite };

    AnimationCurve() = default;
    // Keys may come in any order; they are sorted by time (equal times keep their given order).
    explicit AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation = Interpolation::Hermite);

    // The straight line from (0,0) to (1,1).
    static AnimationCurve Linear();
    // Flat tangents at (0,0) and (1,1): a smooth start and stop.
    static AnimationCurve EaseInOut();

    // The curve's value at time; clamped to the first and last key outside their span. A curve without keys
    // reads as the identity so that an empty custom easing still moves its tween.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys; }
    Interpolation GetInterpolation() const { return interpolation; }

private:
    std::vector<Keyframe> keys;
    Interpolation interpolation = Interpolation::Hermite;
};

}  // namespace Engine
