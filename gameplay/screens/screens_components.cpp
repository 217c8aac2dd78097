#include "gameplay/screens/screens_components.h"

#include "engine/assets/component_registry.h"
#include "gameplay/screens/race_screens_link.h"
#include "gameplay/screens/skill_button.h"
#include "gameplay/screens/ui_boosters.h"
#include "gameplay/screens/ui_end_game.h"
#include "gameplay/screens/ui_exit_game.h"
#include "gameplay/screens/ui_game.h"
#include "gameplay/screens/ui_start_game.h"

namespace {

template <class T>
void RegisterOnce(const char* name) {
    if (!Engine::ComponentRegistry::Has(name)) {
        Engine::ComponentRegistry::Register<T>(name);
    }
}

}  // namespace

void RegisterScreenComponents() {
    RegisterOnce<SkillButton>("SkillButton");
    RegisterOnce<UIStartGame>("UIStartGame");
    RegisterOnce<UIGame>("UIGame");
    RegisterOnce<UIEndGame>("UIEndGame");
    RegisterOnce<UIExitGame>("UIExitGame");
    RegisterOnce<UIBoosters>("UIBoosters");
    RegisterOnce<RaceScreensLink>("RaceScreensLink");
}
