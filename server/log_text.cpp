/*
 * Rewrites a text byte by byte as printable ASCII, stopping after a given number of input bytes.
 */
#include "server/log_text.h"

namespace WordRaceServer {

std::string EscapeForLog(std::string_view text, std::size_t maxBytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // The limit counts input bytes; escaped output can be four times as long, plus the mark.
    const std::size_t shown = text.size() < maxBytes ? text.size() : maxBytes;
    out.reserve(shown + 8);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c >= 0x7f) {
            out += "\\x";
            // High half first: byte 0x1b becomes \x1b.
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (shown < text.size()) {
        out += "...";
    }
    return out;
}

}  // namespace WordRaceServer
