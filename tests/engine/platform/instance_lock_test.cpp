/*
 * Exercises InstanceLock on a file in a temporary folder: two holders in one process, a holder in
 * another process that gets killed, and a path that cannot be opened. Acquire() reports through an
 * outcome and a message, and the tests check both where it refuses or fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/platform/instance_lock.h"
#include "test_temp_folder.h"

namespace {

using Engine::InstanceLock;

TEST(InstanceLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TestTempFolder folder;
    const auto file = folder / InstanceLock::kFileName;
    InstanceLock first;
    ASSERT_EQ(first.Acquire(file).outcome, InstanceLock::Outcome::Held);
    InstanceLock second;
    const InstanceLock::Result refused = second.Acquire(file);
    EXPECT_EQ(refused.outcome, InstanceLock::Outcome::Busy);
    // Both locks live in this process, so the holder named in the message is the test's own pid.
    EXPECT_THAT(refused.message, ::testing::HasSubstr("process " + std::to_string(::getpid())));
    EXPECT_FALSE(second.IsHeld());
    first.Release();
    EXPECT_EQ(second.Acquire(file).outcome, InstanceLock::Outcome::Held);
}

TEST(InstanceLockTest, AKilledHolderLeavesNothingStuck) {
    TestTempFolder folder;
    const auto file = folder / InstanceLock::kFileName;
    // The child sends one byte through this pipe once it has tried to lock, so the parent does not
    // test the file too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child stays in this block: it holds the lock in pause() until killed, and _exit keeps it
    // from returning into the test runner.
    if (child == 0) {
        InstanceLock lock;
        const char held = lock.Acquire(file).outcome == InstanceLock::Outcome::Held ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(held, 'y');
    InstanceLock mine;
    const InstanceLock::Result refused = mine.Acquire(file);
    EXPECT_EQ(refused.outcome, InstanceLock::Outcome::Busy);
    EXPECT_THAT(refused.message, ::testing::HasSubstr("process " + std::to_string(child)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting until the child is gone matters: kill() only sends the signal, and the lock could
    // still be held when the next Acquire() runs.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The lock file is still there, but the lock went with the process.
    EXPECT_EQ(mine.Acquire(file).outcome, InstanceLock::Outcome::Held);
}

TEST(InstanceLockTest, AFolderThatCannotHoldTheFileFailsWithTheReason) {
    TestTempFolder folder;
    InstanceLock lock;
    // The parent folder "missing" is not created, so opening the file fails, which is reported as
    // Failed rather than Busy.
    const InstanceLock::Result failed = lock.Acquire(folder / "missing" / InstanceLock::kFileName);
    EXPECT_EQ(failed.outcome, InstanceLock::Outcome::Failed);
    EXPECT_THAT(failed.message, ::testing::HasSubstr("cannot open"));
}

}  // namespace
