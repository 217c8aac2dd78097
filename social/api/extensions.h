#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
namespace UI {
class Dropdown;
}
}  // namespace Engine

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

    // UI helpers of the social screens.
    // The first object named `name` in the parent's subtree, depth first, the parent itself first and
    // inactive objects included; none when there is no such object.
    static Engine::Object* FindObject(Engine::Object* parent, std::string_view name);
    // Destroys every direct child of `parent` (at the end of the frame, as every destruction).
    static void DeleteAllChildren(Engine::Object* parent);
    // Appends one option per number from `from` to `to` inclusive; one-character texts get a leading
    // "0" (1 to 12 gives 01 ... 09, 10, 11, 12); `reverseItems` appends them in descending order.
    static void SetDropDownValues(Engine::UI::Dropdown* drop, int from, int to, bool reverseItems);
    // Index of the first option whose text is `name`; -1 for no dropdown, an empty name or no match.
    static int GetIndexByName(const Engine::UI::Dropdown* dropDown, std::string_view name);

private:
    // An index below `count` (count > 0) from the game's random source.
    static std::size_t RandomIndex(std::size_t count);
};

}  // namespace Vemra::SocialApi
