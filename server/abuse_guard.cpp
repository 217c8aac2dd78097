/*
 * Counts events per key in fixed time windows and throws a TooManyRequests failure when a limit is
 * reached. Take counts and refuses in one step, while Check and Count split the two for callers
 * that learn only afterwards whether an event counts. The totals live in the store under key and
 * window start; Take also clears out old windows from time to time.
 */
#include "server/abuse_guard.h"

#include <algorithm>

#include "server/status.h"

namespace WordRaceServer {

namespace {

struct Named {
    const char* name;
    RateLimit AbuseLimits::*limit;
};

constexpr Named kNames[] = {
    {"login-failures-per-account", &AbuseLimits::loginFailuresPerAccount},
    {"password-checks-per-address", &AbuseLimits::passwordChecksPerAddress},
    {"codes-per-account", &AbuseLimits::codesPerAccount},
    {"code-tries-per-account", &AbuseLimits::codeTriesPerAccount},
    {"checks-per-address", &AbuseLimits::checksPerAddress},
};

// Rounds now down to a multiple of the window length: 1000 with 300 seconds gives 900. The second
// modulo keeps the remainder positive for a negative now.
std::int64_t WindowStart(const RateLimit& limit, std::int64_t now) {
    const std::int64_t seconds = std::max<std::int64_t>(limit.seconds, 1);
    return now - ((now % seconds) + seconds) % seconds;
}

}  // namespace

bool AbuseLimits::Set(const std::string& name, std::int64_t count, std::int64_t seconds) {
    if (count < 1 || seconds < 1 || seconds > 7 * 86400) {
        return false;
    }
    for (const auto& n : kNames) {
        if (name == n.name) {
            this->*n.limit = {count, seconds};
            return true;
        }
    }
    return false;
}

std::string AbuseLimits::Describe() const {
    std::string text;
    for (const auto& n : kNames) {
        const RateLimit& l = this->*n.limit;
        text += std::string(text.empty() ? "" : ", ") + n.name + "=" + std::to_string(l.count) + "/" +
                std::to_string(l.seconds);
    }
    return text;
}

// Rounds the wait up to whole minutes, at least 1: 800 seconds left gives 859 / 60 = 14.
void AbuseGuard::Refuse(const RateLimit& limit, std::int64_t now) {
    const std::int64_t wait = WindowStart(limit, now) + limit.seconds - now;
    const std::int64_t minutes = std::max<std::int64_t>((wait + 59) / 60, 1);
    throw ApiFailure(
        StatusCode::TooManyRequests,
        {"Too many attempts. Please try again in " + std::to_string(minutes) +
             (minutes == 1 ? " minute." : " minutes."),
         "Çok fazla deneme yapıldı. Lütfen " + std::to_string(minutes) + " dakika sonra tekrar deneyin."});
}

void AbuseGuard::Take(const RateLimit& limit, const std::string& key, std::int64_t now) const {
    PruneNowAndThen(now);
    // The total includes this event, so a limit of 3 refuses the fourth; refused events are
    // counted too.
    if (store.CountEvent(key, WindowStart(limit, now), 1) > limit.count) {
        Refuse(limit, now);
    }
}

void AbuseGuard::Check(const RateLimit& limit, const std::string& key, std::int64_t now) const {
    if (store.CountEvent(key, WindowStart(limit, now), 0) >= limit.count) {
        Refuse(limit, now);
    }
}

void AbuseGuard::Count(const RateLimit& limit, const std::string& key, std::int64_t now) const {
    store.CountEvent(key, WindowStart(limit, now), 1);
}

void AbuseGuard::PruneNowAndThen(std::int64_t now) const {
    // Once an hour, the windows no limit can still be in.
    std::int64_t last = lastPrune.load();
    // The exchange lets one thread through when several find the hour over.
    if (now - last < 3600 || !lastPrune.compare_exchange_strong(last, now)) {
        return;
    }
    std::int64_t longest = 0;
    for (const auto& n : kNames) {
        longest = std::max(longest, (limits.*n.limit).seconds);
    }
    store.DropEventsBefore(now - 2 * longest);
}

}  // namespace WordRaceServer
