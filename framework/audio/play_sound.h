#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/audio/sound.h"

namespace Utilities::Audio {

// Plays a sound record each time the object becomes active and stops it when it becomes inactive.
class PlaySound : public Engine::Component {
public:
    std::shared_ptr<const Sound> sound;
    // The source this component started last.
    Engine::Ref<Engine::AudioSource> source;
    std::shared_ptr<Engine::AudioMixerGroup> mixerGroup;

    // Stores the group and routes a playing source to it.
    void SetMixeGroup(std::shared_ptr<Engine::AudioMixerGroup> group);

    // fields: "sound" (a sound name of "SoundData"), "mixerGroup" (group name)
    void Deserialize(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Utilities::Audio
