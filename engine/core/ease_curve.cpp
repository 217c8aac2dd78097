/*
 * Evaluates a keyframed curve by finding the two keys around a time and blending between them,
 * linearly or with cubic Hermite weights. The constructor's sort is what makes the binary search
 * in Evaluate valid.
 */
#include "engine/core/ease_curve.h"

#include <algorithm>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes, Interpolation mode)
    : keys(std::move(keyframes)), interpolation(mode) {
    // Two inner keys at one time form a jump: the one given first ends its segment, the other
    // starts the next.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() {
    return AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}, Interpolation::Linear);
}

AnimationCurve AnimationCurve::EaseInOut() {
    return AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}, Interpolation::Hermite);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return time;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // First key strictly after time; the one before it starts the segment.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    // The two clamps above guarantee a key on both sides of time, so neither iterator is out of
    // range.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    const float s = (time - a.time) / span;
    if (interpolation == Interpolation::Linear) {
        return a.value + (b.value - a.value) * s;
    }
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs 0..1, hence the factor span. EaseInOut at
    // 0.25 gives h01 = 0.15625, which is the result.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Engine
