/*
 * Rasterises two font faces at several pixel sizes into one picture and answers glyph and metric
 * lookups from it. Build reads the fonts, renders each character into a PendingGlyph, packs the
 * bitmaps, copies them into the picture and only then publishes the size sets. Lookups go through
 * SetFor, which picks the set for a requested size. Glyph data stays in that set's pixels, while
 * line metrics, kerning and measured text are scaled to the requested size. Before a successful
 * Build the lookups return null, zero or an empty glyph.
 */
#include "engine/render/glyph_atlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

namespace Engine {

namespace {

constexpr int kAtlasWidth = 2048;
// Empty texels kept between neighbours so that filtered sampling does not pick up the next glyph.
constexpr int kPadding = 2;
constexpr int kWhiteBlock = 8;

// A glyph between rendering and packing: set and face say where it will be stored, and position is
// filled in by the packer.
struct PendingGlyph {
    int set = 0;
    int face = 0;
    char32_t code = 0;
    Image bitmap;  // the ink box only
    Glyph glyph;
    glm::ivec2 position{0};
};

// Left goes in the high half, so order matters: A then V gives 0x0000004100000056, V then A a
// different key.
std::uint64_t PairKey(char32_t left, char32_t right) {
    return (static_cast<std::uint64_t>(left) << 32) | static_cast<std::uint64_t>(right);
}

// Renders one glyph and crops it to its ink; spaces come back with an empty bitmap.
PendingGlyph RenderGlyph(TTF_Font* font, char32_t code) {
    PendingGlyph pending;
    pending.code = code;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font, static_cast<Uint32>(code), &minX, &maxX, &minY, &maxY, &advance);
    pending.glyph.advance = static_cast<float>(advance);

    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        // The advance is already set, so a glyph without a picture still moves the pen.
        return pending;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) {
        return pending;
    }
    SDL_LockSurface(surface);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    // Rows are found through pitch, since SDL may pad them beyond w * 4 bytes. Byte 3 of RGBA32 is
    // alpha.
    auto alphaAt = [&](int x, int y) { return pixels[y * surface->pitch + x * 4 + 3]; };
    // An inverted box: the first inked pixel sets all four sides, and with no ink right stays
    // below left, which skips the crop.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right >= left && bottom >= top) {
        const int w = right - left + 1;
        const int h = bottom - top + 1;
        pending.bitmap = Image::Blank(w, h, {255, 255, 255, 0});
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                pending.bitmap.SetPixel(x, y, {255, 255, 255, alphaAt(left + x, top + y)});
            }
        }
        // The rendered box starts at the pen unless the glyph reaches left of it.
        const int penColumn = std::max(0, -minX);
        pending.glyph.inkSize = {static_cast<float>(w), static_cast<float>(h)};
        pending.glyph.inkOffset = {static_cast<float>(left - penColumn), static_cast<float>(top)};
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return pending;
}

// The whole font file: FreeType reads a face in many small pieces (every glyph, every kerning pair),
// and through a file each piece was a seek and a read call, half the atlas's build time.
bool ReadFontFile(const std::filesystem::path& path, std::vector<char>& bytes) {
    // Opening at the end lets tellg report the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return false;
    }
    const std::streamoff size = in.tellg();
    // The upper limit is there because the SDL memory reader takes its length as an int.
    if (size <= 0 || size > std::numeric_limits<int>::max()) {
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    // A short read sets the fail bit and comes back as false.
    return static_cast<bool>(in.read(bytes.data(), size));
}

}  // namespace

// Repeats in this list or in extraCharacters do no harm, as Build sorts the characters and drops
// duplicates.
std::u32string DefaultAtlasCharacters() {
    std::u32string chars;
    for (char32_t c = 32; c < 127; ++c) {
        chars.push_back(c);
    }
    chars += U"ÇĞİÖŞÜçğıöşüÂâÎîÛû";
    chars += U"•…★☆♥✓✕←→↑↓⇄↺↻€°×·–—“”‘’«»";
    chars.push_back(U'\uFFFD');
    return chars;
}

RenderStatus GlyphAtlas::Build(const GlyphAtlasConfig& config) {
    // Cleared before any check, so a failed Build leaves the atlas unbuilt instead of holding the
    // previous fonts.
    sets_.clear();
    image_ = Image{};
    if (config.pixelSizes.empty()) {
        return RenderStatus::Fail("glyph atlas needs at least one pixel size");
    }
    std::vector<int> sizes = config.pixelSizes;
    // Ascending order is what SetFor relies on to find the smallest size that is large enough.
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    if (sizes.front() < 4 || sizes.back() > 256) {
        return RenderStatus::Fail("glyph atlas pixel sizes must lie in 4..256");
    }
    std::u32string chars = DefaultAtlasCharacters() + config.extraCharacters;
    std::sort(chars.begin(), chars.end());
    chars.erase(std::unique(chars.begin(), chars.end()), chars.end());

    const bool startedTtf = TTF_Init() == 0;
    if (!startedTtf) {
        return RenderStatus::Fail(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
    // The order matches FontFace: index 0 is Bold, 1 is Regular.
    const std::filesystem::path fonts[2] = {config.boldFont, config.regularFont};
    // SDL_RWFromConstMem does not copy, so these buffers must outlive every font opened on them.
    std::vector<char> fontBytes[2];
    for (int face = 0; face < 2; ++face) {
        if (!ReadFontFile(fonts[face], fontBytes[face])) {
            TTF_Quit();
            return RenderStatus::Fail("could not read font " + fonts[face].string());
        }
    }
    std::vector<PendingGlyph> pending;
    std::vector<SizeSet> sets(sizes.size());
    RenderStatus status = RenderStatus::Ok();
    // The break below leaves only the face loop; the status test here stops the remaining sizes.
    for (size_t s = 0; s < sizes.size() && status.ok; ++s) {
        sets[s].pixelSize = sizes[s];
        for (int face = 0; face < 2; ++face) {
            const std::vector<char>& bytes = fontBytes[face];
            TTF_Font* font =
                TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, sizes[s]);
            if (font == nullptr) {
                status =
                    RenderStatus::Fail("could not open font " + fonts[face].string() + ": " + TTF_GetError());
                break;
            }
            // Set before metrics are read or glyphs rendered, because hinting affects both.
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            sets[s].ascent[face] = static_cast<float>(TTF_FontAscent(font));
            sets[s].lineHeight[face] = static_cast<float>(TTF_FontLineSkip(font));
            std::u32string provided;
            for (char32_t code : chars) {
                // Characters the face lacks get no entry, which lets Find report them as null and
                // Resolve fall back.
                if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(code)) == 0) {
                    continue;
                }
                provided.push_back(code);
                PendingGlyph glyph = RenderGlyph(font, code);
                glyph.set = static_cast<int>(s);
                glyph.face = face;
                pending.push_back(std::move(glyph));
            }
            for (char32_t left : provided) {
                if (left > 0x17F) {
                    continue;  // kerning matters for letters and digits only
                }
                for (char32_t right : provided) {
                    if (right > 0x17F) {
                        continue;
                    }
                    const int kern = TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(left),
                                                                    static_cast<Uint32>(right));
                    // Only nonzero pairs are stored; Kerning reads a missing pair as 0.
                    if (kern != 0) {
                        sets[s].kerning[face][PairKey(left, right)] = static_cast<float>(kern);
                    }
                }
            }
            TTF_CloseFont(font);
        }
    }
    TTF_Quit();
    if (!status.ok) {
        return status;
    }

    // Shelf packing, tallest first; the white block takes the first spot.
    std::vector<PendingGlyph*> order;
    // Pointers are taken only now that pending has stopped growing; an earlier push_back could
    // have moved the elements.
    for (auto& glyph : pending) {
        if (!glyph.bitmap.Empty()) {
            order.push_back(&glyph);
        }
    }
    // Similar heights end up side by side, which wastes little space on a shelf. The stable sort
    // keeps equal heights in rendering order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [](const PendingGlyph* a, const PendingGlyph* b) {
        return a->bitmap.height > b->bitmap.height;
    });
    // Starts at x 12, y 2: the white block covers 2..9 and two texels stay free. A first glyph 70
    // wide then moves x to 84.
    int x = kWhiteBlock + 2 * kPadding, y = kPadding, shelf = kWhiteBlock + kPadding;
    for (PendingGlyph* glyph : order) {
        // A glyph that would cross the right margin opens a new shelf below the tallest bitmap of
        // the current one.
        if (x + glyph->bitmap.width + kPadding > kAtlasWidth) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        glyph->position = {x, y};
        x += glyph->bitmap.width + kPadding;
        shelf = std::max(shelf, glyph->bitmap.height);
    }
    int height = 1;
    // Rounds up to a power of two: y 300 with a shelf of 90 needs 392 rows and gets 512.
    while (height < y + shelf + kPadding) {
        height *= 2;
    }

    // Transparent but white, so filtering at a glyph's edge blends alpha without darkening the
    // colour.
    image_ = Image::Blank(kAtlasWidth, height, {255, 255, 255, 0});
    for (int by = 0; by < kWhiteBlock; ++by) {
        for (int bx = 0; bx < kWhiteBlock; ++bx) {
            image_.SetPixel(kPadding + bx, kPadding + by, {255, 255, 255, 255});
        }
    }
    // The centre of the block, with white texels on all sides, so filtering around it stays white.
    whiteUv_ = {(kPadding + kWhiteBlock * 0.5f) / kAtlasWidth, (kPadding + kWhiteBlock * 0.5f) / height};
    const float invW = 1.0f / kAtlasWidth;
    const float invH = 1.0f / static_cast<float>(height);
    for (auto& glyph : pending) {
        if (!glyph.bitmap.Empty()) {
            // Packing kept every glyph inside the picture: whole rows at a time.
            const size_t rowBytes = static_cast<size_t>(glyph.bitmap.width) * 4;
            for (int gy = 0; gy < glyph.bitmap.height; ++gy) {
                // Byte offset of the row: position (12, 2) with gy 0 gives (2 * 2048 + 12) * 4 =
                // 16432.
                const size_t to = (static_cast<size_t>(glyph.position.y + gy) * kAtlasWidth +
                                   static_cast<size_t>(glyph.position.x)) *
                                  4;
                std::memcpy(image_.rgba.data() + to, glyph.bitmap.rgba.data() + gy * rowBytes, rowBytes);
            }
            glyph.glyph.uv = {glyph.position.x * invW, glyph.position.y * invH,
                              (glyph.position.x + glyph.bitmap.width) * invW,
                              (glyph.position.y + glyph.bitmap.height) * invH};
        }
        // Runs for empty bitmaps as well, so a space is found with its advance and a zero ink box.
        sets[static_cast<size_t>(glyph.set)].glyphs[static_cast<size_t>(glyph.face)][glyph.code] =
            glyph.glyph;
    }
    // Published last, after the picture and every uv are complete.
    sets_ = std::move(sets);
    return RenderStatus::Ok();
}

// With sizes 24, 48 and 96, a request for 30 gets 48 and one for 120 gets 96, the largest. sets_
// must not be empty; the callers check that first.
const GlyphAtlas::SizeSet& GlyphAtlas::SetFor(float pixelSize) const {
    for (const SizeSet& set : sets_) {
        if (static_cast<float>(set.pixelSize) >= pixelSize) {
            return set;
        }
    }
    return sets_.back();
}

int GlyphAtlas::AtlasSizeFor(float pixelSize) const {
    return sets_.empty() ? 0 : SetFor(pixelSize).pixelSize;
}

// The pointer leads into the atlas's own tables, so it must not be kept across another Build.
const Glyph* GlyphAtlas::Find(FontFace face, char32_t code, float pixelSize) const {
    if (sets_.empty()) {
        return nullptr;
    }
    const auto& glyphs = SetFor(pixelSize).glyphs[static_cast<size_t>(face)];
    const auto found = glyphs.find(code);
    return found != glyphs.end() ? &found->second : nullptr;
}

const Glyph& GlyphAtlas::Resolve(FontFace face, char32_t code, float pixelSize) const {
    // Static because the function returns a reference; its zero advance and ink box take up no
    // room in a line.
    static const Glyph kNothing{};
    if (const Glyph* glyph = Find(face, code, pixelSize)) {
        return *glyph;
    }
    if (const Glyph* fallback = Find(face, U'?', pixelSize)) {
        return *fallback;
    }
    return kNothing;
}

// True only if every size has the character with visible ink. The plain space is the one character
// accepted without ink.
bool GlyphAtlas::Has(FontFace face, char32_t code) const {
    if (sets_.empty()) {
        return false;
    }
    for (const SizeSet& set : sets_) {
        const Glyph* glyph = nullptr;
        const auto& glyphs = set.glyphs[static_cast<size_t>(face)];
        const auto found = glyphs.find(code);
        if (found == glyphs.end()) {
            return false;
        }
        glyph = &found->second;
        if (glyph->inkSize.x <= 0.0f && code != U' ') {
            return false;
        }
    }
    return true;
}

float GlyphAtlas::Ascent(FontFace face, float pixelSize) const {
    if (sets_.empty()) {
        return 0.0f;
    }
    const SizeSet& set = SetFor(pixelSize);
    // Scales from the set's size to the requested one: an ascent of 45 in the 48 set gives 45 * 36
    // / 48 = 33.75 at size 36.
    return set.ascent[static_cast<size_t>(face)] * pixelSize / static_cast<float>(set.pixelSize);
}

float GlyphAtlas::LineHeight(FontFace face, float pixelSize) const {
    if (sets_.empty()) {
        return 0.0f;
    }
    const SizeSet& set = SetFor(pixelSize);
    return set.lineHeight[static_cast<size_t>(face)] * pixelSize / static_cast<float>(set.pixelSize);
}

float GlyphAtlas::Kerning(FontFace face, char32_t left, char32_t right, float pixelSize) const {
    if (sets_.empty()) {
        return 0.0f;
    }
    const SizeSet& set = SetFor(pixelSize);
    const auto& table = set.kerning[static_cast<size_t>(face)];
    const auto found = table.find(PairKey(left, right));
    return found != table.end() ? found->second * pixelSize / static_cast<float>(set.pixelSize) : 0.0f;
}

// Width is that of the widest line, height the line count times LineHeight. Empty text therefore
// measures zero wide and one line high, and a trailing newline adds a line.
glm::vec2 GlyphAtlas::MeasureText(FontFace face, std::u32string_view text, float pixelSize) const {
    if (sets_.empty()) {
        return {0.0f, 0.0f};
    }
    const float scale = pixelSize / static_cast<float>(SetFor(pixelSize).pixelSize);
    float width = 0.0f, lineWidth = 0.0f;
    int lines = 1;
    char32_t previous = 0;
    for (char32_t code : text) {
        if (code == U'\n') {
            width = std::max(width, lineWidth);
            lineWidth = 0.0f;
            // Zero marks a line start, so no kerning is applied across the break.
            previous = 0;
            ++lines;
            continue;
        }
        if (previous != 0) {
            // Kerning comes back already scaled, unlike the advance below, which is in atlas
            // pixels.
            lineWidth += Kerning(face, previous, code, pixelSize);
        }
        lineWidth += Resolve(face, code, pixelSize).advance * scale;
        previous = code;
    }
    // The last line has no newline after it to record its width.
    width = std::max(width, lineWidth);
    return {width, LineHeight(face, pixelSize) * static_cast<float>(lines)};
}

}  // namespace Engine
