#include "app/first_run_link.h"

#include <cstdlib>

#include "app/command_line.h"
#include "framework/core/check_internet_manager.h"
#include "framework/scenes/fader.h"
#include "framework/ui/ui_manager.h"
#include "progress/console/console_manager.h"
#include "progress/policy/first_run_components.h"

namespace {

bool consoleOpened = false;

}  // namespace

void FirstRunLink::Register() {
    RegisterFirstRunComponents();
}

void FirstRunLink::Install(const AppOptions& options) {
    // A headless run watches the connection only when a probe address was given for it (the tests'
    // local server).
    const char* probe = std::getenv("WORDRACE_URL_WEBSITE");
    Utilities::CheckInternetManager::watchEnabled = !options.headless || (probe != nullptr && *probe != '\0');
}

void FirstRunLink::AfterFrame(const AppOptions& options) {
    if (!options.console || consoleOpened || Utilities::Fader::OverlayColour().a > 0.0f) {
        return;
    }
    if (Utilities::UI::UIManager::ins() != nullptr) {
        consoleOpened = ConsoleManager::Toggle();
    }
}

void FirstRunLink::ConsoleKey() {
    ConsoleManager::Toggle();
}
