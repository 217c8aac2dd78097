#pragma once

#include <string>

#include "engine/core/component.h"

namespace Utilities {

// For buttons: switches to a scene at once, without the loading scene or a fade.
class ChangeScene : public Engine::Component {
public:
    void BtnChange(const std::string& scene);
};

}  // namespace Utilities
