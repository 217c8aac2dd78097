/*
 * Maps a pointer position to a value and the value back to the anchors of the fill and handle
 * rectangles. Input passes through SetFromPointer, SetNormalizedValue and SetValue, which limits
 * the value, redraws and notifies. Direction is handled only at the two ends, when reading the
 * pointer and when placing the rectangles, so the value itself knows nothing of it.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/object_path.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fields.h"
#include "engine/ui/ui_system.h"

namespace Engine::UI {

// A value that isn't finite yields the current one, so NaN never gets stored through the setters.
float Slider::Clamp(float v) const {
    if (!std::isfinite(v)) {
        return value;
    }
    // std::clamp needs its bounds in order, while minValue may be larger than maxValue; hence the
    // min and max.
    float clamped = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) {
        clamped = std::round(clamped);
    }
    return clamped;
}

// The old value is fitted to the new bounds: a value of 1 under a new range of 2 to 5 becomes 2,
// and listeners hear of it.
void Slider::SetRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) {
        Logger::Warning("Slider on \"" + Owner().name + "\": the range must be finite");
        return;
    }
    minValue = min;
    maxValue = max;
    SetValue(value);
    UpdateVisuals();
}

void Slider::SetValue(float newValue) {
    const float previous = value;
    SetValueWithoutNotify(newValue);
    // Compares what was stored, not what was asked for: requesting 12 on a 0 to 10 slider already
    // at 10 raises no event.
    if (value != previous) {
        onValueChanged.Invoke(value);
    }
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp(newValue);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (minValue == maxValue) {
        return 0.0f;
    }
    // Also works for a range that runs downwards: from 10 to 0, a value of 7.5 gives -2.5 / -10 =
    // 0.25.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

RectTransform* Slider::FillRect() const {
    Object* o = fill.Get();
    return o != nullptr ? RectOf(*o) : nullptr;
}

RectTransform* Slider::HandleRect() const {
    Object* o = handle.Get();
    return o != nullptr ? RectOf(*o) : nullptr;
}

// Only the anchors along the slider's axis change. At 0.3 in a reversed direction the fill spans
// 0.7 to 1 and the handle sits at 0.7. Apply must follow, since setting anchors alone does not
// move the object.
void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* f = FillRect()) {
        f->anchorMin[axis] = Reversed() ? 1.0f - n : 0.0f;
        f->anchorMax[axis] = Reversed() ? 1.0f : n;
        f->Apply();
    }
    if (RectTransform* h = HandleRect()) {
        h->anchorMin[axis] = h->anchorMax[axis] = Reversed() ? 1.0f - n : n;
        h->Apply();
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    // Measured along the fill's parent (the fill area) where there is one, else the whole control.
    Object* area = &Owner();
    // The fill's own rectangle changes with the value, so it can't serve as the scale; its parent
    // can.
    if (Object* f = fill.Get(); f != nullptr && f->Parent() != nullptr) {
        area = f->Parent();
    }
    const auto rect = UISystem::ScreenRect(*area);
    if (!rect) {
        return;
    }
    const int axis = Axis();
    float n = 0.0f;
    if (axis == 0 && rect->width > 0.0f) {
        n = (data.position.x - rect->x) / rect->width;
    } else if (axis == 1 && rect->height > 0.0f) {
        // For a rectangle at y 100 with height 200, a pointer at y 150 gives 1 - 0.25 = 0.75.
        n = 1.0f - (data.position.y - rect->y) / rect->height;  // screen y grows downwards
    }
    n = std::clamp(n, 0.0f, 1.0f);
    // Mirrors the reversal in UpdateVisuals, so the handle ends up under the pointer.
    SetNormalizedValue(Reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // The value jumps to the pressed spot at once, without waiting for a drag.
    SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::Deserialize(const nlohmann::json& fields) {
    Selectable::Deserialize(fields);
    Fields::Read(fields, "Slider", "minValue", minValue);
    Fields::Read(fields, "Slider", "maxValue", maxValue);
    Fields::Read(fields, "Slider", "wholeNumbers", wholeNumbers);
    Fields::Read(fields, "Slider", "value", value);
    Fields::ReadEnum(fields, "Slider", "direction", direction,
                     {{"LeftToRight", Direction::LeftToRight},
                      {"RightToLeft", Direction::RightToLeft},
                      {"BottomToTop", Direction::BottomToTop},
                      {"TopToBottom", Direction::TopToBottom}});
    Fields::Read(fields, "Slider", "fillRect", fillPath);
    Fields::Read(fields, "Slider", "handleRect", handlePath);
    // Must come after the bounds and wholeNumbers are read, since Clamp uses them. No event is
    // raised for a loaded value.
    value = Clamp(value);
}

void Slider::Awake() {
    Selectable::Awake();
    auto resolve = [&](const std::string& path, const char* what) -> Object* {
        if (path.empty()) {
            return nullptr;
        }
        Object* o = FindByPath(Owner(), path);
        if (o == nullptr || RectOf(*o) == nullptr) {
            Logger::Warning("Slider on \"" + Owner().name + "\": no rectangle at " + what + " \"" + path +
                            "\"");
            return nullptr;
        }
        return o;
    };
    fill = resolve(fillPath, "fillRect");
    handle = resolve(handlePath, "handleRect");
    // Comes last because it needs the references resolved just above.
    UpdateVisuals();
}

}  // namespace Engine::UI
