#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Utilities::UI {

class UIDraggableManager;

// The bar shown while a screen's layout is being arranged: done stores the layout and leaves edit mode,
// reset brings the first places back. It sits beside the UIDraggableManager of the screen.
class UIDraggableEditBar : public Engine::Component {
public:
    // Paths from this object: the bar (hidden until arranging) and its two buttons.
    std::string barPath = "ArrangeBar";
    std::string doneButtonPath = "ArrangeBar/DoneButton";
    std::string resetButtonPath = "ArrangeBar/ResetButton";

    // Edit mode on, bar shown.
    void Begin();
    // Layout stored, edit mode off, bar hidden.
    void Done();
    void ResetLayout();
    bool IsArranging() const;

    // fields: "bar", "doneButton", "resetButton" (paths)
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;

private:
    UIDraggableManager* Manager() const;

    Engine::Ref<Engine::Object> bar;
};

}  // namespace Utilities::UI
