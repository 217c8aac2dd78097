#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The 32 named layers. Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    // Index of the named layer, or -1.
    static int NameToLayer(std::string_view name);
    // Name of a layer ("" for unnamed or out of range).
    static std::string LayerToName(int layer);
    // Names a layer (8..31 are free for the game); false with a warning for a bad index or a taken name.
    static bool SetLayerName(int layer, std::string name);
    // Bit mask of the named layers; unknown names are skipped with a warning.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Restores the built-in names (tests).
    static void ResetNames();
};

}  // namespace Engine
