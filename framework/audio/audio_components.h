#pragma once

namespace Utilities::Audio {

// Makes "AudioSource", "SoundManager", "PlayMusic" and "PlaySound" available to templates and scenes.
// The app calls it once at start-up, beside the other layers' registrations.
void RegisterAudioComponents();

}  // namespace Utilities::Audio
