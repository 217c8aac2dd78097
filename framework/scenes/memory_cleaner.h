#pragma once

#include "engine/core/component.h"

namespace Utilities {

// When it starts, asks the engine to drop the assets nothing references any more (placed in scenes
// that follow a heavy one).
class MemoryCleaner : public Engine::Component {
public:
    void Start() override;
};

}  // namespace Utilities
