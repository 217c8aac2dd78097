#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine::UI {

class RectTransform;

// A value between minValue and maxValue set by pressing or dragging along the control; the fill
// rectangle's anchors follow the value and so does the handle. onValueChanged fires with each change.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UIEvent<float> onValueChanged;
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // Keeps the value inside the new range (notifying when it moves).
    void SetRange(float min, float max);
    float Value() const { return value; }
    // Clamped to the range (either way round) and rounded when wholeNumbers; notifies on change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // 0..1 along the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    RectTransform* FillRect() const;
    RectTransform* HandleRect() const;

    unsigned HandledEvents() const override { return Selectable::HandledEvents() | kDrag; }
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    // fields: Selectable's, "minValue", "maxValue", "wholeNumbers", "value", "direction", "fillRect",
    // "handleRect" (paths)
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    int Axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    Ref<Object> fill;
    Ref<Object> handle;
    std::string fillPath;
    std::string handlePath;
};

}  // namespace Engine::UI
