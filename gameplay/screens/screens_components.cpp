#include "gameplay/screens/screens_components.h"

#include "engine/assets/component_registry.h"
#include "gameplay/screens/race_screens_link.h"
#include "gameplay/screens/skill_button.h"
#include "gameplay/screens/ui_boosters.h"
#include "gameplay/screens/ui_end_game.h"
#include "gameplay/screens/ui_exit_game.h"
#include "gameplay/screens/ui_game.h"
#include "gameplay/screens/ui_start_game.h"

void RegisterScreenComponents() {
    Engine::ComponentRegistry::RegisterOnce<SkillButton>("SkillButton");
    Engine::ComponentRegistry::RegisterOnce<UIStartGame>("UIStartGame");
    Engine::ComponentRegistry::RegisterOnce<UIGame>("UIGame");
    Engine::ComponentRegistry::RegisterOnce<UIEndGame>("UIEndGame");
    Engine::ComponentRegistry::RegisterOnce<UIExitGame>("UIExitGame");
    Engine::ComponentRegistry::RegisterOnce<UIBoosters>("UIBoosters");
    Engine::ComponentRegistry::RegisterOnce<RaceScreensLink>("RaceScreensLink");
}
