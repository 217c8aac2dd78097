#pragma once

#include <array>

// Names the first-run and settings screens use: panels of the panel registry and terms of the
// localisation table (the connection warning's dialog and terms are named by CheckInternetManager).
namespace FirstRunNames {

namespace Panels {
inline constexpr const char* Policy = "UIPolicy";
inline constexpr const char* Settings = "UISettings";
inline constexpr const char* Console = "UIConsole";
inline constexpr std::array All{Policy, Settings, Console};
}  // namespace Panels

namespace Terms {
inline constexpr const char* Version = "Version";
inline constexpr std::array All{Version};
}  // namespace Terms

}  // namespace FirstRunNames
