#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/render_status.h"

namespace Engine {

// An RGBA picture in memory, rows top first, 8 bits per channel.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static Image Blank(int width, int height, glm::u8vec4 fill = {0, 0, 0, 0});
    bool Empty() const { return width <= 0 || height <= 0; }
    glm::u8vec4 Pixel(int x, int y) const;
    void SetPixel(int x, int y, glm::u8vec4 colour);

    // files
    RenderStatus SavePng(const std::filesystem::path& path) const;
    static RenderStatus LoadFile(const std::filesystem::path& path, Image& out);
};

}  // namespace Engine
