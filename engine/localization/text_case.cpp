/*
 * Changes the case of UTF-8 text and splits it into code points. The case methods decode to
 * UTF-16, let ICU rewrite that copy under a locale's rules and encode it back; invariant
 * upper-casing skips the detour for ASCII input. No state is kept between calls.
 */
#include "engine/localization/text_case.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace Engine {
namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::Locale LocaleOf(std::string_view language) {
    // ICU wants a null-terminated name, which a string_view does not promise, hence the temporary
    // string.
    return icu::Locale(std::string(language).c_str());
}

bool IsAscii(std::string_view text) {
    // Read as unsigned: where char is signed, bytes from 0x80 up would be negative and pass as
    // ASCII.
    for (unsigned char c : text) {
        if (c >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string TextCase::ToUpperInvariant(std::string_view text) {
    // Most game text (words, letters) is plain ASCII: upper-case it without a round trip through UTF-16.
    if (IsAscii(text)) {
        std::string out(text);
        for (char& c : out) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        return out;
    }
    // The root locale keeps the result independent of the machine's language. The text may grow:
    // "ß" becomes "SS".
    icu::UnicodeString s = FromUtf8(text);
    s.toUpper(icu::Locale::getRoot());
    return ToUtf8(s);
}

std::string TextCase::ToUpper(std::string_view text, std::string_view language) {
    icu::UnicodeString s = FromUtf8(text);
    s.toUpper(LocaleOf(language));
    return ToUtf8(s);
}

std::string TextCase::ToLower(std::string_view text, std::string_view language) {
    icu::UnicodeString s = FromUtf8(text);
    s.toLower(LocaleOf(language));
    return ToUtf8(s);
}

std::string TextCase::ToTitleCase(std::string_view text, std::string_view language) {
    icu::UnicodeString s = FromUtf8(text);
    // A null break iterator makes ICU use the word breaks of the locale.
    s.toTitle(nullptr, LocaleOf(language));
    return ToUtf8(s);
}

std::vector<std::string> TextCase::Characters(std::string_view text) {
    std::vector<std::string> out;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c = 0;
        // Moves i past the sequence and makes c negative if it is malformed. For "é" i advances by
        // 2, so the substr below copies two bytes.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            out.emplace_back("\xEF\xBF\xBD");  // U+FFFD for a broken sequence
        } else {
            out.emplace_back(text.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
        }
    }
    return out;
}

}  // namespace Engine
