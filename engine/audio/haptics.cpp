/*
 * Turns a tap style into a short rumble on the first controller SDL can open, and logs the tap
 * when none takes it.
 */
#include "engine/audio/haptics.h"

#include <SDL.h>

#include "engine/core/logger.h"

namespace Engine {

namespace {

bool gLastReached = false;

SDL_GameController* FirstController() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        return nullptr;
    }
    static SDL_GameController* controller = nullptr;
    // The opened controller is reused between taps; once it is detached, the scan below looks for
    // another.
    if (controller != nullptr && SDL_GameControllerGetAttached(controller)) {
        return controller;
    }
    controller = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            controller = SDL_GameControllerOpen(i);
            if (controller != nullptr) {
                break;
            }
        }
    }
    return controller;
}

}  // namespace

void Haptics::Impact(HapticStyle style) {
    const bool medium = style == HapticStyle::Medium;
    SDL_GameController* controller = FirstController();
    // The null test keeps a missing controller out of the rumble call, which returns 0 on success.
    // Medium is stronger and lasts 60 ms, Light 30 ms.
    gLastReached = controller != nullptr &&
                   SDL_GameControllerRumble(controller, medium ? 0x6000 : 0x2000, medium ? 0x9000 : 0x4000,
                                            medium ? 60 : 30) == 0;
    if (!gLastReached) {
        Logger::Debug(medium ? "haptic: medium tap" : "haptic: light tap");
    }
}

bool Haptics::LastReachedController() { return gLastReached; }

}  // namespace Engine
