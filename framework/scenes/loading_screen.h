#pragma once

#include "framework/scenes/loading_screen_base.h"

namespace Utilities {

// The loading screen the game's loading scene uses.
class LoadingScreen : public LoadingScreenBase {};

}  // namespace Utilities
