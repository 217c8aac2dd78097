#include "server/sqlite_checkpointer.h"

#include <pthread.h>
#include <signal.h>

namespace WordRaceServer {

SqliteCheckpointer::SqliteCheckpointer(const std::string& path, int pages)
    : threshold(pages), conn(std::make_unique<SqliteConnection>(path)) {
    conn->Exec("PRAGMA synchronous = NORMAL");
    // The thread takes none of the process's signals (a server waits for SIGTERM on a thread of its own):
    // it starts with every signal blocked, the mask it inherits.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    thread = std::thread([this] { Run(); });
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

SqliteCheckpointer::~SqliteCheckpointer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void SqliteCheckpointer::Committed(int logPages) {
    if (logPages < threshold) {
        return;
    }
    {
        std::lock_guard lock(mutex);
        if (wanted) {
            return;
        }
        wanted = true;
    }
    wake.notify_one();
}

void SqliteCheckpointer::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return wanted || stopping; });
        if (stopping) {
            return;
        }
        lock.unlock();
        // A failed or partial copy (a reader still on old pages) is retried at a later commit.
        conn->Checkpoint();
        lock.lock();
        wanted = false;
    }
}

}  // namespace WordRaceServer
