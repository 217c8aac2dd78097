/*
 * Connects the names used in scene and template data to the pile's component types, after making
 * sure the letter and render components they rely on are registered too.
 */
#include "gameplay/pile/pile_components.h"

#include "engine/assets/component_registry.h"
#include "engine/render/scene/mesh_renderer.h"
#include "gameplay/pile/bonus_badge_view.h"
#include "gameplay/pile/camera_fitter.h"
#include "gameplay/pile/colliders.h"
#include "gameplay/pile/grabber.h"
#include "gameplay/pile/material_library.h"
#include "gameplay/pile/preview_display_view.h"
#include "gameplay/pile/random_material.h"
#include "gameplay/pile/tutorial_prompt_view.h"
#include "gameplay/pile/vfx_manager.h"
#include "gameplay/pile/word_caption_view.h"
#include "gameplay/word/letter_template.h"

void RegisterPileComponents() {
    RegisterLetterComponents();
    // "MeshRenderer" stands for the whole render set: when that name is known, the set counts as
    // registered and is not registered again.
    if (!Engine::ComponentRegistry::Has("MeshRenderer")) {
        Engine::RegisterRenderComponents();
    }
    // The strings are the lookup keys for authored data, so renaming one here without changing the
    // data leaves its objects with an unknown component. A class can be renamed freely as long as
    // its string stays.
    Engine::ComponentRegistry::Register<Grabber>("Grabber");
    Engine::ComponentRegistry::Register<Colliders>("Colliders");
    Engine::ComponentRegistry::Register<CameraFitter>("CameraFitter");
    Engine::ComponentRegistry::Register<RandomMaterial>("RandomMaterial");
    Engine::ComponentRegistry::Register<VFXManager>("VFXManager");
    Engine::ComponentRegistry::Register<MaterialLibrary>("MaterialLibrary");
    Engine::ComponentRegistry::Register<BonusBadgeView>("BonusBadgeView");
    Engine::ComponentRegistry::Register<WordCaptionView>("WordCaptionView");
    Engine::ComponentRegistry::Register<PreviewDisplayView>("PreviewDisplayView");
    Engine::ComponentRegistry::Register<TutorialPromptView>("TutorialPromptView");
}
