/*
 * Implements counted holds on a shared template record. Each non-empty handle adds one to the
 * record's holds; Release takes it away and calls ForgetTemplate at zero. This count is separate
 * from the shared_ptr's own because the prefab cache also owns a pointer, which must not keep a
 * template loaded.
 */
#include "engine/assets/asset_handle.h"

#include "engine/assets/loaded_template.h"

namespace Engine {

AssetHandle::AssetHandle(std::shared_ptr<LoadedTemplate> held) : entry(std::move(held)) {
    if (entry) {
        ++entry->holds;
    }
}

AssetHandle::AssetHandle(const AssetHandle& other) : AssetHandle(other.entry) {}

AssetHandle& AssetHandle::operator=(const AssetHandle& other) {
    if (this != &other) {
        // Taken before Release so the new record survives whatever the release frees. If both
        // handles share one record, holds goes 2, 1, 2 and never reaches zero.
        auto keep = other.entry;
        Release();
        entry = std::move(keep);
        if (entry) {
            ++entry->holds;
        }
    }
    return *this;
}

// The hold moves with the pointer, so holds is unchanged.
AssetHandle::AssetHandle(AssetHandle&& other) noexcept : entry(std::move(other.entry)) {}

AssetHandle& AssetHandle::operator=(AssetHandle&& other) noexcept {
    if (this != &other) {
        Release();
        entry = std::move(other.entry);
    }
    return *this;
}

AssetHandle::~AssetHandle() {
    Release();
}

AssetHandle::Status AssetHandle::GetStatus() const {
    return entry ? entry->status : Status::None;
}

const std::string& AssetHandle::Address() const {
    static const std::string none;
    return entry ? entry->address : none;
}

const std::string& AssetHandle::Error() const {
    static const std::string none;
    return entry ? entry->error : none;
}

const nlohmann::json* AssetHandle::Template() const {
    return entry && entry->status == Status::Succeeded ? entry->tree.get() : nullptr;
}

void AssetHandle::OnCompleted(std::function<void(const AssetHandle&)> callback) const {
    if (!entry) {
        return;
    }
    if (IsDone()) {
        callback(*this);
    } else {
        entry->callbacks.push_back(std::move(callback));
    }
}

void AssetHandle::Release() {
    if (!entry) {
        return;
    }
    // Emptied before ForgetTemplate erases the cache's pointer; the local keeps the record alive
    // until that call returns.
    auto released = std::move(entry);
    if (--released->holds <= 0) {
        ForgetTemplate(*released);
    }
}

}  // namespace Engine
