/*
 * Decides which folder assets are read from and turns relative asset paths into canonical ones
 * inside it. Get checks its sources anew on each call, while the installed folder is looked up by
 * SetInstalledLocation and afterwards only read. Resolve rejects a path by its text first, then by
 * where it leads on disk.
 */
#include "engine/assets/asset_root.h"

#include <cstdlib>
#include <string>

#include "engine/core/logger.h"

namespace Engine {

namespace {
std::filesystem::path& Override() {
    static std::filesystem::path root;
    return root;
}

// The installed asset folder, resolved when the app names it; empty when it does not exist.
std::filesystem::path& ResolvedInstalledRoot() {
    static std::filesystem::path root;
    return root;
}

// Compares whole path components, so /data/assets2 is not inside /data/assets although the text
// starts the same. A path equal to the root counts as inside.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) {
            continue;  // trailing separator of the root
        }
        if (p == path.end() || *p != *r) {
            return false;
        }
    }
    return true;
}
}  // namespace

std::filesystem::path AssetRoot::Get() {
    if (!Override().empty()) {
        return Override();
    }
    // An empty variable counts as unset.
    if (const char* env = std::getenv("WR_ASSETS_DIR"); env && *env) {
        return env;
    }
    if (std::filesystem::path installed = InstalledRoot(); !installed.empty()) {
        return installed;
    }
    return std::filesystem::path(WR_SOURCE_DIR) / "assets";
}

void AssetRoot::Set(std::filesystem::path root) {
    Override() = std::move(root);
}

void AssetRoot::SetInstalledLocation(std::filesystem::path relativeToExecutable) {
    // Looked up once here, not at every asset access: the executable does not move while it runs.
    ResolvedInstalledRoot().clear();
    if (relativeToExecutable.empty()) {
        return;
    }
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without a readable link the installed root stays empty, and Get falls through to the source
    // tree.
    if (error) {
        return;
    }
    // For /opt/game/bin/run and ../share/assets this gives /opt/game/share/assets.
    const std::filesystem::path root = (self.parent_path() / relativeToExecutable).lexically_normal();
    if (std::filesystem::is_directory(root, error)) {
        ResolvedInstalledRoot() = root;
    }
}

std::filesystem::path AssetRoot::InstalledRoot() {
    return ResolvedInstalledRoot();
}

std::optional<std::filesystem::path> AssetRoot::Resolve(std::string_view relative) {
    const std::string text(relative);
    auto refuse = [&](const char* why) -> std::optional<std::filesystem::path> {
        Logger::Warning("Asset path '" + text + "' refused: " + why);
        return std::nullopt;
    };
    if (text.empty()) {
        return refuse("it is empty");
    }
    // A string_view can carry an embedded NUL, at which system calls would cut the path short.
    if (text.find('\0') != std::string::npos) {
        return refuse("it contains a NUL character");
    }
    const std::filesystem::path path(text);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return refuse("absolute paths are not allowed");
    }
    for (const auto& part : path) {
        // Whole components are compared, so a name such as a..b passes.
        if (part == "..") {
            return refuse("\"..\" is not allowed");
        }
    }
    std::error_code error;
    // The root is canonicalised too, because IsInside compares names literally and a root reached
    // through a link would not match the resolved path.
    const std::filesystem::path root = std::filesystem::weakly_canonical(Get(), error);
    if (error) {
        return refuse("the asset root cannot be resolved");
    }
    // weakly_canonical follows symbolic links of the part that exists, so a link out of the root shows.
    const std::filesystem::path full = std::filesystem::weakly_canonical(root / path, error);
    if (error) {
        return refuse("it cannot be resolved");
    }
    if (!IsInside(full, root)) {
        return refuse("it resolves outside the asset root");
    }
    return full;
}

}  // namespace Engine
