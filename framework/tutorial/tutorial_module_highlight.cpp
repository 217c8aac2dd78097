/*
 * Shows the manager's highlight object round the target. Show raises it above its siblings, places
 * it and starts its effect, then lets the base lift or drop the target.
 */
#include "framework/tutorial/tutorial_module_highlight.h"

#include "engine/ui/ui_fields.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Utilities::Tutorial {

void TutorialModuleHighlight::Deserialize(const nlohmann::json& fields, std::string_view where) {
    TutorialModuleBase::Deserialize(fields, where);
    Engine::UI::Fields::Read(fields, where, "alpha", alpha);
}

void TutorialModuleHighlight::Show(bool status, bool targetHighlight, int sortingOrder) {
    TutorialManager* manager = TutorialManager::ins();
    // The manager is asked on hide too, with status false; the returned object is then left alone.
    Engine::Object* highlight = manager ? manager->GetHighlight(status, alpha) : nullptr;
    if (status && highlight != nullptr) {
        highlight->SetAsLastSibling();
        CalculateTransform(*highlight);
        PlayAnimations(*highlight);
    }
    TutorialModuleBase::Show(status, targetHighlight, sortingOrder);
}

}  // namespace Utilities::Tutorial
