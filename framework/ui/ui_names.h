#pragma once

namespace Utilities::UI {

// Name constants of the panel registry.
struct UIPanels {
    static constexpr const char* Start = "Start";
};

// Name constants of the dialog registry.
struct UIDialogs {
    static constexpr const char* Default = "Default";
};

}  // namespace Utilities::UI
