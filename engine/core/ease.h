#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The named easing curves of the tween engine. Each maps progress 0..1 to eased progress, 0 at 0 and 1 at 1;
// Back and Elastic overshoot on the way.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far the Back curves pull beyond their ends (about 10%).
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for t in 0..1 (t is clamped). `overshoot` only affects the Back curves.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

// The name as written in animation data ("OutQuad"); "Unknown" for a value outside the enumeration.
std::string_view EaseName(Ease ease);

// Parses a name written as EaseName gives it; none for anything else.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace Engine
