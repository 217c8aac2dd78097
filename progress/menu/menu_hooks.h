#pragma once

#include <functional>

namespace Engine {
class Object;
}

// What the menu asks of the layers above it (the race's booster selection, the social client). The
// app sets these when it registers its scenes; unset ones leave the menu waiting or log a line.
struct MenuHooks {
    using PanelPrepare = std::function<void(Engine::Object* panel)>;

    // Prepares the loaded "UIBoosters" for a game from the menu (delay 0, no game parameters).
    static inline PanelPrepare prepareBoosters;
    // Prepares the loaded "UISettings".
    static inline PanelPrepare prepareSettings;

    // The social client's session: authenticated / registration complete.
    static inline std::function<bool()> socialAuthenticated;
    static inline std::function<bool()> socialRegistered;
    // Opens the register/login screen, the friends screen, the current user's screen.
    static inline std::function<void()> openSocialLogin;
    static inline std::function<void()> openFriends;
    static inline std::function<void()> openProfile;
};
