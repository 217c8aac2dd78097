#include "engine/assets/scene_data.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_root.h"
#include "engine/assets/prefabs.h"
#include "engine/core/logger.h"
#include "engine/core/scene_manager.h"

namespace Engine {

void SceneData::Register(std::string sceneName) {
    const std::string name = sceneName;
    SceneManager::RegisterScene(std::move(sceneName), [name](Scene&) { Build(name); });
}

bool SceneData::Build(std::string_view sceneName) {
    const std::string name(sceneName);
    const auto path = AssetRoot::Resolve("Scenes/" + name + ".json");
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(*path, error)) {
        Logger::Error("Scene file for '" + name + "' not found under " +
                      (AssetRoot::Get() / "Scenes").string());
        return false;
    }
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto data = nlohmann::json::parse(text.str(), nullptr, false);
    const auto objects = data.is_object() ? data.find("objects") : data.end();
    if (data.is_discarded() || !data.is_object() || objects == data.end() || !objects->is_array()) {
        Logger::Error("Scene file '" + path->string() + "' must be a JSON object with an \"objects\" list");
        return false;
    }
    bool ok = true;
    for (const auto& tree : *objects) {
        if (!Prefabs::InstantiateTree(tree, nullptr, "scene '" + name + "'")) {
            ok = false;  // the rest of the scene still loads; the error is logged
        }
    }
    return ok;
}

}  // namespace Engine
