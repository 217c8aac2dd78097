/*
 * Binds the four audio component types to the names that scene data uses for them, so each string
 * here has to match the type name written in that data.
 */
#include "framework/audio/audio_components.h"

#include "engine/assets/component_registry.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/play_music.h"
#include "framework/audio/play_sound.h"
#include "framework/audio/sound_manager.h"

namespace Utilities::Audio {

void RegisterAudioComponents() {
    Engine::ComponentRegistry::Register<Engine::AudioSource>("AudioSource");
    Engine::ComponentRegistry::Register<SoundManager>("SoundManager");
    Engine::ComponentRegistry::Register<PlayMusic>("PlayMusic");
    Engine::ComponentRegistry::Register<PlaySound>("PlaySound");
}

}  // namespace Utilities::Audio
