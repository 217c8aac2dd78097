#pragma once

#include <string>

#include "engine/core/component.h"

namespace Utilities::UI {

// Opens a panel when bound to a button: panelName at childIndex.
class UIBaseShow : public Engine::Component {
public:
    std::string panelName;
    int childIndex = 0;

    virtual void Show();

    // fields: "panelName", "childIndex", "button" (true: the Button on this object calls Show)
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;

private:
    bool bindButton = false;
};

class UIElementShow : public UIBaseShow {};

}  // namespace Utilities::UI
