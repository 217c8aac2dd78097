/*
 * Signs the local player in with the id that idSource gives; a non-empty playerId is the signed-in
 * state.
 */
#include "progress/menu/local_game_services.h"

#include "engine/core/logger.h"
#include "engine/platform/device_identifier.h"

LocalGameServices::LocalGameServices(IdSource source) : idSource(std::move(source)) {
    if (!idSource) {
        idSource = [] { return Engine::DeviceIdentifier::Get(); };
    }
}

void LocalGameServices::SignIn() {
    if (!playerId.empty()) {
        return;
    }
    const std::string id = idSource();
    // playerId stays empty on an invalid id, so a later SignIn asks idSource again.
    if (!Engine::DeviceIdentifier::IsValid(id)) {
        Engine::Logger::Warning("Game services: no installation id to sign in with; staying signed out");
        return;
    }
    playerId = id;
}
