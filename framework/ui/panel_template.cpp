#include "framework/ui/panel_template.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_root.h"
#include "engine/assets/prefabs.h"

namespace Utilities::UI {

namespace {

std::map<std::string, std::weak_ptr<const nlohmann::json>, std::less<>>& Cache() {
    static std::map<std::string, std::weak_ptr<const nlohmann::json>, std::less<>> cache;
    return cache;
}

}  // namespace

PanelTemplate::Hold PanelTemplate::Load(std::string_view reference, std::string& error) {
    const auto path =
        reference.empty() ? std::nullopt : Engine::AssetRoot::Resolve(std::string(reference) + ".json");
    if (!path) {
        error = "Panel template '" + std::string(reference) + "': reference refused";
        return nullptr;
    }
    const std::string key = path->string();
    if (auto it = Cache().find(key); it != Cache().end()) {
        if (auto held = it->second.lock()) {
            return held;
        }
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        error = "Panel template '" + std::string(reference) + "': no file " + key;
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto tree = std::make_shared<nlohmann::json>(nlohmann::json::parse(text.str(), nullptr, false));
    if (tree->is_discarded() || !tree->is_object()) {
        error = "Panel template '" + std::string(reference) + "': not an object tree";
        return nullptr;
    }
    Cache()[key] = tree;
    return tree;
}

Engine::Object* PanelTemplate::Instantiate(const Hold& tree, Engine::Object* parent,
                                           std::string_view reference, bool active) {
    if (!tree) {
        return nullptr;
    }
    if (active) {
        return Engine::Prefabs::InstantiateTree(*tree, parent, reference);
    }
    nlohmann::json inactive = *tree;
    inactive["active"] = false;
    return Engine::Prefabs::InstantiateTree(inactive, parent, reference);
}

bool PanelTemplate::IsLoaded(std::string_view reference) {
    const auto path = Engine::AssetRoot::Resolve(std::string(reference) + ".json");
    if (!path) {
        return false;
    }
    auto it = Cache().find(path->string());
    return it != Cache().end() && !it->second.expired();
}

}  // namespace Utilities::UI
