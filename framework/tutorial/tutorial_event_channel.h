#pragma once

#include <string>
#include <string_view>

#include "engine/ui/ui_event.h"

namespace Utilities::Tutorial {

// Named events shared between game code and tutorial data: the game raises "FirstWinShown", a tutorial
// listed with that condition starts, a step waiting on it ends. Channels live for the process.
class TutorialEventChannel {
public:
    static Engine::UI::UIEvent<>& Get(std::string_view name);
    static void Raise(std::string_view name);
    // Forgets every listener of every channel (tests).
    static void Clear();
};

}  // namespace Utilities::Tutorial
