#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// Names one body of a PhysicsWorld. A slot index plus the generation of that slot, so a handle kept
// after its body was removed never reaches the body that reuses the slot: the world reads it as
// invalid. A default handle is invalid everywhere.
struct BodyHandle {
    std::uint32_t index = 0;
    // 0 never names a live body; live generations start at 1.
    std::uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    friend bool operator==(const BodyHandle&, const BodyHandle&) = default;
    friend auto operator<=>(const BodyHandle&, const BodyHandle&) = default;
};

}  // namespace Engine

template <>
struct std::hash<Engine::BodyHandle> {
    std::size_t operator()(const Engine::BodyHandle& h) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{h.generation} << 32) | h.index);
    }
};
