#pragma once

#include <functional>
#include <string>

#include "progress/menu/game_services.h"

// The desktop's game services: the person at this machine, signed in at once under the stable id of
// this installation (the data folder's device id).
class LocalGameServices : public GameServices {
public:
    using IdSource = std::function<std::string()>;

    // `idSource` gives the installation's id; by default the data folder's device id.
    explicit LocalGameServices(IdSource idSource = {});

    bool IsInitialized() const override { return !playerId.empty(); }
    // Signs in with the installation's id; without one (the id file could not be made) it stays
    // signed out and says why in the log.
    void SignIn() override;
    std::string PlayerId() const override { return playerId; }

private:
    IdSource idSource;
    std::string playerId;
};
