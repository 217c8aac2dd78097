/*
 * Decodes UTF-8 to code points in one forward pass: the lead byte sets the length, continuation
 * bytes add six bits each, and the result is range-checked before it is stored.
 */
#include "engine/render/utf8.h"

namespace Engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each pass pushes one code point and consumes at least one byte, so this capacity is always
    // enough.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        if (i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates are malformed too.
        static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
        // extra picks the smallest value that needs that length: C0 80 decodes to 0, below 0x80,
        // so it is refused.
        if (!valid || code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            // Skipping only the lead byte lets decoding resume inside the broken sequence: E2 41
            // 42 gives U+FFFD, A, B.
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace Engine
