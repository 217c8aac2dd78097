#pragma once

#include <functional>

namespace Engine {

// Whether the device has any way out to a network: a phone's "internet reachability", read on the
// desktop as a network interface other than loopback that is up and has an address. It says nothing
// about whether a server answers; the connectivity probes find that out.
class NetworkReachability {
public:
    using Probe = std::function<bool()>;

    static bool IsReachable();
    // Replaces the interface check (tests decide the answer); empty restores it.
    static void SetProbe(Probe probe);
};

}  // namespace Engine
