/*
 * Ties component classes to the names data uses for them, so changing a string here breaks data
 * that contains it. TutorialIconHome and TutorialLiftedTarget are not listed because code adds
 * them to objects at run time.
 */
#include "framework/tutorial/tutorial_components.h"

#include "engine/assets/component_registry.h"
#include "framework/tutorial/tutorial.h"
#include "framework/tutorial/tutorial_arrow_text.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_start.h"
#include "framework/tutorial/tutorial_step.h"

namespace Utilities::Tutorial {

void RegisterTutorialComponents() {
    Engine::ComponentRegistry::Register<TutorialManager>("TutorialManager");
    Engine::ComponentRegistry::Register<Tutorial>("Tutorial");
    Engine::ComponentRegistry::Register<TutorialStep>("TutorialStep");
    Engine::ComponentRegistry::Register<TutorialStart>("TutorialStart");
    Engine::ComponentRegistry::Register<TutorialArrowText>("TutorialArrowText");
}

}  // namespace Utilities::Tutorial
