#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/tween_sequence_handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/tutorial/tutorial_types.h"
#include "framework/ui/animation_base.h"

namespace Utilities::Tutorial {

// How a module draws attention: a fade-in, a float back and forth, a pulse of scale, or an animation asset.
struct TutorialFx {
    bool fadeInEffect = false;
    float fadeInTime = 0.0f;
    bool floatEffect = false;
    float floatTime = 1.0f;
    float floatRange = 50.0f;
    bool scaleEffect = false;
    float scaleTime = 0.75f;
    float scaleAmount = 0.9f;
    bool customEffect = false;
    std::shared_ptr<const UI::AnimationBase> customAnimation;

    // fields: the members above by name; "customAnimation" is an animation asset name.
    void Deserialize(const nlohmann::json& fields, std::string_view where);
};

// Settings shared by the visual modules of a step (arrow, highlight, message, text box, screen): where the
// module's instance goes relative to its target, its size and its effect. The instances themselves belong
// to the tutorial manager and are reused by every step.
class TutorialModuleBase {
public:
    virtual ~TutorialModuleBase() = default;

    PositionMode positionMode = PositionMode::TransformBased;
    glm::vec2 customPosition{0.0f};
    // Path of the element pointed at, from a root object of the loaded scenes ("MenuCanvas/PlayButton").
    std::string targetPath;
    Engine::Ref<Engine::Object> target;
    PlacementType placementType = PlacementType::Center;
    glm::vec2 positionOffset{0.0f};
    bool overrideSize = false;
    glm::vec2 customSize{0.0f};
    TutorialFx effect;
    bool forceSizeCheck = false;
    Engine::SequenceHandle timeline;
    Engine::Ref<Engine::UI::Canvas> canvas;

    // Shows or hides the module; showing with targetHighlight lifts the target above the dim layer at
    // sortingOrder (-1 keeps the order of the lifted canvas). Every module calls this last.
    virtual void Show(bool status, bool targetHighlight, int sortingOrder);
    void SetCanvas(Engine::UI::Canvas* value) { canvas = value; }
    Engine::UI::Canvas* GetCanvas() const { return canvas.Get(); }
    // Stops the running effect timeline (and the fade-in).
    void KillAnimations();
    // The module's size in whole pixels of the canvas; with forceSizeCheck its text's preferred size + 50.
    glm::vec2 CalculateModuleSize(const Engine::UI::RectTransform& rect) const;
    void PlayAnimations(Engine::Object& instance);
    // The end point of the float effect from the instance's local position.
    glm::vec2 CalculateAnimation(const Engine::Object& instance, const TutorialFx& fx) const;
    // Places the instance by positionMode (beside the target, or at customPosition).
    void CalculateTransform(Engine::Object& instance);
    void SetSize(Engine::UI::RectTransform& rect) const;
    // Position of the module relative to the target's centre for the placement.
    glm::vec2 CalculatePositionFromCanvas(const Engine::UI::RectTransform& rect) const;

    // The placement rule itself: module size and target size in, offset from the target's centre out.
    static glm::vec2 PlacementOffset(PlacementType placement, glm::vec2 moduleSize, glm::vec2 targetSize);
    // The float effect's end point from a local position.
    static glm::vec2 FloatTarget(PlacementType placement, glm::vec2 from, float range);

    // Finds the target by targetPath; false when a path is set and nothing answers it.
    bool ResolveTarget();
    // Whether the module needs a target to be placed (TransformBased).
    bool NeedsTarget() const { return positionMode == PositionMode::TransformBased; }

    // fields: "positionMode", "customPosition", "target" (path), "placementType", "positionOffset",
    // "overrideSize", "customSize", "effect" {TutorialFx}, "forceSizeCheck", and the kind's own.
    virtual void Deserialize(const nlohmann::json& fields, std::string_view where);

    // A descendant of a root object of the loaded scenes by path ("Root/Child/..."), or nullptr.
    static Engine::Object* FindInScenes(std::string_view path);

private:
    Engine::TweenHandle fade;
};

}  // namespace Utilities::Tutorial
