#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

// The check scene of the renderer: a camera looking down at a floor with a pile of 90 letter cubes in
// the four colours, a race panel on top and a word bar in world space. Used by the tests, the
// screenshot tool and as a first look at a new machine.
class RenderDemoScene {
public:
    static constexpr int kCubeCount = 90;

    // Creates the floor, the cubes and a world canvas in the renderer; places its camera.
    void Build(Renderer& renderer, std::uint32_t seed);
    // Advances the effects by dt and fills the canvases; call between BeginFrame and EndFrame.
    void Frame(Renderer& renderer, float dt);

    const std::vector<InstanceId>& Cubes() const { return cubes_; }
    const std::vector<glm::vec3>& CubePositions() const { return positions_; }

private:
    void DrawPanel(Renderer& renderer);
    void DrawWordBar(Renderer& renderer);

    std::vector<InstanceId> cubes_;
    std::vector<InstanceId> placed_;
    std::vector<glm::vec3> positions_;
    InstanceId floor_;
    WorldCanvasId wordBar_ = 0;
    float time_ = 0.0f;
    float nextBurst_ = 0.3f;
    float nextSweep_ = 0.25f;
    std::uint32_t seed_ = 0;
};

struct RenderDemoOptions {
    bool hidden = false;
    int width = 540;
    int height = 960;
    double seconds = 0.0;  // 0 runs until the window closes
    int frames = 0;        // stop after this many frames when above 0
    std::filesystem::path screenshot;
    double screenshotAfter = 1.0;
    bool stats = false;
    std::uint32_t seed = 7;
};

// Opens a window and runs the check scene with a fixed 1/60 s step. Returns 0, or 1 when the window
// or the screenshot failed (the reason is logged).
int RunRenderDemo(const RenderDemoOptions& options);

}  // namespace Engine
