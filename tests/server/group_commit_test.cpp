// Writes that arrive together share a commit; each caller still gets its own outcome.
#include "server/group_commit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace WordRaceServerTest {
namespace {

using Batches = std::vector<std::vector<int>>;

// Runs `works` from one thread each. The first commit waits until every thread is about to hand its work
// in (and a moment more), so the rest queue behind it and are committed together.
std::vector<std::string> RunTogether(const std::vector<int>& works, Batches& batches,
                                     const std::function<void(const std::vector<int>&)>& check = {}) {
    std::atomic<int> ready{0};
    std::mutex mutex;
    WordRaceServer::GroupCommit<int> commits([&](const std::vector<const int*>& batch) {
        std::vector<int> values;
        for (const int* w : batch) {
            values.push_back(*w);
        }
        {
            std::lock_guard lock(mutex);
            if (batches.empty()) {
                while (ready < static_cast<int>(works.size())) {
                    std::this_thread::yield();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            batches.push_back(values);
        }
        if (check) {
            check(values);
        }
    });
    std::vector<std::string> outcomes(works.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < works.size(); ++i) {
        threads.emplace_back([&, i] {
            ++ready;
            try {
                commits.Run(works[i]);
                outcomes[i] = "ok";
            } catch (const std::exception& e) {
                outcomes[i] = e.what();
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    return outcomes;
}

TEST(GroupCommit, WritesThatArriveTogetherShareACommitAndEachIsCommittedOnce) {
    const std::vector<int> works = {1, 2, 3, 4, 5, 6, 7, 8};
    Batches batches;
    const auto outcomes = RunTogether(works, batches);
    EXPECT_EQ(outcomes, std::vector<std::string>(works.size(), "ok"));
    std::vector<int> committed;
    for (const auto& batch : batches) {
        committed.insert(committed.end(), batch.begin(), batch.end());
    }
    std::sort(committed.begin(), committed.end());
    EXPECT_EQ(committed, works);
    EXPECT_LT(batches.size(), works.size());
}

TEST(GroupCommit, AFailedBatchIsRetriedOneByOneSoOnlyTheBadWriteFails) {
    const std::vector<int> works = {1, 2, -3, 4, 5};
    Batches batches;
    const auto outcomes = RunTogether(works, batches, [](const std::vector<int>& batch) {
        if (std::find(batch.begin(), batch.end(), -3) != batch.end()) {
            throw std::runtime_error("refused -3");
        }
    });
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ok", "ok", "refused -3", "ok", "ok"}));
    // Only the commits that did not throw stored anything: every good work once.
    std::vector<int> stored;
    for (const auto& batch : batches) {
        if (std::find(batch.begin(), batch.end(), -3) == batch.end()) {
            stored.insert(stored.end(), batch.begin(), batch.end());
        }
    }
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<int>{1, 2, 4, 5}));
}

}  // namespace
}  // namespace WordRaceServerTest
