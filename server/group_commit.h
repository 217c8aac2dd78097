#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace WordRaceServer {

// Lets writes that arrive together share one transaction. A caller hands in its work and returns once
// that work is committed (or throws its own failure): whoever finds no commit running takes everything
// queued so far and commits it as one batch, while the others queue for the next one. A commit costs
// about the same for one write as for several (the log pages, the locks), so under load much of it is
// shared; alone, a write commits at once, as it would without this.
//
// `commit` writes a batch in one transaction and throws when it did not commit (having rolled back).
// A failed batch is retried one work at a time, so one bad write fails only its own caller.
template <class Work>
class GroupCommit {
public:
    using Commit = std::function<void(const std::vector<const Work*>&)>;

    explicit GroupCommit(Commit commitBatch, std::size_t maxBatch = 256)
        : commit(std::move(commitBatch)), limit(maxBatch > 0 ? maxBatch : 1) {}

    void Run(const Work& work) {
        Entry mine{&work};
        std::unique_lock lock(mutex);
        queue.push_back(&mine);
        while (!mine.done) {
            if (committing) {
                mine.wake.wait(lock);
                continue;
            }
            committing = true;
            const auto taken = static_cast<std::ptrdiff_t>(std::min(queue.size(), limit));
            std::vector<Entry*> batch(queue.begin(), queue.begin() + taken);  // the oldest first
            queue.erase(queue.begin(), queue.begin() + taken);
            lock.unlock();
            CommitAll(batch);
            lock.lock();
            committing = false;
            // Each waiter is woken only when its work is done, or when it is next to commit.
            for (Entry* entry : batch) {
                entry->done = true;
                if (entry != &mine) {
                    entry->wake.notify_one();
                }
            }
            if (!queue.empty()) {
                queue.front()->wake.notify_one();
            }
        }
        if (mine.error) {
            std::rethrow_exception(mine.error);
        }
    }

private:
    struct Entry {
        explicit Entry(const Work* w) : work(w) {}
        const Work* work;
        bool done = false;
        std::exception_ptr error;
        std::condition_variable wake;
    };

    void CommitAll(const std::vector<Entry*>& batch) {
        std::vector<const Work*> works;
        works.reserve(batch.size());
        for (const Entry* entry : batch) {
            works.push_back(entry->work);
        }
        try {
            commit(works);
            return;
        } catch (...) {
            if (batch.size() == 1) {
                batch.front()->error = std::current_exception();
                return;
            }
        }
        for (Entry* entry : batch) {
            try {
                commit({entry->work});
            } catch (...) {
                entry->error = std::current_exception();
            }
        }
    }

    const Commit commit;
    const std::size_t limit;
    std::mutex mutex;
    std::deque<Entry*> queue;
    bool committing = false;
};

}  // namespace WordRaceServer
