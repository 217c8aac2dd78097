/*
 * Picks the app's data folder, creates it and remembers it for the process. Initialise runs
 * Locate, which only computes a path, then SetRoot, which makes the folder through CreateFolder
 * and stores it under a mutex. Paths built on Root() are relative until one of those two calls has
 * succeeded.
 */
#include "engine/platform/user_data_paths.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/app_identity.h"

namespace Engine {

namespace {

struct RootState {
    std::mutex mutex;
    std::filesystem::path root;
};

RootState& State() {
    static RootState state;
    return state;
}

}  // namespace

UserDataPaths::LocateResult UserDataPaths::Locate(const std::optional<std::filesystem::path>& dataDirOption,
                                                  const EnvironmentLookup& environment) {
    const EnvironmentLookup lookup =
        environment ? environment : [](const char* name) { return std::getenv(name); };
    if (dataDirOption) {
        if (dataDirOption->empty())
            return {PlatformStatus::Fail("--data-dir needs a folder"), {}};
        std::error_code error;
        // Resolves a relative option against the current directory now, so a later change of
        // directory does not move the data folder.
        std::filesystem::path absolute = std::filesystem::absolute(*dataDirOption, error);
        if (error)
            return {PlatformStatus::Fail("--data-dir " + dataDirOption->string() + ": " + error.message()),
                    {}};
        return {PlatformStatus::Ok(), absolute.lexically_normal()};
    }
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = lookup("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return {PlatformStatus::Ok(),
                (std::filesystem::path(xdg) / AppIdentity::Get().dataFolderName).lexically_normal()};
    }
    // Reached when XDG_DATA_HOME is unset, empty or relative.
    const char* home = lookup("HOME");
    if (home && *home && std::filesystem::path(home).is_absolute()) {
        return {PlatformStatus::Ok(),
                (std::filesystem::path(home) / ".local" / "share" / AppIdentity::Get().dataFolderName)
                    .lexically_normal()};
    }
    return {
        PlatformStatus::Fail("cannot find a user data folder: neither XDG_DATA_HOME nor HOME is set to an "
                             "absolute path; pass --data-dir"),
        {}};
}

std::filesystem::path UserDataPaths::LogFile() {
    return LogsFolder() / (AppIdentity::Get().dataFolderName + ".log");
}

PlatformStatus UserDataPaths::CreateFolder(const std::filesystem::path& folder) {
    // Walk down from the first missing ancestor so every folder we make is created 0700.
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    // With only /a present, /a/b/c collects /a/b/c and then /a/b; the reversed loop below makes
    // /a/b first, as mkdir creates one level at a time.
    for (std::filesystem::path p = folder; !p.empty(); p = p.parent_path()) {
        if (std::filesystem::exists(p, error))
            break;
        missing.push_back(p);
        // The filesystem root is its own parent, so without this stop the walk would not end.
        if (p == p.parent_path())
            break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is accepted because another process may make the folder after the exists test.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            return PlatformStatus::Fail("cannot create folder " + it->string() + ": " + std::strerror(errno));
        }
    }
    // Catches a plain file at this path, whether it was there from the start, leaving nothing to
    // create, or turned up as EEXIST.
    if (!std::filesystem::is_directory(folder, error)) {
        return PlatformStatus::Fail(folder.string() + " exists but is not a folder");
    }
    return PlatformStatus::Ok();
}

PlatformStatus UserDataPaths::Initialise(const std::optional<std::filesystem::path>& dataDirOption) {
    LocateResult located = Locate(dataDirOption);
    if (!located.status)
        return located.status;
    return SetRoot(located.root);
}

PlatformStatus UserDataPaths::SetRoot(const std::filesystem::path& root) {
    // Creation comes first, so a failure leaves the previous root in place.
    PlatformStatus status = CreateFolder(root);
    if (!status)
        return status;
    std::lock_guard lock(State().mutex);
    State().root = root;
    return status;
}

const std::filesystem::path& UserDataPaths::Root() {
    std::lock_guard lock(State().mutex);
    return State().root;
}

}  // namespace Engine
