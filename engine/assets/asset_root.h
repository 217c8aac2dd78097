#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

// The folder authored content is read from, the one place every asset lookup (templates, scenes,
// registries, sounds, resources) starts: a root given with Set; else WR_ASSETS_DIR; else the
// installed folder the app names, relative to its executable, when that folder exists; else the
// build's own <source dir>/assets (a game run from its build tree, tests, tools). Every asset path is
// relative to it and must stay inside it.
class AssetRoot {
public:
    static std::filesystem::path Get();
    // Empty path = back to the lookup (environment, installed folder, source tree).
    static void Set(std::filesystem::path root);
    // Where an installed copy keeps its assets, relative to the folder of the running executable
    // ("../share/wordrace/assets" for <prefix>/bin/wordrace). Set by the app at start.
    static void SetInstalledLocation(std::filesystem::path relativeToExecutable);
    // The installed folder when the app named one and it exists, else empty.
    static std::filesystem::path InstalledRoot();
    // Canonical path of `relative` inside the root, or nullopt (with a warning naming the path) when it is
    // empty, absolute, contains "..", or resolves outside the root (symbolic links included). The file
    // need not exist.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);
};

}  // namespace Engine
