#pragma once

#include <functional>
#include <optional>
#include <string>

// A computer-made player as the feed shows it (the columns of a bots table row it needs).
struct FeedBot {
    std::string user_name;
    std::string gender;
    std::string country;
};

// What the level-up feed asks of the layers above it (the social client's session, the bots tables,
// the social screens' flags). The app sets these when it registers its scenes; unset ones leave the
// feed idle or the flag on its default picture.
struct LevelUpFeedSources {
    using FlagLoaded = std::function<void(const std::string& sprite)>;

    // Whether the social client is signed in.
    static inline std::function<bool()> isAuthenticated;
    // A bot of the player's country, now and then one of the mixed list (the bots tables' own pick);
    // none when the tables have none.
    static inline std::function<std::optional<FeedBot>()> pickBot;
    // Looks up the flag picture of a country code and hands its sprite name over when it is ready.
    static inline std::function<void(const std::string& country, FlagLoaded loaded)> loadFlag;
};
