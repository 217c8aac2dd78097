#pragma once

#include "framework/tutorial/tutorial_module_base.h"

namespace Utilities::Tutorial {

// A box of text beside the target, sized to its text.
class TutorialModuleTextBox : public TutorialModuleBase {
public:
    bool localization = false;
    std::string localizationText;
    std::string text;
    int fontSize = 35;

    void Show(bool status, bool targetHighlight, int sortingOrder) override;
    // fields: the module's, "localization", "localizationText", "text", "fontSize"
    void Deserialize(const nlohmann::json& fields, std::string_view where) override;
};

}  // namespace Utilities::Tutorial
