/*
 * Posts calls from a worker thread and checks that they run only on Drain, in posting order.
 */
#include "engine/core/main_thread_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(MainThreadQueue, RunsCallsFromWorkersOnDrainInOrder) {
    Engine::MainThreadQueue queue;
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            queue.Post([&order, i] { order.push_back(i); });
        }
    });
    // Joining first guarantees that the three posts are queued before the next one.
    worker.join();
    EXPECT_EQ(queue.Pending(), 3u);
    EXPECT_TRUE(order.empty());
    // A call posted while draining waits for the next drain.
    queue.Post([&] { queue.Post([&] { order.push_back(99); }); });
    // Three worker calls plus the outer posted one; the inner is left over.
    EXPECT_EQ(queue.Drain(), 4);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(order.back(), 99);
}

}  // namespace
