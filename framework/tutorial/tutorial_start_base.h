#pragma once

#include <string>

#include "engine/core/component.h"

namespace Utilities::Tutorial {

// Asks for a tutorial by name shortly after its screen starts.
class TutorialStartBase : public Engine::Component {
public:
    std::string tutorialName;

    void Trigger();

    // fields: "tutorialName"
    void Deserialize(const nlohmann::json& fields) override;
    void Start() override;
};

}  // namespace Utilities::Tutorial
