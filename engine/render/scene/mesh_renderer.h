#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/render/renderer.h"

namespace Engine {

// Draws its object as a mesh instance of the current renderer: a rounded letter cube or a plain box,
// in a named material, following the object's world transform each frame.
// Fields (templates): "mesh" ("RoundedCube" or "Box"), "material" (name), "letter" (one character),
// "outline" (bool), "castsShadow" (bool).
class MeshRenderer : public Component {
public:
    // look
    void SetMaterial(const std::string& name);
    const std::string& MaterialName() const { return materialName; }
    void SetLetter(char32_t letter);
    char32_t Letter() const { return letter; }
    void SetOutline(bool on, glm::vec4 colour = {1.0f, 1.0f, 1.0f, 1.0f});
    bool Outline() const { return outline; }
    void SetMesh(MeshKind kind);

    // The instance in the renderer (none without a renderer).
    InstanceId Instance() const { return instance; }

    void Deserialize(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void Apply();

    MeshKind mesh = MeshKind::RoundedCube;
    std::string materialName = "default";
    char32_t letter = 0;
    bool outline = false;
    glm::vec4 outlineColour{1.0f, 1.0f, 1.0f, 1.0f};
    bool castsShadow = true;
    InstanceId instance;
    Renderer* owner = nullptr;
};

// Places the renderer's main camera at its object each frame, looking along the object's forward (+z).
// Fields: "fieldOfView", "nearClipPlane", "farClipPlane".
class CameraComponent : public Component {
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    void Deserialize(const nlohmann::json& fields) override;
    void OnEnable() override;
    void LateUpdate() override;

    // Copies this camera's placement and lens into the renderer's main camera now.
    void Apply();
};

// Registers "MeshRenderer" and "Camera" with the component registry.
void RegisterRenderComponents();

}  // namespace Engine
