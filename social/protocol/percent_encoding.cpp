/*
 * Encodes bytes as %XX escapes and decodes them again, working on single bytes with no knowledge
 * of UTF-8 sequences. Encoding is driven by a table built at compile time and sizes its output
 * exactly before writing; decoding stops at the first malformed escape.
 */
#include "social/protocol/percent_encoding.h"

#include <array>

namespace Vemra::SocialApi::Protocol {

namespace {

// Byte → kept as is (RFC 3986 unreserved), as a table so the hot loop does one lookup per byte.
constexpr std::array<bool, 256> kUnreserved = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                   c == '.' || c == '_' || c == '~';
    }
    return table;
}();

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

// `text` must not view into `out`, because the resize may move the buffer it points to.
void AppendPercentEncoded(std::string& out, std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // An escaped byte takes three characters, two more than its input: "a b" needs 3 + 2 = 5 for
    // "a%20b". The second loop writes through a raw pointer, so both loops must test the same
    // table.
    std::size_t extra = 0;
    for (char ch : text) {
        extra += kUnreserved[static_cast<unsigned char>(ch)] ? 0 : 2;
    }
    const std::size_t start = out.size();
    out.resize(start + text.size() + extra);
    char* write = out.data() + start;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (kUnreserved[c]) {
            *write++ = ch;
        } else {
            *write++ = '%';
            *write++ = digits[c >> 4];
            *write++ = digits[c & 0x0F];
        }
    }
}

std::string PercentEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3 / 2);
    AppendPercentEncoded(out, text);
    return out;
}

std::optional<std::string> PercentDecode(std::string_view text, bool plusAsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must exist: "%4" has size 2, and 0 + 2 >= 2 refuses it. "%41" passes and
            // gives 4 * 16 + 1 = 65, 'A'.
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            // Decoded bytes are not scanned again, so "%2541" becomes "%41".
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else if (c == '+' && plusAsSpace) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace Vemra::SocialApi::Protocol
