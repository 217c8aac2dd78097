/*
 * Registers component types under the names that templates use, so that a panel's data can create
 * them. The info button and localized label needed by booster selection are registered along with
 * the screens.
 */
#include "gameplay/screens/screens_components.h"

#include "engine/assets/component_registry.h"
#include "gameplay/screens/race_screens_link.h"
#include "gameplay/screens/skill_button.h"
#include "gameplay/screens/ui_boosters.h"
#include "gameplay/screens/ui_end_game.h"
#include "gameplay/screens/ui_exit_game.h"
#include "gameplay/screens/ui_game.h"
#include "gameplay/screens/ui_start_game.h"
#include "progress/boosters/ui_info_button.h"
#include "progress/catalogue/localized_text.h"

void RegisterScreenComponents() {
    // Each string is the key that template data has to match, so renaming one here also means
    // changing the templates that use it.
    Engine::ComponentRegistry::RegisterOnce<SkillButton>("SkillButton");
    Engine::ComponentRegistry::RegisterOnce<UIStartGame>("UIStartGame");
    Engine::ComponentRegistry::RegisterOnce<UIGame>("UIGame");
    Engine::ComponentRegistry::RegisterOnce<UIEndGame>("UIEndGame");
    Engine::ComponentRegistry::RegisterOnce<UIExitGame>("UIExitGame");
    Engine::ComponentRegistry::RegisterOnce<UIBoosters>("UIBoosters");
    // booster selection's info buttons and its labels in the player's language
    UIInfoButton::Register();
    LocalizedText::Register();
    Engine::ComponentRegistry::RegisterOnce<RaceScreensLink>("RaceScreensLink");
}
