#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Random;
}

// The picks of one toast apart from the screen and the bot (the bots tables pick that): which level and
// which avatar.
namespace LevelUpFeedRules {

// A roll at or above this shows the first avatar whatever the gender.
inline constexpr int kFirstAvatarFrom = 80;

// A level drawn uniformly from 2 up to levelCount - 1 (2 when the table is that small or unknown).
int PickLevel(int levelCount, Engine::Random& random);
// The avatar (an index into `avatars`) for a bot's gender, or none to leave the picture as it is.
// "male" picks among the names holding "Male" and "female" among those holding "Female", skipping the
// first of them; with no second one of the gender the first of them serves.
std::optional<int> PickAvatar(const std::vector<std::string>& avatars, const std::string& gender,
                              Engine::Random& random);

}  // namespace LevelUpFeedRules
