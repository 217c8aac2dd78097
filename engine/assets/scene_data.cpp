#include "engine/assets/scene_data.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_root.h"
#include "engine/assets/prefabs.h"
#include "engine/core/logger.h"
#include "engine/core/scene_manager.h"

namespace Engine {

namespace {

// What a background load of a data scene prepares: the parsed file, and a hold on every template it
// nests (and on those that these nest), so the switch builds from memory.
struct PreparedScene {
    std::string name;
    std::optional<nlohmann::json> data;
    bool read = false;
    std::vector<std::string> pending;
    std::set<std::string> seen;
    std::vector<AssetHandle> held;
    float reported = 0.0f;
};

std::map<std::string, std::weak_ptr<PreparedScene>, std::less<>>& Prepared() {
    static auto* prepared = new std::map<std::string, std::weak_ptr<PreparedScene>, std::less<>>();
    return *prepared;
}

// The nested template addresses in an object tree.
void CollectPrefabs(const nlohmann::json& node, PreparedScene& scene) {
    if (node.is_object()) {
        if (const auto nested = node.find("prefab"); nested != node.end() && nested->is_string()) {
            if (scene.seen.insert(nested->get<std::string>()).second) {
                scene.pending.push_back(nested->get<std::string>());
            }
        }
        for (const auto& item : node.items()) {
            CollectPrefabs(item.value(), scene);
        }
    } else if (node.is_array()) {
        for (const auto& item : node) {
            CollectPrefabs(item, scene);
        }
    }
}

// The scene file parsed; nullopt with an error logged when it is missing or not JSON of the right shape.
std::optional<nlohmann::json> ReadSceneFile(const std::string& name) {
    const auto path = AssetRoot::Resolve("Scenes/" + name + ".json");
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(*path, error)) {
        Logger::Error("Scene file for '" + name + "' not found under " +
                      (AssetRoot::Get() / "Scenes").string());
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto data = nlohmann::json::parse(text.str(), nullptr, false);
    const auto objects = data.is_object() ? data.find("objects") : data.end();
    if (data.is_discarded() || !data.is_object() || objects == data.end() || !objects->is_array()) {
        Logger::Error("Scene file '" + path->string() + "' must be a JSON object with an \"objects\" list");
        return std::nullopt;
    }
    return data;
}

// One piece of a preparation: the file first, then one template at a time.
float PrepareStep(PreparedScene& scene) {
    if (!scene.read) {
        scene.read = true;
        scene.data = ReadSceneFile(scene.name);
        if (scene.data) {
            CollectPrefabs(*scene.data, scene);
        }
    } else if (!scene.pending.empty()) {
        AssetHandle handle = Prefabs::Load(scene.pending.back());
        scene.pending.pop_back();
        if (const nlohmann::json* tree = handle.Template()) {
            CollectPrefabs(*tree, scene);
        }
        scene.held.push_back(std::move(handle));  // a failed load is reported again by the build
    }
    const float total = 1.0f + static_cast<float>(scene.seen.size());
    const float done = 1.0f + static_cast<float>(scene.held.size());
    // Templates found on the way add to the total; the reported fraction never goes back.
    scene.reported = scene.pending.empty() ? 1.0f : std::max(scene.reported, done / total);
    return scene.reported;
}

}  // namespace

void SceneData::Register(std::string sceneName) {
    const std::string name = sceneName;
    SceneManager::RegisterScene(std::move(sceneName), [name](Scene&) { Build(name); });
    SceneManager::RegisterPreparer(name, [name]() -> SceneManager::PreparationStep {
        auto scene = std::make_shared<PreparedScene>();
        scene->name = name;
        Prepared()[name] = scene;
        return [scene] { return PrepareStep(*scene); };
    });
}

bool SceneData::Build(std::string_view sceneName) {
    const std::string name(sceneName);
    std::optional<nlohmann::json> data;
    if (const auto prepared = Prepared().find(name); prepared != Prepared().end()) {
        if (const std::shared_ptr<PreparedScene> scene = prepared->second.lock(); scene && scene->read) {
            data = std::move(scene->data);
        }
        Prepared().erase(prepared);
    }
    if (!data) {
        data = ReadSceneFile(name);
    }
    if (!data) {
        return false;
    }
    bool ok = true;
    for (const auto& tree : (*data)["objects"]) {
        if (!Prefabs::InstantiateTree(tree, nullptr, "scene '" + name + "'")) {
            ok = false;  // the rest of the scene still loads; the error is logged
        }
    }
    return ok;
}

}  // namespace Engine
