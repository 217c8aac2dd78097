#include "framework/core/string_extensions.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <utility>

#include "engine/localization/localization.h"

namespace Utilities {

namespace {
std::string CurrentLanguage() {
    return Engine::Localization::Main().GetLanguage();
}

icu::UnicodeString Utf16(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString Normalised(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        return text;
    }
    icu::UnicodeString out = nfc->normalize(text, status);
    return U_FAILURE(status) ? text : out;
}
}  // namespace

std::string StringExtensions::AddSeparatorToInt(int number, std::string_view separator) {
    const std::string digits = std::to_string(number);
    const std::size_t signLength = digits[0] == '-' ? 1 : 0;
    std::string out = digits.substr(0, signLength);
    const std::size_t count = digits.size() - signLength;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) {
            out += separator;
        }
        out += digits[signLength + i];
    }
    return out;
}

std::vector<std::string> StringExtensions::ReadFromText(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            return lines;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string StringExtensions::ConvertTurkishChars(std::string_view text, bool toUpper) {
    static const std::pair<std::string_view, std::string_view> kReplacements[] = {
        {"Ğ", "G"}, {"ğ", "g"}, {"Ü", "U"}, {"ü", "u"}, {"Ş", "S"}, {"ş", "s"},
        {"İ", "I"}, {"Ö", "O"}, {"ö", "o"}, {"Ç", "C"}, {"ç", "c"},
    };
    std::string out(text);
    for (const auto& [from, to] : kReplacements) {
        for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size())) {
            out.replace(at, from.size(), to);
        }
    }
    if (!toUpper) {
        return out;
    }
    icu::UnicodeString wide = Utf16(out);
    wide.toUpper(icu::Locale(CurrentLanguage().c_str()));
    return Utf8(wide);
}

std::string StringExtensions::ToTitleCase(std::string_view text) {
    icu::UnicodeString wide = Utf16(text);
    wide.toLower(icu::Locale(CurrentLanguage().c_str()));
    // First letter of each word by the invariant rules; the rest stays lower case.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        return Utf8(wide);
    }
    wide.toTitle(words.get(), icu::Locale::getRoot(), U_TITLECASE_NO_LOWERCASE);
    return Utf8(wide);
}

bool StringExtensions::Contains(std::string_view source, std::string_view toCheck,
                                StringComparison comparison) {
    switch (comparison) {
        case StringComparison::Ordinal:
            return source.find(toCheck) != std::string_view::npos;
        case StringComparison::OrdinalIgnoreCase: {
            icu::UnicodeString a = Utf16(source), b = Utf16(toCheck);
            a.toUpper(icu::Locale::getRoot());
            b.toUpper(icu::Locale::getRoot());
            return a.indexOf(b) >= 0;
        }
        case StringComparison::CurrentCulture:
        case StringComparison::InvariantCulture:
            return Normalised(Utf16(source)).indexOf(Normalised(Utf16(toCheck))) >= 0;
        case StringComparison::CurrentCultureIgnoreCase:
        case StringComparison::InvariantCultureIgnoreCase: {
            const icu::Locale locale = comparison == StringComparison::CurrentCultureIgnoreCase
                                           ? icu::Locale(CurrentLanguage().c_str())
                                           : icu::Locale::getRoot();
            icu::UnicodeString a = Normalised(Utf16(source)), b = Normalised(Utf16(toCheck));
            a.toLower(locale);
            b.toLower(locale);
            return a.indexOf(b) >= 0;
        }
    }
    return false;
}

}  // namespace Utilities
