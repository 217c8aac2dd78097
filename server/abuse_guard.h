#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "server/store.h"

namespace WordRaceServer {

// At most `count` events in each fixed window of `seconds`.
struct RateLimit {
    std::int64_t count = 0;
    std::int64_t seconds = 60;
};

// The abuse limits of the service, each a setting (`--limit NAME=COUNT/SECONDS`).
struct AbuseLimits {
    // Wrong passwords on one account; then the account refuses logins until the window ends.
    RateLimit loginFailuresPerAccount{10, 900};
    // Requests that check a password or a mailed code (e-mail logins, registrations, password resets)
    // from one client address; each costs tens of milliseconds of hashing.
    RateLimit passwordChecksPerAddress{30, 300};
    // Codes mailed to one account, per kind (verification, reset).
    RateLimit codesPerAccount{3, 3600};
    // Wrong codes typed for one account, per kind, counted across every code of the window: a fresh code
    // brings no fresh tries.
    RateLimit codeTriesPerAccount{5, 3600};
    // Name and address availability checks from one client address.
    RateLimit checksPerAddress{60, 60};

    // Sets one limit by its name (the keys of Names()); false for an unknown name or a bad value.
    bool Set(const std::string& name, std::int64_t count, std::int64_t seconds);
    // "login-failures-per-account", ...: every settable name with its current value, for --help.
    std::string Describe() const;
};

// Counts events in the store, so every server on one database shares the counts, and refuses with
// "too_many_requests" once a limit is reached.
class AbuseGuard {
public:
    AbuseGuard(Store& store, const AbuseLimits& limits) : store(store), limits(limits) {}

    const AbuseLimits& Limits() const { return limits; }
    // Counts one event and refuses it when it goes over the limit.
    void Take(const RateLimit& limit, const std::string& key, std::int64_t now) const;
    // Refuses when the limit is reached already, without counting.
    void Check(const RateLimit& limit, const std::string& key, std::int64_t now) const;
    // Counts one event without refusing it.
    void Count(const RateLimit& limit, const std::string& key, std::int64_t now) const;

private:
    [[noreturn]] static void Refuse(const RateLimit& limit, std::int64_t now);
    void PruneNowAndThen(std::int64_t now) const;

    Store& store;
    AbuseLimits limits;
    mutable std::atomic<std::int64_t> lastPrune{0};
};

}  // namespace WordRaceServer
