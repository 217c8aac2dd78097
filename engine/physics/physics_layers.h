#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// A set of layers, one bit per layer 0..31.
using LayerMask = std::uint32_t;

// The 32 layer names shared by the whole game, as a game engine's project settings keep them.
// Layers 0..7 are built in; scenes name the others through SetName.
class PhysicsLayers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kTransparentFX = 1;
    // The touch ray passes through bodies on this layer unless a mask asks for it explicitly.
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kWater = 4;
    static constexpr int kUI = 5;

    static constexpr LayerMask kAll = 0xFFFFFFFFu;
    static constexpr LayerMask kNone = 0u;
    // What a ray cast hits when the caller gives no mask: everything but "Ignore Raycast".
    static constexpr LayerMask kDefaultRaycastLayers = ~(LayerMask{1} << kIgnoreRaycast);

    static constexpr bool IsValid(int layer) { return layer >= 0 && layer < kCount; }
    static constexpr LayerMask Bit(int layer) { return IsValid(layer) ? LayerMask{1} << layer : 0u; }

    // The layer with this name, or -1 (with nothing logged: callers decide whether that is an error).
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names a user layer (8..31). Returns false, logging why, for a built-in or out-of-range layer,
    // or a name another layer already has.
    static bool SetName(int layer, std::string_view name);
    // The mask of the named layers; an unknown name is logged and contributes nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Forgets every user layer name (tests).
    static void ResetUserNames();
};

}  // namespace Engine
