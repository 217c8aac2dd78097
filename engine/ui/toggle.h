#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine::UI {

// An on/off control: a click flips isOn and calls onValueChanged with the new value; the check graphic
// shows while on.
class Toggle : public Selectable {
public:
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Calls onValueChanged only when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Graphic* CheckGraphic() const { return graphic.Get(); }
    void SetCheckGraphic(Graphic* value);

    unsigned HandledEvents() const override { return Selectable::HandledEvents() | kClick; }
    void OnPointerClick(PointerEventData& data) override;

    // fields: Selectable's, "isOn", "graphic" (path of the check mark object)
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;

private:
    void ShowCheck();

    bool isOn = true;
    Ref<Graphic> graphic;
    std::string graphicPath;
};

}  // namespace Engine::UI
