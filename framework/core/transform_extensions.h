#pragma once

#include "engine/core/object.h"

namespace Utilities {

class TransformExtensions {
public:
    // Local position and rotation back to zero; local scale to one when `resetScale`.
    static void Reset(Engine::Object& object, bool resetScale);
};

}  // namespace Utilities
