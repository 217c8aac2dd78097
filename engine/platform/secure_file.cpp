/*
 * Writes, reads and inspects small files through POSIX calls. Write fills and syncs a randomly
 * named temporary file, then publishes it under the target name by rename (replace) or link
 * (create once), and syncs the folder last. Until that publishing step the target is untouched, so
 * the error paths before it have just the temporary to remove.
 */
#include "engine/platform/secure_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <string>

namespace Engine {

namespace {

std::string Errno(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// A write may take fewer bytes than offered, so the loop resumes at the offset reached: if 4096 of
// 5000 bytes go out, the next call offers 904. An interrupted call is repeated.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the new directory entry itself durable, which syncing the file does not do. A bare file
// name has an empty parent path, which stands for the current folder.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

SecureFile::WriteResult SecureFile::Write(const std::filesystem::path& path,
                                          std::span<const std::uint8_t> bytes, mode_t permissions,
                                          WriteMode mode) {
    WriteResult result;
    // A random name, so two writers never share a temporary file.
    const BytesResult suffix = Crypto::SecureRandomBytes(8);
    if (!suffix) {
        result.status = suffix.status;
        return result;
    }
    // The temporary sits beside the target because rename and link cannot cross file systems.
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + Crypto::ToHex(suffix.bytes);
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, permissions);
    if (fd < 0) {
        result.status = PlatformStatus::Fail(Errno("cannot create", temporary));
        return result;
    }
    // open() applies the umask; set the exact bits we asked for (never wider than asked).
    ::fchmod(fd, permissions);
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved because close and unlink may overwrite errno before the message is built.
    const int writeErrno = errno;
    ::close(fd);
    if (!written) {
        errno = writeErrno;
        result.status = PlatformStatus::Fail(Errno("cannot write", temporary));
        ::unlink(temporary.c_str());
        return result;
    }
    if (mode == WriteMode::CreateOnly) {
        // link() fails when the target exists, which makes "create once" race-free.
        if (::link(temporary.c_str(), path.c_str()) != 0) {
            // An existing target sets this flag and a failed status together, so callers can tell
            // it from other failures.
            result.exists = errno == EEXIST;
            result.status = PlatformStatus::Fail(Errno("cannot create", path));
            ::unlink(temporary.c_str());
            return result;
        }
        ::unlink(temporary.c_str());
    } else if (::rename(temporary.c_str(), path.c_str()) != 0) {
        result.status = PlatformStatus::Fail(Errno("cannot replace", path));
        ::unlink(temporary.c_str());
        return result;
    }
    SyncFolder(path.parent_path());
    return result;
}

SecureFile::ReadResult SecureFile::Read(const std::filesystem::path& path) {
    ReadResult result;
    // A symbolic link as the last path component is refused; that is a failure with missing left
    // false.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        result.missing = errno == ENOENT;
        result.status = PlatformStatus::Fail(Errno("cannot open", path));
        return result;
    }
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.status = PlatformStatus::Fail(Errno("cannot read", path));
            // Drops what was read so far, so a failed read does not hand out part of a file.
            result.bytes.clear();
            break;
        }
        if (n == 0)
            break;
        result.bytes.insert(result.bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return result;
}

int SecureFile::Permissions(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return -1;
    // The mask strips the file type: a regular file with mode 0100600 gives 0600.
    return static_cast<int>(info.st_mode & 07777);
}

}  // namespace Engine
