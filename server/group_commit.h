#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace WordRaceServer {

// Lets writes that arrive together share one transaction. A caller hands in its work and returns once
// that work is committed (or throws its own failure): whoever finds no commit running takes everything
// queued so far and commits it as one batch, while the others queue for the next one. A commit costs
// the same for one write as for a dozen (the log pages, the locks, the flush), so under load most of it
// is shared; alone, a write commits at once, as it would without this.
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
        Entry mine{&work, false, nullptr};
        std::unique_lock lock(mutex);
        queue.push_back(&mine);
        while (!mine.done) {
            if (committing) {
                turn.wait(lock);
                continue;
            }
            committing = true;
            std::vector<Entry*> batch;
            if (queue.size() <= limit) {
                batch.swap(queue);
            } else {
                // The oldest first; the rest wait for the next batch.
                batch.assign(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(limit));
                queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(limit));
            }
            lock.unlock();
            CommitAll(batch);
            lock.lock();
            for (Entry* entry : batch) {
                entry->done = true;
            }
            committing = false;
            turn.notify_all();
        }
        if (mine.error) {
            std::rethrow_exception(mine.error);
        }
    }

private:
    struct Entry {
        const Work* work;
        bool done = false;
        std::exception_ptr error;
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
    std::condition_variable turn;
    std::vector<Entry*> queue;
    bool committing = false;
};

}  // namespace WordRaceServer
