#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace Engine {
class MeshRenderer;
}
class Letter;

// The look of a letter cube. The race decides a cube's look by name (Letter::assignedMaterial: the
// neutral one or a coloured one whose name carries "yellow", "blue", "green" or "red"); this component
// puts the matching material on the cube's renderer and hides the renderer while the cube is hidden.
class RandomMaterial : public Engine::Component {
public:
    // The renderer materials a look name maps to.
    static constexpr const char* kDefaultMaterial = "default";
    // what a rejected cube blinks in (Letter::WrongFlashOn)
    static constexpr const char* kWrongMaterial = "wrong";
    static const std::vector<std::string>& Colours();

    // the cube's renderer, looked up when the object is created
    Engine::MeshRenderer* _renderer = nullptr;
    // the look last put on the renderer
    std::string assignedMaterial;
    // which material slot carries the colour (the cube mesh has one)
    int materialIndex = 0;

    // A coloured look chosen uniformly from `looks` (the level manager's letterMaterials).
    void SetRandomMaterial(const std::vector<std::string>& looks);
    // The neutral look `look` (the level manager's letterDefaultMaterial).
    void SetDefaultMaterial(const std::string& look);
    // The renderer material for a look name: the colour it names, else the neutral one.
    static std::string RenderMaterialFor(std::string_view look);

    // fields: "materialIndex"
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void LateUpdate() override;

private:
    void Apply(const std::string& look);
    Letter* letter = nullptr;
    bool shown = true;
    bool flashShown = false;
};
