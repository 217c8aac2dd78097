#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

// Named looks a scene adds to the renderer beside the built-in ones (the word bar's plate and slots).
// The object should come first in its scene, so that the meshes after it find their looks when they
// are switched on.
class MaterialLibrary : public Engine::Component {
public:
    std::vector<Engine::Material> materials;

    // Adds (or replaces) every material in the current renderer; nothing without one (headless).
    void Apply() const;

    // fields: "materials": [{"name", "colour" [r,g,b,a], "letterColour" [r,g,b,a], "specular"}]
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override { Apply(); }
};
