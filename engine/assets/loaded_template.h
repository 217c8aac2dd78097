#pragma once

// Internal to wr_engine_assets: the shared record behind AssetHandle.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_handle.h"

namespace Engine {

struct LoadedTemplate {
    std::string address;
    AssetHandle::Status status = AssetHandle::Status::Pending;
    std::string error;
    std::unique_ptr<nlohmann::json> tree;
    int holds = 0;
    std::vector<std::function<void(const AssetHandle&)>> callbacks;
};

// Called when the last hold goes: frees the parsed tree and forgets the cache entry.
void ForgetTemplate(LoadedTemplate& entry);

}  // namespace Engine
