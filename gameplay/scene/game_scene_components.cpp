/*
 * Collects the registration calls of the engine, the framework, the settings, the pile, the race
 * and its screens in one function, then adds RaceScene and the scene itself. It belongs before the
 * first load of the game scene, whose data refers to these components by name.
 */
#include "gameplay/scene/game_scene_components.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/scene_data.h"
#include "engine/physics/physics_components.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/ui/ui_components.h"
#include "framework/audio/audio_components.h"
#include "framework/scenes/scene_components.h"
#include "framework/tutorial/tutorial_components.h"
#include "framework/ui/animation_play.h"
#include "framework/ui/ui_framework_components.h"
#include "gameplay/pile/pile_components.h"
#include "gameplay/scene/race_scene.h"
#include "gameplay/screens/screens_components.h"
#include "gameplay/session/race_components.h"
#include "progress/settings/settings_manager.h"

void RegisterGameSceneComponents() {
    Engine::UI::RegisterUIComponents();
    Engine::RegisterPhysicsComponents();
    Engine::RegisterRenderComponents();
    Utilities::RegisterSceneComponents();
    SettingsManager::Register();
    Utilities::UI::RegisterAnimationComponents();
    Utilities::UI::RegisterUIFrameworkComponents();
    Utilities::Tutorial::RegisterTutorialComponents();
    Utilities::Audio::RegisterAudioComponents();
    RegisterPileComponents();
    RegisterRaceComponents();
    RegisterScreenComponents();
    // RaceScene is registered directly, without a group function; the string is its name in scene
    // data, so the two must change together.
    Engine::ComponentRegistry::Register<RaceScene>("RaceScene");
    Engine::SceneData::Register("Game");
}
