#pragma once

#include "framework/audio/sound_base.h"

namespace Utilities::Audio {

// The sound record the game's data uses.
struct Sound : SoundBase {};

}  // namespace Utilities::Audio
