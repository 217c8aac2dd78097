#pragma once

#include "framework/tutorial/tutorial_module_base.h"

namespace Utilities::Tutorial {

// The frame drawn round the step's target.
class TutorialModuleHighlight : public TutorialModuleBase {
public:
    float alpha = 1.0f;

    void Show(bool status, bool targetHighlight, int sortingOrder) override;
    // fields: the module's, "alpha"
    void Deserialize(const nlohmann::json& fields, std::string_view where) override;
};

}  // namespace Utilities::Tutorial
