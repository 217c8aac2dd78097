#pragma once

#include "engine/core/component.h"

namespace Utilities {

// Keeps its object across scene changes when `dontDestroy` is set.
class DontDestroy : public Engine::Component {
public:
    bool dontDestroy = true;

    void Awake() override;
    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace Utilities
