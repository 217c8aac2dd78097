#include "engine/platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

namespace {

std::string Errno(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// The id the holder wrote, or empty when it wrote none yet.
std::string HolderOf(int fd) {
    char buffer[32] = {};
    const ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (got <= 0) {
        return {};
    }
    std::string text(buffer, static_cast<std::size_t>(got));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}

}  // namespace

InstanceLock::~InstanceLock() {
    Release();
}

InstanceLock::Result InstanceLock::Acquire(const std::filesystem::path& file) {
    Release();
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return {Outcome::Failed, Errno("cannot open " + file.string(), errno)};
    }
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            const std::string holder = HolderOf(fd);
            ::close(fd);
            return {Outcome::Busy, holder.empty()
                                       ? "in use by another copy of the game"
                                       : "in use by another copy of the game (process " + holder + ")"};
        }
        ::close(fd);
        return {Outcome::Failed, Errno("cannot lock " + file.string(), error)};
    }
    // The id is only for the message a second copy prints; the lock itself is the flock.
    const std::string id = std::to_string(::getpid()) + "\n";
    // When the write fails the lock is held all the same; a second copy just cannot name this one.
    const bool named =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, id.data(), id.size(), 0) == static_cast<ssize_t>(id.size());
    static_cast<void>(named);
    fd_ = fd;
    return {Outcome::Held, {}};
}

void InstanceLock::Release() {
    if (fd_ >= 0) {
        // Closing drops the flock; the file stays, so a waiting copy never races a re-created one.
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace Engine
