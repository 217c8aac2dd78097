#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Text resources under <asset root>/Resources, addressed without extension ("Settings/Settings" reads
// Resources/Settings/Settings.json, else Resources/Settings/Settings.txt).
class Resources {
public:
    // The file's text, or nullopt with a warning when the path is refused (see AssetRoot::Resolve) or
    // no such resource exists.
    static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace Engine
