#pragma once

#include <cstdint>

namespace Engine {

// A set of layers, one bit per layer 0..31. Layer names live in Engine::LayerMask (engine/core).
using LayerBits = std::uint32_t;

// The layer numbers and masks physics treats specially.
struct PhysicsLayers {
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    // The touch ray passes through bodies on this layer unless a mask asks for it explicitly.
    static constexpr int kIgnoreRaycast = 2;

    static constexpr LayerBits kAll = 0xFFFFFFFFu;
    static constexpr LayerBits kNone = 0u;
    // What a ray cast hits when the caller gives no mask: everything but "Ignore Raycast".
    static constexpr LayerBits kDefaultRaycastLayers = ~(LayerBits{1} << kIgnoreRaycast);

    static constexpr bool IsValid(int layer) { return layer >= 0 && layer < kCount; }
    static constexpr LayerBits Bit(int layer) { return IsValid(layer) ? LayerBits{1} << layer : 0u; }
};

}  // namespace Engine
