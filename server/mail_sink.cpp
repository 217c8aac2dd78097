/*
 * Turns each message into one compact JSON object and appends it under a lock, so concurrent
 * deliveries through one sink take turns.
 */
#include "server/mail_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <nlohmann/json.hpp>

namespace WordRaceServer {

bool FileMailSink::Deliver(const std::string& to, const std::string& subject, const std::string& code) {
    nlohmann::ordered_json line;
    line["time"] = static_cast<std::int64_t>(std::time(nullptr));
    line["to"] = to;
    line["subject"] = subject;
    line["code"] = code;
    // Invalid UTF-8 is replaced instead of making dump throw, and line breaks inside strings come
    // out escaped.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::lock_guard lock(mutex);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const ssize_t written = ::write(fd, text.data(), text.size());
    // Delivered means the whole line was written and fsync succeeded.
    const bool ok = written == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace WordRaceServer
