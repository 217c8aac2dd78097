#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The packaged text resources: files named "<name>.json" under one root folder.
class ResourceText {
public:
    // The text of the resource, or empty when the name is unsafe or no such file can be read.
    // Names are relative, '/'-separated and never step out of the root ("USERS/TR" is fine,
    // "../x", "/etc/x" and "A\\B" are refused with a logged error).
    static std::optional<std::string> Load(std::string_view name);
    static bool IsSafeName(std::string_view name);

    // The root folder: the one set here, else $WR_RESOURCES_DIR, else <source>/assets/Resources.
    static std::filesystem::path GetRoot();
    // Empty path returns to the default.
    static void SetRoot(std::filesystem::path root);
};
