#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/image.h"
#include "engine/render/render_status.h"

namespace Engine {

// Faces of the atlas: bold for letter cubes and headings, regular for body text.
enum class FontFace { Bold = 0, Regular = 1 };

struct Glyph {
    glm::vec4 uv{0.0f};         // u0, v0, u1, v1 of the ink box in the atlas (v down)
    glm::vec2 inkSize{0.0f};    // pixels at the glyph's own size
    glm::vec2 inkOffset{0.0f};  // from the pen position on the top line (ascent) to the ink box
    float advance = 0.0f;
};

struct GlyphAtlasConfig {
    std::filesystem::path boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::filesystem::path regularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::vector<int> pixelSizes{24, 48, 96};  // text picks the nearest size at or above the one asked
    std::u32string extraCharacters;           // drawn in addition to printable ASCII and Turkish letters
};

// One RGBA picture holding every glyph of both faces at a few sizes, plus a white block for solid
// shapes, so that shapes and text share one texture and batch together. Built once at start on the CPU
// (no GL needed); the renderer uploads it.
class GlyphAtlas {
public:
    RenderStatus Build(const GlyphAtlasConfig& config = {});
    bool IsBuilt() const { return !image_.Empty(); }

    // lookup
    // The glyph of this face at the atlas size chosen for pixelSize; nullptr when the font lacks it.
    const Glyph* Find(FontFace face, char32_t code, float pixelSize) const;
    // The glyph used to draw code: the glyph itself, else '?'.
    const Glyph& Resolve(FontFace face, char32_t code, float pixelSize) const;
    bool Has(FontFace face, char32_t code) const;
    // The atlas size that serves pixelSize; glyph metrics are in that size's pixels.
    int AtlasSizeFor(float pixelSize) const;

    // line metrics at a requested pixel size
    float Ascent(FontFace face, float pixelSize) const;
    float LineHeight(FontFace face, float pixelSize) const;
    float Kerning(FontFace face, char32_t left, char32_t right, float pixelSize) const;
    glm::vec2 MeasureText(FontFace face, std::u32string_view text, float pixelSize) const;

    // picture
    const Image& GetImage() const { return image_; }
    glm::vec2 WhiteUv() const { return whiteUv_; }  // a texel inside the white block

private:
    struct SizeSet {
        int pixelSize = 0;
        std::array<float, 2> ascent{};
        std::array<float, 2> lineHeight{};
        std::array<std::unordered_map<char32_t, Glyph>, 2> glyphs;
        std::array<std::unordered_map<std::uint64_t, float>, 2> kerning;
    };
    const SizeSet& SetFor(float pixelSize) const;

    std::vector<SizeSet> sets_;
    Image image_;
    glm::vec2 whiteUv_{0.0f};
};

// Printable ASCII, the Turkish letters and a few symbols the screens use.
std::u32string DefaultAtlasCharacters();

}  // namespace Engine
