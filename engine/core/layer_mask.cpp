/*
 * Maps layer names to indices and bit masks through one table shared by the whole process. The
 * table starts with the built-in names, and SetLayerName and ResetNames change it. Lookups are
 * exact, case-sensitive linear scans, with an empty string marking an unnamed slot.
 */
#include "engine/core/layer_mask.h"

#include <array>

#include "engine/core/logger.h"

namespace Engine {

namespace {
using LayerNames = std::array<std::string, LayerMask::kLayerCount>;

LayerNames BuiltInNames() {
    LayerNames n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

LayerNames& Names() {
    static LayerNames names = BuiltInNames();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed slot, which is layer 3 in the
    // built-in table.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        return {};
    }
    return Names()[static_cast<std::size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Logger::Warning("Layer " + std::to_string(layer) + " is outside 0..31; name '" + name + "' not set");
        return false;
    }
    // Giving a layer the name it already has succeeds. An empty name is never found here, so it
    // passes and clears the layer's name.
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) {
        Logger::Warning("Layer name '" + name + "' is already layer " + std::to_string(existing));
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Logger::Warning("Unknown layer '" + std::string(name) + "' left out of the mask");
            continue;
        }
        // The unsigned 1 keeps the shift well defined up to bit 31. "Default" and "UI" give 1 | 32
        // = 33.
        mask |= 1u << static_cast<unsigned>(layer);
    }
    return mask;
}

void LayerMask::ResetNames() {
    Names() = BuiltInNames();
}

}  // namespace Engine
