#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

// GL objects alive at one moment; long runs compare them over time.
struct GlObjectCounts {
    int textures = 0;
    int buffers = 0;
    int vertexArrays = 0;
};

// What one frame cost the GPU side: counted by the renderer as it issues draws.
struct FrameStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;
    int instances = 0;  // cube and box instances drawn
    int particles = 0;
    int quads2d = 0;
    // at the end of the frame: live engine objects (filled in by the loop) and GL objects
    std::size_t liveObjects = 0;
    GlObjectCounts glObjects;
};

// Gathers frames and writes one line per second of wall time: frame time average and maximum,
// draw calls and triangles per frame, and the live objects, textures, GL buffers and particles at the last
// frame. The app's --stats switch turns it on.
class StatsPrinter {
public:
    using Output = std::function<void(const std::string&)>;

    // Writes to stderr unless an output is given (tests capture it).
    explicit StatsPrinter(Output output = {});

    // Called once per frame with that frame's duration and counters.
    void OnFrame(double frameSeconds, const FrameStats& stats);

    // The line for the frames gathered so far; empty when none.
    std::string Summary() const;

private:
    void Flush();

    Output output_;
    double elapsed_ = 0.0;
    double maxFrame_ = 0.0;
    int frames_ = 0;
    std::int64_t drawCalls_ = 0;
    std::int64_t triangles_ = 0;
    int lastDrawCalls_ = 0;
    std::int64_t lastTriangles_ = 0;
    FrameStats last_;
};

}  // namespace Engine
