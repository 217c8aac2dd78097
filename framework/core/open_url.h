#pragma once

#include <string>

#include "engine/core/component.h"

namespace Utilities {

// A fixed link a screen's button opens with the system (browser or store).
class OpenUrl : public Engine::Component {
public:
    std::string Url;

    void Open();
    void SetUrl(const std::string& url) { Url = url; }

    // fields: "Url"
    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace Utilities
