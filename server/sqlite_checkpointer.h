#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server/sqlite_connection.h"

namespace WordRaceServer {

// Copies the write-ahead log into the database on a thread of its own, so that no commit waits for the
// copy and its flushes to disk. Commits report the log's length; past `pages` the copy starts. What a
// commit promises does not change: it is in the log (flushed at each copy, as SQLite would), and the copy
// only moves it.
class SqliteCheckpointer {
public:
    SqliteCheckpointer(const std::string& path, int pages);
    // Stops the thread; the last connection to close copies what is left.
    ~SqliteCheckpointer();
    SqliteCheckpointer(const SqliteCheckpointer&) = delete;
    SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

    // From a commit (any thread): the log now holds `logPages` pages.
    void Committed(int logPages);

private:
    void Run();

    const int threshold;
    std::unique_ptr<SqliteConnection> conn;
    std::mutex mutex;
    std::condition_variable wake;
    bool wanted = false;
    bool stopping = false;
    std::thread thread;
};

}  // namespace WordRaceServer
