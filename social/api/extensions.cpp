/*
 * Parses and checks user-style text, formats grouped numbers and draws random indexes. ToInt and
 * ToBool trim their input and return either a value or a reason that quotes the original text.
 * ValidateEmail runs a shared ICU pattern that is compiled on first use.
 */
#include "social/api/extensions.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <charconv>
#include <limits>
#include <memory>
#include <mutex>
#include <random>

#include "engine/core/logger.h"
#include "engine/core/random.h"

namespace Vemra::SocialApi {

// Before the @ it takes dotted parts, one ASCII letter, or two or more word characters or hyphens,
// so "a" passes and "1" does not. After it comes a dotted address with numbers up to 255, or a
// name whose labels start with an ASCII letter, have at least two characters and end in two to
// four letters.
const char* const Extensions::MatchEmailPattern =
    R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";

namespace {

// The result is a view into the argument, so it is valid only as long as that text. Blank text
// gives an empty view.
std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// `"value" reason`; built by appending (gcc 12 misreports operator+ chains under -O2 as overlapping copies).
std::string Problem(std::string_view value, std::string_view reason) {
    std::string text;
    // The 3 covers the two quotes and the space.
    text.reserve(value.size() + reason.size() + 3);
    text.append("\"").append(value).append("\" ").append(reason);
    return text;
}

// Compiled once; ICU patterns are immutable and may be shared by matchers.
const icu::RegexPattern* EmailPattern() {
    static std::unique_ptr<icu::RegexPattern> pattern;
    static std::once_flag once;
    // The first caller compiles while other threads wait. A failed compile is logged once and not
    // tried again; the pattern stays null and ValidateEmail then returns false for every address.
    std::call_once(once, [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where;
        pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(Extensions::MatchEmailPattern),
                                                 where, status));
        if (U_FAILURE(status)) {
            Engine::Logger::Error(std::string("The e-mail pattern does not compile: ") + u_errorName(status));
            pattern.reset();
        }
    });
    return pattern.get();
}

}  // namespace

Checked<std::int32_t> Extensions::ToInt(std::string_view value) {
    std::string_view text = TrimSpaces(value);
    // from_chars takes a leading minus but no plus, so one plus is removed by hand. The check
    // after it stops "+-5" from being read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return {std::nullopt, Problem(value, "is not a whole number")};
        }
    }
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // This test comes before the range test because from_chars also reports where an oversized
    // number ends: "99999999999" goes on to the range message, while "99999999999x" is not a whole
    // number. "12x" fails here too, as the parse stops at the x.
    if (text.empty() || error == std::errc::invalid_argument || end != text.data() + text.size()) {
        return {std::nullopt, Problem(value, "is not a whole number")};
    }
    if (error == std::errc::result_out_of_range) {
        return {std::nullopt, Problem(value, "is outside the 32-bit integer range")};
    }
    return {number, {}};
}

Checked<bool> Extensions::ToBool(std::string_view value) {
    std::string lower(TrimSpaces(value));
    for (char& c : lower) {
        // Only A to Z are lowered, by arithmetic, so the result does not depend on the C locale.
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (lower == "true") {
        return {true, {}};
    }
    if (lower == "false") {
        return {false, {}};
    }
    return {std::nullopt, Problem(value, "is neither true nor false")};
}

bool Extensions::ValidateEmail(std::string_view email) {
    if (email.empty()) {
        return false;
    }
    const icu::RegexPattern* pattern = EmailPattern();
    if (pattern == nullptr) {
        return false;
    }
    // The matcher refers to this string without copying it, so it must be a named local that
    // outlives the matcher.
    const icu::UnicodeString input =
        icu::UnicodeString::fromUTF8(icu::StringPiece(email.data(), email.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
    if (U_FAILURE(status)) {
        return false;
    }
    const bool matches = matcher->matches(status);
    return U_SUCCESS(status) && matches;
}

std::string Extensions::AddSeparator(std::int64_t number, std::string_view aSeperator) {
    const bool negative = number < 0;
    // Through unsigned so the most negative value has a magnitude too.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(number) + 1 : static_cast<std::uint64_t>(number);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + (digits.size() / 3) * aSeperator.size() + 1);
    if (negative) {
        out.push_back('-');
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in when the digits still to write are a multiple of three. For 123456
        // that holds at i = 3, giving "123,456"; it also holds at i = 0, which the first condition
        // excludes.
        if (i != 0 && (digits.size() - i) % 3 == 0) {
            out.append(aSeperator);
        }
        out.push_back(digits[i]);
    }
    return out;
}

std::size_t Extensions::RandomIndex(std::size_t count) {
    // The game's seeded source, so a replay picks the same items.
    Engine::Random& random = Engine::Random::Default();
    // Range takes int bounds, so larger counts use the standard distribution. That one includes
    // both ends, hence count - 1, which would wrap around for a count of 0; RandomItem rules that
    // out first.
    if (count <= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return static_cast<std::size_t>(random.Range(0, static_cast<int>(count)));
    }
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

}  // namespace Vemra::SocialApi
