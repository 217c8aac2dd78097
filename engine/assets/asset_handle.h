#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

struct LoadedTemplate;

// One hold on a loaded template (a parsed prefab file). Copies are further holds; Release (or the
// destructor) gives this hold up, and the parsed template is freed when the last hold goes.
class AssetHandle {
public:
    enum class Status { None, Pending, Succeeded, Failed };

    AssetHandle() = default;
    AssetHandle(const AssetHandle& other);
    AssetHandle& operator=(const AssetHandle& other);
    AssetHandle(AssetHandle&& other) noexcept;
    AssetHandle& operator=(AssetHandle&& other) noexcept;
    ~AssetHandle();

    Status GetStatus() const;
    bool IsDone() const { return GetStatus() == Status::Succeeded || GetStatus() == Status::Failed; }
    // Loaded and held.
    bool IsValid() const { return GetStatus() == Status::Succeeded; }
    const std::string& Address() const;
    // Why the load failed ("" otherwise).
    const std::string& Error() const;
    // The parsed template while held and loaded, else nullptr.
    const nlohmann::json* Template() const;
    // Runs once the load is done (at once when it already is); on the main thread.
    void OnCompleted(std::function<void(const AssetHandle&)> callback) const;
    // Gives up this hold; the handle becomes empty. Releasing an empty handle does nothing.
    void Release();

    // A new hold on a template record (used by Prefabs).
    explicit AssetHandle(std::shared_ptr<LoadedTemplate> entry);

private:
    std::shared_ptr<LoadedTemplate> entry;
};

}  // namespace Engine
