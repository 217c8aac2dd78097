/*
 * Fills the manager's text box with this step's text and fits the box to it beside the target.
 * Show sets the text and font size first, because CalculateTransform measures them to size and
 * place the box. The base Show runs last, also when there is no box.
 */
#include "framework/tutorial/tutorial_module_text_box.h"

#include "engine/localization/localization.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Utilities::Tutorial {

namespace Fields = Engine::UI::Fields;

void TutorialModuleTextBox::Deserialize(const nlohmann::json& fields, std::string_view where) {
    TutorialModuleBase::Deserialize(fields, where);
    Fields::Read(fields, where, "localization", localization);
    Fields::Read(fields, where, "localizationText", localizationText);
    Fields::Read(fields, where, "text", text);
    Fields::Read(fields, where, "fontSize", fontSize);
}

void TutorialModuleTextBox::Show(bool status, bool targetHighlight, int sortingOrder) {
    TutorialManager* manager = TutorialManager::ins();
    Engine::Object* box = manager ? manager->GetTextBox(status) : nullptr;
    if (status && box != nullptr) {
        if (Engine::Object* first = box->GetChild(0)) {
            if (auto* label = first->GetComponent<Engine::UI::Text>()) {
                label->SetText(localization ? Engine::Localization::Main().Get(localizationText) : text);
                label->fontSize = static_cast<float>(fontSize);
            }
        }
        // Turned on whatever the fields said, so that the box is sized from its text; overrideSize
        // still wins in SetSize and gives customSize.
        forceSizeCheck = true;
        box->SetAsLastSibling();
        CalculateTransform(*box);
        PlayAnimations(*box);
    }
    TutorialModuleBase::Show(status, targetHighlight, sortingOrder);
}

}  // namespace Utilities::Tutorial
