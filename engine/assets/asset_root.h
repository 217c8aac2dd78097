#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

// The folder authored content is read from: WR_ASSETS_DIR when set, else <source dir>/assets; Set
// overrides both. Every asset path is relative to it and must stay inside it.
class AssetRoot {
public:
    static std::filesystem::path Get();
    // Empty path = back to the default (environment, then source tree).
    static void Set(std::filesystem::path root);
    // Canonical path of `relative` inside the root, or nullopt (with a warning naming the path) when it is
    // empty, absolute, contains "..", or resolves outside the root (symbolic links included). The file
    // need not exist.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);
};

}  // namespace Engine
