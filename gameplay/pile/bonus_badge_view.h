#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

// The bonus badge on the race screen: shows the score manager's multiplier ("X2" to "X5") and its
// draining ring. It sits on the badge object the score manager shows and hides, and reads the
// manager each frame while shown.
class BonusBadgeView : public Engine::Component {
public:
    // The ring is full when the window opens (the manager's ring starts at kRingStart) and empty
    // when it closes.
    static float RingFill(float managerRing);

    // Children "bonusRadialSlider" (a filled image) and "bonusValueText" (a text).
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

    Engine::Ref<Engine::UI::Image> ring;
    Engine::Ref<Engine::UI::Text> valueText;

private:
    void Refresh();
};
