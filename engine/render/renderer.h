#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/camera.h"
#include "engine/render/canvas_2d.h"
#include "engine/render/frame_stats.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_status.h"
#include "engine/render/window.h"

namespace Engine {

struct RendererConfig {
    WindowConfig window;
    // No window and no GL at all (the engine's --headless runs): every call is accepted, the CPU side
    // (atlas metrics, canvases, particles, camera) works, nothing is drawn.
    bool headless = false;
    GlyphAtlasConfig atlas;
    // Samples per pixel of the frame; 0 draws without multisampling, and so does a driver without it.
    int msaaSamples = 4;
    // A software rasteriser draws without multisampling unless this is set: there it costs more
    // than the rest of a frame (and a fifth of the start-up on this project's test machines).
    bool msaaOnSoftwareGl = false;
};

enum class MeshKind : std::uint8_t { RoundedCube = 0, Box = 1 };

// Handle of a drawn mesh instance; a destroyed handle reads as gone and never reaches another instance.
struct InstanceId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: none
    bool operator==(const InstanceId&) const = default;
    explicit operator bool() const { return generation != 0; }
};

// Handle of a world-space canvas.
using WorldCanvasId = std::uint32_t;

// The drawing server: owns the window, the GL objects and the retained scene of mesh instances.
// Objects of the game hand it transforms and looks; the renderer groups them so that every mesh and
// material pair takes one instanced draw.
//
// Frame order: BeginFrame() → fill canvases, move instances → EndFrame() (draws) → optional
// SaveScreenshot() → Present(). Main thread only, like the GL context it owns.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // lifetime
    // Opens the window and builds GL resources; on failure everything is released and the status says why.
    RenderStatus Init(const RendererConfig& config = {});
    void Shutdown();
    bool IsReady() const { return ready_; }
    bool IsHeadless() const { return headless_; }
    Window& GetWindow() { return window_; }
    // Samples per pixel the frames are drawn with (0: none, also headless).
    int MsaaSamples() const { return msaaSamples_; }

    // screen
    // Window coordinates (what the pointer reports); the canvases and the camera use these.
    glm::ivec2 ScreenSize() const;
    glm::ivec2 DrawableSize() const;
    // The part of the window the game is played in (see PlayArea); the main camera sees through it.
    Rect PlayAreaRect() const;
    Camera& MainCamera() { return camera_; }
    const Camera& MainCamera() const { return camera_; }
    glm::vec4 clearColour{0.93f, 0.91f, 0.96f, 1.0f};

    // materials
    // "yellow", "blue", "green", "red" and "default" exist from the start.
    MaterialId CreateMaterial(const Material& material);
    MaterialId FindMaterial(std::string_view name) const;
    const Material* GetMaterial(MaterialId id) const;
    Material* EditMaterial(MaterialId id);

    // mesh instances
    InstanceId CreateInstance(MeshKind mesh, MaterialId material);
    void DestroyInstance(InstanceId id);
    bool IsAlive(InstanceId id) const;
    void SetTransform(InstanceId id, const glm::mat4& model);
    void SetMaterial(InstanceId id, MaterialId material);
    // The letter printed on the faces (0 for none). Letters the atlas lacks print as '?'.
    void SetLetter(InstanceId id, char32_t letter);
    void SetVisible(InstanceId id, bool visible);
    void SetOutline(InstanceId id, bool on, glm::vec4 colour = {1.0f, 1.0f, 1.0f, 1.0f});
    // Whether the instance casts a soft contact shadow on the shadow plane.
    void SetCastsShadow(InstanceId id, bool casts);
    size_t InstanceCount() const { return liveInstances_; }

    // effects
    // Outline thickness in pixels (window coordinates), set each frame to pulse; 0 hides outlines.
    void SetOutlineDilation(int pixels);
    int OutlineDilation() const { return outlineDilation_; }
    // Soft blob shadows under shadow casters on the horizontal plane y = height.
    void SetShadowPlane(bool enabled, float height = 0.0f);
    ParticleSystem& Particles() { return particles_; }
    // A colour laid over the whole screen after everything else (fades between scenes).
    void SetFaderColour(glm::vec4 colour) { faderColour_ = colour; }
    glm::vec4 FaderColour() const { return faderColour_; }

    // canvases
    // The screen-space canvas, in window coordinates; cleared at BeginFrame.
    Canvas2D& ScreenCanvas() { return screenCanvas_; }
    // World-space canvases are drawn in creation order after the scene, depth tested; cleared at BeginFrame.
    WorldCanvasId CreateWorldCanvas();
    void DestroyWorldCanvas(WorldCanvasId id);
    Canvas2D* GetWorldCanvas(WorldCanvasId id);
    size_t WorldCanvasCount() const { return worldCanvases_.size(); }

    // textures
    RenderStatus LoadTexture(const std::filesystem::path& path, TextureId* out);
    TextureId CreateTexture(const Image& image);
    void DestroyTexture(TextureId id);
    glm::ivec2 TextureSize(TextureId id) const;
    // GL textures, buffers and vertex arrays alive now, made by any renderer (none headless).
    static GlObjectCounts LiveGlObjects();
    const GlyphAtlas& Glyphs() const { return atlas_; }

    // frame
    void BeginFrame();
    void EndFrame();
    void Present();
    // Counters of the last finished frame.
    const FrameStats& LastFrameStats() const { return lastStats_; }

    // screenshots (after EndFrame, before Present)
    Image ReadPixels() const;
    RenderStatus SaveScreenshot(const std::filesystem::path& path) const;

private:
    struct Gpu;
    struct Instance {
        std::uint32_t generation = 1;
        bool alive = false;
        bool visible = true;
        bool outlined = false;
        bool castsShadow = true;
        MeshKind mesh = MeshKind::RoundedCube;
        MaterialId material = kNoMaterial;
        char32_t letter = 0;
        glm::mat4 model{1.0f};
        glm::vec4 letterUv{0.0f};
        glm::vec4 letterBox{0.0f};
        glm::vec4 outlineColour{1.0f};
    };
    struct WorldCanvas {
        WorldCanvasId id = 0;
        std::unique_ptr<Canvas2D> canvas;
    };

    Instance* Find(InstanceId id);
    const Instance* Find(InstanceId id) const;
    void CreateDefaultMaterials();
    void DrawScene();
    void DrawShadows();
    void DrawOutlines();
    void DrawParticles();
    void DrawCanvas(Canvas2D& canvas, const glm::mat4& matrix, bool screenSpace);
    void FitCameraToPlayArea();
    // GL viewport and scissor on the play area (on) or the whole window (off).
    void UsePlayAreaViewport(bool on);
    // The play area in drawable pixels: x, y from the bottom, width, height.
    glm::ivec4 PlayAreaPixels() const;

    bool ready_ = false;
    bool headless_ = false;
    bool inFrame_ = false;
    glm::ivec2 headlessSize_{720, 1280};
    int msaaSamples_ = 0;
    Window window_;
    std::unique_ptr<Gpu> gpu_;
    GlyphAtlas atlas_;
    Camera camera_;
    std::vector<Material> materials_;  // index = id - 1
    std::vector<Instance> instances_;
    std::vector<std::uint32_t> freeInstances_;
    size_t liveInstances_ = 0;
    int outlineDilation_ = 0;
    bool shadowPlaneOn_ = false;
    float shadowPlaneHeight_ = 0.0f;
    ParticleSystem particles_;
    glm::vec4 faderColour_{0.0f};
    Canvas2D screenCanvas_;
    std::vector<WorldCanvas> worldCanvases_;
    WorldCanvasId nextCanvasId_ = 1;
    TextureId nextHeadlessTexture_ = 1;
    FrameStats stats_;
    FrameStats lastStats_;
};

}  // namespace Engine
