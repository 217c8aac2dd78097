#include "engine/render/frame_stats.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

TEST(StatsPrinterTest, WritesOneLinePerSecondWithAveragesAndMaximum) {
    std::vector<std::string> lines;
    StatsPrinter printer([&lines](const std::string& line) { lines.push_back(line); });
    FrameStats stats;
    stats.drawCalls = 12;
    stats.triangles = 1000;
    // Four frames that add up to exactly one second.
    for (double frame : {0.2, 0.3, 0.25}) {
        printer.OnFrame(frame, stats);
    }
    EXPECT_TRUE(lines.empty());
    stats.drawCalls = 16;
    stats.triangles = 3000;
    stats.liveObjects = 212;
    stats.glObjects = {3, 9, 3};
    stats.particles = 40;
    printer.OnFrame(0.25, stats);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("4 frames"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("250.00 ms avg"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("300.00 ms max"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("13.0 draw calls"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("1500 triangles"), std::string::npos) << lines[0];
    // What was alive at the last frame, for long runs.
    EXPECT_NE(lines[0].find("objects 212, textures 3, buffers 9, particles 40"), std::string::npos)
        << lines[0];
    // The next second starts from nothing.
    EXPECT_TRUE(printer.Summary().empty());
}

}  // namespace
}  // namespace Engine
