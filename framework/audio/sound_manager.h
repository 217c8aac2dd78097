#pragma once

#include "framework/audio/sound_manager_base.h"

namespace Utilities::Audio {

// The sound manager the scenes carry.
class SoundManager : public SoundManagerBase {};

}  // namespace Utilities::Audio
