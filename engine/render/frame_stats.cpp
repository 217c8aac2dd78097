/*
 * Sums per-frame counters until at least one second has gathered, then formats them as one line,
 * hands it to the output and starts again from zero.
 */
#include "engine/render/frame_stats.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

StatsPrinter::StatsPrinter(Output output) : output_(std::move(output)) {
    // Calling an empty std::function throws, so a default is put in its place.
    if (!output_) {
        output_ = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    }
}

void StatsPrinter::OnFrame(double frameSeconds, const FrameStats& stats) {
    frameSeconds = std::max(frameSeconds, 0.0);
    elapsed_ += frameSeconds;
    maxFrame_ = std::max(maxFrame_, frameSeconds);
    ++frames_;
    drawCalls_ += stats.drawCalls;
    triangles_ += stats.triangles;
    lastDrawCalls_ = stats.drawCalls;
    lastTriangles_ = stats.triangles;
    last_ = stats;
    // Four frames of 0.25 s give one line with a 250.00 ms average. A single 3 s frame also gives
    // just one line, and time beyond the second is not carried over.
    if (elapsed_ >= 1.0) {
        Flush();
    }
}

std::string StatsPrinter::Summary() const {
    // Also keeps the divisions by frames_ below away from zero.
    if (frames_ == 0) {
        return {};
    }
    char line[256];
    const double avgMs = elapsed_ * 1000.0 / frames_;
    std::snprintf(
        line, sizeof line,
        "stats: %d frames, frame %.2f ms avg / %.2f ms max, %.1f draw calls, %lld triangles per frame; "
        "objects %zu, textures %d, buffers %d, particles %d",
        frames_, avgMs, maxFrame_ * 1000.0, static_cast<double>(drawCalls_) / frames_,
        static_cast<long long>(triangles_ / frames_), last_.liveObjects, last_.glObjects.textures,
        last_.glObjects.buffers, last_.particles);
    return line;
}

void StatsPrinter::Flush() {
    // The line must be made before the sums are cleared.
    output_(Summary());
    elapsed_ = 0.0;
    maxFrame_ = 0.0;
    frames_ = 0;
    drawCalls_ = 0;
    triangles_ = 0;
}

}  // namespace Engine
