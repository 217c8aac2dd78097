#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace WordRaceServer {

// Keeps what a lookup found for a few seconds, for records that are only ever added (clients,
// scoreboards), so that a request reads them from memory instead of the database. What was not found is
// not kept, so a record added meanwhile is seen at once; one edited by hand in the database is seen
// within `keep`. Safe from any thread; a lookup runs outside the lock.
template <class Value>
class RecentCache {
public:
    using Clock = std::chrono::steady_clock;

    explicit RecentCache(Clock::duration keepFor, std::size_t maxEntries = 1024)
        : keep(keepFor), capacity(maxEntries) {}

    template <class Load>
    std::optional<Value> Get(const std::string& key, Load&& load) {
        const auto now = Clock::now();
        {
            std::lock_guard lock(mutex);
            const auto found = entries.find(key);
            if (found != entries.end() && found->second.until > now) {
                return found->second.value;
            }
        }
        std::optional<Value> value = load();
        if (value) {
            std::lock_guard lock(mutex);
            if (entries.size() >= capacity) {
                entries.clear();  // rare: more distinct records than a server has
            }
            entries.insert_or_assign(key, Entry{*value, now + keep});
        }
        return value;
    }

private:
    struct Entry {
        Value value;
        Clock::time_point until;
    };

    const Clock::duration keep;
    const std::size_t capacity;
    std::mutex mutex;
    std::unordered_map<std::string, Entry> entries;
};

}  // namespace WordRaceServer
