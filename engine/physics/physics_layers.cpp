/*
 * Keeps one process-wide table of layer names and translates between names, numbers and bit masks.
 * Table() builds it with the built-in names on first use, and lookups and changes lock its mutex.
 * Renaming is limited to the user layers, so the built-in names stay fixed.
 */
#include "engine/physics/physics_layers.h"

#include <array>
#include <mutex>

#include "engine/core/logger.h"

namespace Engine {

namespace {

constexpr int kFirstUserLayer = 8;

struct LayerTable {
    std::mutex mutex;
    std::array<std::string, PhysicsLayers::kCount> names;

    LayerTable() { SetBuiltIns(); }

    void SetBuiltIns() {
        for (auto& n : names) {
            n.clear();
        }
        names[PhysicsLayers::kDefault] = "Default";
        names[PhysicsLayers::kTransparentFX] = "TransparentFX";
        names[PhysicsLayers::kIgnoreRaycast] = "Ignore Raycast";
        names[PhysicsLayers::kWater] = "Water";
        names[PhysicsLayers::kUI] = "UI";
    }

    // The caller must hold the mutex.
    int Find(std::string_view name) const {
        // Unnamed layers hold empty strings, so an empty query would match the first of them.
        if (name.empty()) {
            return -1;
        }
        for (int i = 0; i < PhysicsLayers::kCount; ++i) {
            if (names[i] == name) {
                return i;
            }
        }
        return -1;
    }
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

}  // namespace

int PhysicsLayers::NameToLayer(std::string_view name) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    return t.Find(name);
}

std::string PhysicsLayers::LayerToName(int layer) {
    if (!IsValid(layer)) {
        return {};
    }
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    // Returns a copy made under the lock.
    return t.names[layer];
}

bool PhysicsLayers::SetName(int layer, std::string_view name) {
    if (layer < kFirstUserLayer || layer >= kCount) {
        Logger::Error("PhysicsLayers: layer " + std::to_string(layer) +
                      " cannot be renamed (user layers are 8..31)");
        return false;
    }
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    // A layer may be given its own name again. An empty name finds nothing, so it clears the
    // layer's name.
    const int existing = t.Find(name);
    if (existing >= 0 && existing != layer) {
        Logger::Error("PhysicsLayers: the name \"" + std::string(name) + "\" already belongs to layer " +
                      std::to_string(existing));
        return false;
    }
    t.names[layer] = std::string(name);
    return true;
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = kNone;
    for (const auto name : names) {
        // NameToLayer takes the lock, so it must not be held here. "Default" and "Ignore Raycast"
        // are layers 0 and 2 and give 1 | 4 = 5.
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Logger::Warning("PhysicsLayers: no layer is named \"" + std::string(name) + "\"");
            continue;
        }
        mask |= Bit(layer);
    }
    return mask;
}

void PhysicsLayers::ResetUserNames() {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    t.SetBuiltIns();
}

}  // namespace Engine
