#pragma once

namespace Engine {

enum class HapticStyle { Light = 0, Medium = 1 };

// Short taps for feedback: a game controller's rumble where one is connected, otherwise a debug
// log line (desktops have no vibration motor).
class Haptics {
public:
    static void Impact(HapticStyle style);
    // Whether the last Impact reached a controller.
    static bool LastReachedController();
};

}  // namespace Engine
