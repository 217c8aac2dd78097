#pragma once

#include "engine/core/component.h"

namespace Utilities {

// A spinning loading indicator, found by its ID through bl_LoadingUtils.
class LoadingEffect : public Engine::Component {
public:
    int ID = 0;
    // degrees per second around the view axis (negative turns clockwise)
    float speed = -360.0f;

    void Update() override;
    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace Utilities
