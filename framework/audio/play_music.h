#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"
#include "framework/audio/sound.h"

namespace Utilities::Audio {

// Starts a music record from scene data: after `delay` seconds it plays `music` through the sound
// manager (kept across scenes, optionally moving on to the next track) at this component's volume.
class PlayMusic : public Engine::Component {
public:
    bool playOnStart = true;
    bool playNextMusic = false;
    float delay = 0.0f;
    float volume = 0.5f;
    std::shared_ptr<const Sound> music;
    // Carried for scene data that listens to it; the component itself never fires it.
    Engine::UI::UIEvent<std::string> onPlay;

    // Schedules InvokePlay after `delay` seconds (rescheduling replaces a pending one).
    void Play();
    void InvokePlay();
    void Stop();

    // fields: "playOnStart", "playNextMusic", "delay", "volume", "music" (a sound name of "SoundData")
    void Deserialize(const nlohmann::json& fields) override;
    void Start() override;
};

}  // namespace Utilities::Audio
