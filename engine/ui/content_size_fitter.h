#pragma once

#include "engine/core/component.h"

namespace Engine::UI {

// Sizes its rectangle to what the layout group on the same object needs (a scroll view's content growing
// with its rows). Applied by the UI pass before the group lays out.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
    // fields: "horizontalFit", "verticalFit" ("Unconstrained"/"PreferredSize")
    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace Engine::UI
