/*
 * Turns tagged text into runs of one colour in a single left-to-right scan, with a stack holding
 * the colours of the open tags. ParseRichText passes over literal text and cuts a piece only when
 * it meets a tag it accepts, so a rejected tag stays inside the surrounding literal. Push joins
 * the pieces, and the colour helpers report a bad value as nullopt, which is what makes the scan
 * treat a tag as text. StripRichText reuses the same scan, so the plain text always agrees with
 * the runs.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <cctype>
#include <utility>

namespace Engine::UI {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The casts to unsigned char matter: tolower is undefined for negative values other than EOF,
// which bytes of non-ASCII text can be where char is signed.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::optional<glm::vec4> NamedColour(std::string_view name) {
    static const std::array<std::pair<std::string_view, glm::vec4>, 8> kNames{{
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"green", {0.0f, 0.5f, 0.0f, 1.0f}},
        {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
        {"orange", {1.0f, 0.647f, 0.0f, 1.0f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
    }};
    for (const auto& [n, c] : kNames) {
        if (EqualsNoCase(n, name)) {
            return c;
        }
    }
    return std::nullopt;
}

// The colour of an opening tag's value, with or without quotes.
std::optional<glm::vec4> TagColour(std::string_view value) {
    // Quotes come off only as a matching pair. The size test stops a lone quote from counting as
    // both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value.front() == '#') {
        return ParseHexColour(value);
    }
    return NamedColour(value);
}

// Joins a piece to the last run when the colours are exactly equal, so neighbouring runs always
// differ in colour.
void Push(std::vector<RichTextRun>& runs, std::string_view piece, const glm::vec4& colour) {
    if (piece.empty()) {
        return;
    }
    if (!runs.empty() && runs.back().colour == colour) {
        runs.back().text.append(piece);
        return;
    }
    runs.push_back({std::string(piece), colour});
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

}  // namespace

std::optional<glm::vec4> ParseHexColour(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const std::size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    // Alpha starts at 1 and is overwritten only by the four-channel forms.
    std::array<float, 4> channel{0.0f, 0.0f, 0.0f, 1.0f};
    const bool shortForm = n <= 4;
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t i = 0; i < count; ++i) {
        int value = 0;
        if (shortForm) {
            const int d = HexDigit(text[i]);
            if (d < 0) {
                return std::nullopt;
            }
            // Times 17 repeats the digit: 8 becomes 136, which is 0x88, and f becomes 255.
            value = d * 17;
        } else {
            const int hi = HexDigit(text[2 * i]);
            const int lo = HexDigit(text[2 * i + 1]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            value = hi * 16 + lo;
        }
        channel[i] = static_cast<float>(value) / 255.0f;
    }
    return glm::vec4(channel[0], channel[1], channel[2], channel[3]);
}

std::vector<RichTextRun> ParseRichText(std::string_view text, glm::vec4 baseColour) {
    std::vector<RichTextRun> runs;
    std::vector<glm::vec4> stack;
    auto current = [&]() -> const glm::vec4& { return stack.empty() ? baseColour : stack.back(); };
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        // With an empty stack this test fails and the closing tag falls through to the literal
        // text.
        if (rest.size() >= kClose.size() && EqualsNoCase(rest.substr(0, kClose.size()), kClose) &&
            !stack.empty()) {
            // The text before the tag still belongs to the colour being closed, so it is pushed
            // before the stack is popped.
            Push(runs, text.substr(literalStart, i - literalStart), current());
            stack.pop_back();
            i += kClose.size();
            literalStart = i;
            continue;
        }
        if (rest.size() > kOpen.size() && EqualsNoCase(rest.substr(0, kOpen.size()), kOpen)) {
            const std::size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                if (auto colour = TagColour(rest.substr(kOpen.size(), end - kOpen.size()))) {
                    Push(runs, text.substr(literalStart, i - literalStart), current());
                    stack.push_back(*colour);
                    // For "a<color=#f00>b" the tag starts at i = 1 and end is 11, so i becomes 13,
                    // the index of "b".
                    i += end + 1;
                    literalStart = i;
                    continue;
                }
            }
        }
        ++i;  // not a colour tag: it stays as text
    }
    // After a tag at the very end literalStart equals the text's size; substr allows that and Push
    // drops the empty piece.
    Push(runs, text.substr(literalStart), current());
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const RichTextRun& run : ParseRichText(text, glm::vec4(1.0f))) {
        plain += run.text;
    }
    return plain;
}

}  // namespace Engine::UI
