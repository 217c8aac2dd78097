#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vemra::SocialApi {

// A value, or the reason there is none.
template <class T>
struct Checked {
    std::optional<T> value;
    std::string error;

    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
};

// Small helpers the social operations and screens share.
class Extensions {
public:
    // "^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@...$" as the backend checks it; \w is any script's
    // letter, a decimal digit or an underscore.
    static const char* const MatchEmailPattern;

    // Decimal text (an optional sign, surrounding spaces allowed) to a 32-bit integer.
    static Checked<std::int32_t> ToInt(std::string_view value);
    // "true" or "false" in any letter case (surrounding spaces allowed).
    static Checked<bool> ToBool(std::string_view value);

    // A uniformly chosen element; an empty list is an error.
    template <class T>
    static Checked<T> RandomItem(const std::vector<T>& list) {
        if (list.empty()) {
            return {std::nullopt, "Cannot select a random item from an empty list"};
        }
        return {list[RandomIndex(list.size())], {}};
    }

    // False for no text; otherwise whether the whole text matches MatchEmailPattern.
    static bool ValidateEmail(std::string_view email);

    // The decimal text of `number` with `aSeperator` before every group of three digits counted from
    // the right, never at the front: 1234567 and "," give "1,234,567". A negative number keeps its sign
    // in front of the grouped digits.
    static std::string AddSeparator(std::int64_t number, std::string_view aSeperator);

private:
    // An index below `count` (count > 0) from the game's random source.
    static std::size_t RandomIndex(std::size_t count);
};

}  // namespace Vemra::SocialApi
