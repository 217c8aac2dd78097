/*
 * Loads panel templates as JSON trees and builds objects from them. Load resolves the reference,
 * then shares a tree that is still held or parses the file; the Instantiate overloads pass the
 * tree, or a changed copy of it, to Prefabs. A held tree is shared by its holders, so variants,
 * names and the inactive flag go into a copy and never into the tree itself.
 */
#include "framework/ui/panel_template.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_root.h"
#include "engine/assets/prefabs.h"
#include "engine/core/logger.h"

namespace Utilities::UI {

namespace {

// Holds weak pointers, so the cache alone does not keep a tree in memory. Once the last Hold is
// gone its entry stays behind, expired, until the next Load of that path overwrites it.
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
    // Keyed by the resolved path and not by the reference, so IsLoaded has to resolve in the same
    // way to find the entry.
    const std::string key = path->string();
    if (auto it = Cache().find(key); it != Cache().end()) {
        // While a hold is alive the file is not read again, so edits on disk show up only after
        // all holds are dropped.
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
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, which the
    // next test catches. An array or a bare value at the top is refused as well.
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
    // An active instance uses the shared tree as it is, without a copy; the root then keeps
    // whatever "active" value the template has.
    if (active) {
        return Engine::Prefabs::InstantiateTree(*tree, parent, reference);
    }
    nlohmann::json inactive = *tree;
    inactive["active"] = false;
    return Engine::Prefabs::InstantiateTree(inactive, parent, reference);
}

// Works on the tree in place and stops at the first entry that does not fit, with earlier entries
// already applied. Pass a copy that can be thrown away, as Instantiate does.
bool PanelTemplate::ApplyVariant(nlohmann::json& tree, const nlohmann::json& variant, std::string& error) {
    if (variant.is_null()) {
        return true;
    }
    if (!variant.is_object()) {
        error = "a variant must map object paths to {component: {field: value}}";
        return false;
    }
    for (const auto& [path, components] : variant.items()) {
        // "" is the root; "Window/HeaderBar" walks the children by name.
        nlohmann::json* object = &tree;
        std::size_t start = 0;
        // For "Window/HeaderBar" the first pass takes "Window" and moves start to 7; the second
        // finds no slash, takes "HeaderBar" and ends the walk. Among children of the same name the
        // first one wins.
        while (!path.empty() && start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            const std::string part =
                path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            nlohmann::json* next = nullptr;
            if (auto children = object->find("children"); children != object->end() && children->is_array()) {
                for (auto& child : *children) {
                    if (child.is_object() && child.value("name", std::string()) == part) {
                        next = &child;
                        break;
                    }
                }
            }
            if (next == nullptr) {
                error = "no object \"" + path + "\"";
                return false;
            }
            object = next;
            if (slash == std::string::npos) {
                break;
            }
            start = slash + 1;
        }
        if (!components.is_object()) {
            error = "object \"" + path + "\": expected {component: {field: value}}";
            return false;
        }
        for (const auto& [type, fields] : components.items()) {
            nlohmann::json* target = nullptr;
            if (auto list = object->find("components"); list != object->end() && list->is_array()) {
                for (auto& component : *list) {
                    if (component.is_object() && component.value("type", std::string()) == type) {
                        target = &component;
                        break;
                    }
                }
            }
            if (target == nullptr || !fields.is_object()) {
                error = "object \"" + path + "\" has no component " + type;
                return false;
            }
            // Each value replaces the whole field: nested objects are not merged, and a null is
            // stored as null. "fields" is created if the component has none.
            for (const auto& [key, value] : fields.items()) {
                (*target)["fields"][key] = value;
            }
        }
    }
    return true;
}

Engine::Object* PanelTemplate::Instantiate(const Hold& tree, Engine::Object* parent,
                                           std::string_view reference, bool active, std::string_view name,
                                           const nlohmann::json& variant) {
    if (!tree) {
        return nullptr;
    }
    // Only a null variant counts as none; an empty object goes on to the copy below.
    if (name.empty() && variant.is_null()) {
        return Instantiate(tree, parent, reference, active);
    }
    nlohmann::json copy = *tree;
    std::string error;
    if (!ApplyVariant(copy, variant, error)) {
        Engine::Logger::Error("Panel template '" + std::string(reference) + "', variant '" +
                              std::string(name) + "': " + error);
        return nullptr;
    }
    // The name is set after the variant and only on the root, so the paths in a variant do not
    // depend on it.
    if (!name.empty()) {
        copy["name"] = std::string(name);
    }
    if (!active) {
        copy["active"] = false;
    }
    return Engine::Prefabs::InstantiateTree(copy, parent, reference);
}

bool PanelTemplate::IsLoaded(std::string_view reference) {
    const auto path = Engine::AssetRoot::Resolve(std::string(reference) + ".json");
    if (!path) {
        return false;
    }
    // An entry may exist with its tree already freed, so finding the key is not enough.
    auto it = Cache().find(path->string());
    return it != Cache().end() && !it->second.expired();
}

}  // namespace Utilities::UI
