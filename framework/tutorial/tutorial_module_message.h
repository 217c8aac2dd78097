#pragma once

#include "framework/tutorial/tutorial_module_base.h"

namespace Utilities::Tutorial {

// A message with a picture (the instance's first child) and a text (its second child).
class TutorialModuleMessage : public TutorialModuleBase {
public:
    bool overrideIcon = false;
    // Sprite name of the picture.
    std::string icon;
    bool overrideIconSize = false;
    glm::vec2 iconSize{0.0f};
    // Moves the picture from where its template puts it.
    glm::vec2 offset{0.0f};
    bool localization = false;
    std::string localizationText;
    std::string text;

    void Show(bool status, bool targetHighlight, int sortingOrder) override;
    // fields: the module's, and the members above by name
    void Deserialize(const nlohmann::json& fields, std::string_view where) override;
};

}  // namespace Utilities::Tutorial
