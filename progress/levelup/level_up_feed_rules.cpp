/*
 * Makes the random choices for one toast, drawing from the generator the caller passes in and
 * keeping no state of its own.
 */
#include "progress/levelup/level_up_feed_rules.h"

#include "engine/core/random.h"

namespace LevelUpFeedRules {

int PickLevel(int levelCount, Engine::Random& random) {
    const int last = levelCount - 1;
    // Range excludes its upper bound for integers: with 10 levels, last is 9 and the draw is 2 to
    // 9.
    return last > 2 ? random.Range(2, last + 1) : 2;
}

std::optional<int> PickAvatar(const std::vector<std::string>& avatars, const std::string& gender,
                              Engine::Random& random) {
    const int roll = random.Range(0, 101);
    if (roll >= kFirstAvatarFrom) {
        return avatars.empty() ? std::nullopt : std::optional<int>(0);
    }
    // The search is case-sensitive, so "Male" does not also match names holding "Female".
    const char* mark = gender == "male" ? "Male" : gender == "female" ? "Female" : nullptr;
    if (mark == nullptr) {
        return std::nullopt;
    }
    std::vector<int> matching;
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        if (avatars[i].find(mark) != std::string::npos) {
            matching.push_back(static_cast<int>(i));
        }
    }
    if (matching.empty()) {
        return std::nullopt;
    }
    if (matching.size() == 1) {
        return matching.front();
    }
    // Starting at 1 skips the first match: with matches {1, 4, 6} the result is 4 or 6.
    return matching[static_cast<std::size_t>(random.Range(1, static_cast<int>(matching.size())))];
}

}  // namespace LevelUpFeedRules
