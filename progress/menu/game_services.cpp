/*
 * Holds the current game services in one shared slot and fills it with LocalGameServices when it
 * is found empty.
 */
#include "progress/menu/game_services.h"

#include "progress/menu/local_game_services.h"

namespace {

std::shared_ptr<GameServices>& Slot() {
    static std::shared_ptr<GameServices> services;
    return services;
}

}  // namespace

// The reference can go stale once SetCurrent replaces the services, so fetch it for each use.
GameServices& GameServices::Current() {
    std::shared_ptr<GameServices>& services = Slot();
    if (!services) {
        services = std::make_shared<LocalGameServices>();
    }
    return *services;
}

void GameServices::SetCurrent(std::shared_ptr<GameServices> services) {
    Slot() = std::move(services);
}
