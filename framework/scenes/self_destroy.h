#pragma once

#include "engine/core/component.h"

namespace Utilities {

// Destroys its object `delay` seconds after each activation.
class SelfDestroy : public Engine::Component {
public:
    float delay = 0.75f;

    void OnEnable() override;
    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace Utilities
