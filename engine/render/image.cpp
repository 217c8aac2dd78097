/*
 * Holds pictures as tightly packed RGBA bytes, top row first, and moves them to and from files
 * through SDL surfaces. Blank sizes the buffer, and LoadFile fills such a buffer from a decoded
 * file. Pixel access checks bounds, while load and save report failures through RenderStatus.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace Engine {

Image Image::Blank(int width, int height, glm::u8vec4 fill) {
    Image image;
    // Negative sizes become 0, which gives an empty buffer instead of a huge unsigned one.
    image.width = width > 0 ? width : 0;
    image.height = height > 0 ? height : 0;
    const size_t bytes = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
    image.rgba.resize(bytes);
    // Without this return the four-byte copy below would write into an empty buffer.
    if (bytes == 0) {
        return image;
    }
    // One pixel, then the filled part copied onto the rest, doubling: the glyph atlas is 8 MB.
    const std::uint8_t pixel[4] = {fill.r, fill.g, fill.b, fill.a};
    std::memcpy(image.rgba.data(), pixel, 4);
    for (size_t filled = 4; filled < bytes;) {
        // Source and target never overlap, as copy is at most filled. For 12 bytes the filled part
        // grows 4, 8, 12, the last copy cut to 4.
        const size_t copy = std::min(filled, bytes - filled);
        std::memcpy(image.rgba.data() + filled, image.rgba.data(), copy);
        filled += copy;
    }
    return image;
}

glm::u8vec4 Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        // Outside the picture reads as transparent black.
        return {0, 0, 0, 0};
    }
    // Widened to size_t before multiplying. At width 4, pixel (1, 2) starts at byte (2 * 4 + 1) *
    // 4 = 36.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

void Image::SetPixel(int x, int y, glm::u8vec4 colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    rgba[at] = colour.r;
    rgba[at + 1] = colour.g;
    rgba[at + 2] = colour.b;
    rgba[at + 3] = colour.a;
}

RenderStatus Image::SavePng(const std::filesystem::path& path) const {
    if (Empty()) {
        return RenderStatus::Fail("cannot save an empty image to " + path.string());
    }
    // The surface borrows rgba without copying, so freeing it leaves the pixels alone. The
    // const_cast is needed because SDL takes a non-const pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return RenderStatus::Fail(std::string("could not wrap the image for saving: ") + SDL_GetError());
    }
    const int result = IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        return RenderStatus::Fail("could not write PNG " + path.string() + ": " + IMG_GetError());
    }
    return RenderStatus::Ok();
}

RenderStatus Image::LoadFile(const std::filesystem::path& path, Image& out) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) {
        return RenderStatus::Fail("could not load image " + path.string() + ": " + IMG_GetError());
    }
    // RGBA32 means bytes in R, G, B, A order on any endianness, matching the layout Pixel reads.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        return RenderStatus::Fail("could not convert image " + path.string() + ": " + SDL_GetError());
    }
    Image image = Blank(converted->w, converted->h);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y) {
        // Copied row by row because the surface's pitch may exceed width * 4, while rgba has no
        // padding.
        std::memcpy(image.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4,
                    static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch,
                    static_cast<size_t>(image.width) * 4);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    // Assigned only on success, so a failed load leaves out as it was.
    out = std::move(image);
    return RenderStatus::Ok();
}

}  // namespace Engine
