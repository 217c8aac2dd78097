#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

// Whether the device can reach the internet now. The unlimited boosters' timers only resume when
// it can, so a clock moved while offline cannot be trusted to shorten or stretch them.
class IInternetAccess {
public:
    virtual ~IInternetAccess() = default;
    // Answers `done` once, on the main thread, unless `owner` is deactivated first (the check runs
    // as one of its routines and stops with it).
    virtual void Check(Engine::Component& owner, std::function<void(bool)> done) = 0;

    // The check the timers use: the one set last, else the real probe below.
    static IInternetAccess& Current();
    // Not owned; null goes back to the real probe.
    static void SetCurrent(IInternetAccess* access);
};

// The real check: a HEAD request to the game's web site (the settings asset's urlWebSite), 5 s
// limit, online only on a 200 reply.
class HeadProbeInternetAccess : public IInternetAccess {
public:
    void Check(Engine::Component& owner, std::function<void(bool)> done) override;

    // The address probed: the loaded settings' web site, else the shipped default.
    static std::string ProbeUrl();
};
