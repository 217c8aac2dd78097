/*
 * Two scene components copy their state into the renderer that RenderContext::Current() returns;
 * neither draws by itself. A MeshRenderer keeps its look in its own fields, next to an instance
 * handle and the renderer that issued it, and Apply pushes the fields to that instance. A setter
 * can therefore run before an instance exists: the value waits until OnEnable creates one and
 * calls Apply. After that, LateUpdate resends only the transform. CameraComponent holds no handle
 * and overwrites the main camera on enable and in each LateUpdate.
 */
#include "engine/render/scene/mesh_renderer.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/component_registry.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/render/scene/render_context.h"
#include "engine/render/utf8.h"

namespace Engine {

namespace {

// The first character of a UTF-8 text, or 0 for none.
char32_t FirstCharacter(const std::string& text) {
    // Decoding before picking keeps a multi-byte character whole: the text "Éa" gives U+00C9, not
    // its first byte 0xC3.
    const std::u32string decoded = DecodeUtf8(text);
    return decoded.empty() ? 0 : decoded.front();
}

}  // namespace

// A key that is absent or of the wrong type leaves its field as it was. Nothing is sent to the
// renderer here; the values reach an instance with the next Apply, normally the one in OnEnable.
void MeshRenderer::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("mesh"); it != fields.end() && it->is_string()) {
        const std::string kind = it->get<std::string>();
        if (kind == "Box") {
            mesh = MeshKind::Box;
        } else if (kind == "RoundedCube") {
            mesh = MeshKind::RoundedCube;
        } else {
            Logger::Warning("MeshRenderer: unknown mesh \"" + kind + "\" (RoundedCube or Box)");
        }
    }
    if (auto it = fields.find("material"); it != fields.end() && it->is_string()) {
        materialName = it->get<std::string>();
    }
    if (auto it = fields.find("letter"); it != fields.end() && it->is_string()) {
        letter = FirstCharacter(it->get<std::string>());
    }
    if (auto it = fields.find("outline"); it != fields.end() && it->is_boolean()) {
        outline = it->get<bool>();
    }
    if (auto it = fields.find("castsShadow"); it != fields.end() && it->is_boolean()) {
        castsShadow = it->get<bool>();
    }
}

void MeshRenderer::SetMaterial(const std::string& name) {
    materialName = name;
    Apply();
}

void MeshRenderer::SetLetter(char32_t value) {
    letter = value;
    Apply();
}

void MeshRenderer::SetOutline(bool on, glm::vec4 colour) {
    outline = on;
    outlineColour = colour;
    Apply();
}

// The renderer takes the mesh kind only in CreateInstance, so a live instance is destroyed and
// made anew. OnEnable then takes its creating branch, and its Apply restores material, letter,
// outline and shadow. Without an instance only the field changes.
void MeshRenderer::SetMesh(MeshKind kind) {
    if (kind == mesh) {
        return;
    }
    mesh = kind;
    if (owner != nullptr && owner->IsAlive(instance)) {
        owner->DestroyInstance(instance);
        instance = {};
        OnEnable();
    }
}

void MeshRenderer::Apply() {
    if (owner == nullptr || !owner->IsAlive(instance)) {
        return;
    }
    MaterialId material = owner->FindMaterial(materialName);
    // An unknown name draws as "default", while materialName keeps the requested name, so a later
    // Apply finds the material if it has been created by then.
    if (material == kNoMaterial) {
        material = owner->FindMaterial("default");
    }
    owner->SetMaterial(instance, material);
    owner->SetLetter(instance, letter);
    owner->SetOutline(instance, outline, outlineColour);
    owner->SetCastsShadow(instance, castsShadow);
    // Sent here as well as in LateUpdate, so a new instance does not sit at the identity transform
    // until then.
    owner->SetTransform(instance, Owner().LocalToWorldMatrix());
}

void MeshRenderer::OnEnable() {
    Renderer* renderer = RenderContext::Current();
    if (renderer == nullptr) {
        return;
    }
    // Enabling again under the same renderer reuses the hidden instance. A handle issued by
    // another renderer means nothing to this one, so a change of renderer forces a new instance.
    if (owner != renderer || !renderer->IsAlive(instance)) {
        owner = renderer;
        instance = renderer->CreateInstance(mesh, renderer->FindMaterial(materialName));
    }
    renderer->SetVisible(instance, true);
    Apply();
}

void MeshRenderer::OnDisable() {
    // The owner is compared with the current renderer before it is dereferenced, because this raw
    // pointer can outlast a renderer that was detached.
    if (owner != nullptr && owner == RenderContext::Current() && owner->IsAlive(instance)) {
        owner->SetVisible(instance, false);
    }
}

void MeshRenderer::OnDestroy() {
    if (owner != nullptr && owner == RenderContext::Current() && owner->IsAlive(instance)) {
        owner->DestroyInstance(instance);
    }
    instance = {};
    owner = nullptr;
}

void MeshRenderer::LateUpdate() {
    if (owner != nullptr && owner == RenderContext::Current() && owner->IsAlive(instance)) {
        owner->SetTransform(instance, Owner().LocalToWorldMatrix());
    }
}

void CameraComponent::Deserialize(const nlohmann::json& fields) {
    auto read = [&](const char* key, float& value) {
        if (auto it = fields.find(key); it != fields.end() && it->is_number()) {
            value = it->get<float>();
        }
    };
    read("fieldOfView", fieldOfView);
    read("nearClipPlane", nearClipPlane);
    read("farClipPlane", farClipPlane);
}

// With several enabled cameras, the last one to run decides the view of the frame.
void CameraComponent::Apply() {
    Renderer* renderer = RenderContext::Current();
    if (renderer == nullptr) {
        return;
    }
    Camera& camera = renderer->MainCamera();
    camera.fieldOfView = fieldOfView;
    camera.nearClipPlane = nearClipPlane;
    camera.farClipPlane = farClipPlane;
    camera.position = Owner().Position();
    // Objects face along +z; the render camera looks down its own -z, so it is turned around once.
    camera.rotation = Owner().Rotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
}

void CameraComponent::OnEnable() { Apply(); }

void CameraComponent::LateUpdate() { Apply(); }

void RegisterRenderComponents() {
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<CameraComponent>("Camera");
}

}  // namespace Engine
