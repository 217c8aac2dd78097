#include "framework/tutorial/tutorial_start_base.h"

#include "engine/ui/ui_fields.h"
#include "framework/core/mono_extensions.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Utilities::Tutorial {

void TutorialStartBase::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "TutorialStart", "tutorialName", tutorialName);
}

void TutorialStartBase::Start() {
    // A moment later, so the screen's tutorial objects and the manager have started.
    MonoExtensions::_Invoke(*this, &TutorialStartBase::Trigger, 0.2f);
}

void TutorialStartBase::Trigger() {
    if (TutorialManager* manager = TutorialManager::ins()) {
        manager->StartTutorial(tutorialName);
    }
}

}  // namespace Utilities::Tutorial
