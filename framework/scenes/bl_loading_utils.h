#pragma once

#include "framework/scenes/loading_effect.h"

namespace Utilities {

class bl_LoadingUtils {
public:
    // The loading effect of the loaded scenes with this ID, or nullptr with a warning.
    static LoadingEffect* GetLoading(int id);
};

}  // namespace Utilities
