#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/ease.h"
#include "engine/core/ease_curve.h"
#include "engine/core/tween.h"

namespace Utilities::UI {

enum class UIAnimationType { Fade = 0, Scale = 1, Move = 2, Rotate = 3, Color = 4 };
enum class UIAnimationEaseType { Ease = 0, AnimationCurve = 1 };

// An animation described as data: entries (fades, scales, moves, rotations, text colours) composed into one
// timeline by AnimationExtensions. Assets are shared and read-only once loaded.
//
// File form (assets/Animations/<name>.json), every key optional:
//   { "unscaledTime": true, "delay": 0, "loop": false, "loopType": "Restart" | "Yoyo" | "Incremental",
//     "loopCount": -1, "animations": [ <entry> ... ] }
// entry: { "animationType": "Fade" | "Scale" | "Move" | "Rotate" | "Color", "animationEaseType": "Ease" |
//   "AnimationCurve", "ease": "<easing name, e.g. OutBack>", "curve": {"keys": [{"time", "value",
//   "inTangent", "outTangent"}], "interpolation": "Hermite" | "Linear"}, "relative", "join", "duration",
//   "delay", "rotateMode": "Fast" | "FastBeyond360", "rotateLocal", "moveLocal", "enableFrom",
//   "moveFrom"/"moveTo"/"rotateFrom"/"rotateTo"/"scaleFrom"/"scaleTo": [x, y, z], "fadeFrom"/"fadeTo": 0..1,
//   "colorFrom"/"colorTo": [r, g, b, a] or "#RRGGBB[AA]" }
class AnimationBase {
public:
    // One entry of the timeline.
    struct Animation {
        UIAnimationType animationType = UIAnimationType::Fade;
        UIAnimationEaseType animationEaseType = UIAnimationEaseType::Ease;
        Engine::Ease ease = Engine::Ease::OutQuad;
        Engine::AnimationCurve curve;
        // Target values are offsets from the value at the entry's start (not for fades and colours).
        bool relative = false;
        // Starts with the previous element of the timeline instead of after it.
        bool join = true;
        float duration = 1.0f;
        // An empty interval of this length goes before the entry (played animations only).
        float delay = 0.0f;
        Engine::RotateMode rotateMode = Engine::RotateMode::Fast;
        bool rotateLocal = false;
        bool moveLocal = false;
        // Set the start value when the entry is built.
        bool enableFrom = false;
        glm::vec3 moveFrom{0.0f}, moveTo{0.0f};
        glm::vec3 rotateFrom{0.0f}, rotateTo{0.0f};
        glm::vec3 scaleFrom{0.0f}, scaleTo{0.0f};
        float fadeFrom = 0.0f, fadeTo = 0.0f;
        glm::vec4 colorFrom{0.0f}, colorTo{0.0f};
    };

    virtual ~AnimationBase() = default;

    bool unscaledTime = true;
    // Start delay of the whole timeline, added to the caller's.
    float delay = 0.0f;
    bool loop = false;
    Engine::LoopType loopType = Engine::LoopType::Restart;
    // -1 repeats for ever.
    int loopCount = -1;
    std::vector<Animation> animations;

    // Reads an asset from its JSON form; bad values are logged naming `origin` and the field and keep their
    // defaults. Fails (with the reason in *error) only when the text is not an object of the asset's shape.
    static bool FromJson(const nlohmann::json& json, std::string_view origin, AnimationBase& out,
                         std::string* error);
    // The asset assets/Animations/<name>.json, loaded once and shared; none (logged) when it is missing
    // or unreadable, or the name would leave the asset root.
    static std::shared_ptr<const AnimationBase> Find(std::string_view name);
    // Forgets the loaded assets (tests, content reloads).
    static void ClearCache();
};

// The concrete asset class.
class Animation : public AnimationBase {};

}  // namespace Utilities::UI
