/*
 * Answers whether the device has a network to use, from the probe installed through SetProbe or,
 * when none is set, by scanning the interface list until one entry qualifies.
 */
#include "engine/platform/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Engine {

namespace {

NetworkReachability::Probe& CurrentProbe() {
    static NetworkReachability::Probe probe;
    return probe;
}

bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        // Unknown: let the probes decide rather than report a false "offline".
        return true;
    }
    bool found = false;
    for (const ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
        // An interface without an address is listed with a null pointer here.
        if (entry->ifa_addr == nullptr) {
            continue;
        }
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        // Up and running are both required: an enabled port with no cable is up but not running,
        // so beside loopback alone it yields false.
        found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
                !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

bool NetworkReachability::IsReachable() {
    const Probe& probe = CurrentProbe();
    return probe ? probe() : AnyInterfaceUp();
}

void NetworkReachability::SetProbe(Probe probe) {
    CurrentProbe() = std::move(probe);
}

}  // namespace Engine
