#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/asset_handle.h"
#include "engine/core/object.h"

namespace Engine {

// Templates by address: <asset root>/Prefabs/<address>.json holds one object tree:
//   { "name": "Panel", "active": true, "layer": 5 or "UI", "tag": "Untagged",
//     "transform": { "position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z] },
//     "components": [ { "type": "<registered name>", "fields": { ... } } ],
//     "children": [ <object tree> ... ] }
// Every key is optional except that components need a registered "type". A child may instead be
// { "prefab": "<address>", ... } to nest another template; keys given beside it override name, active,
// layer, tag and transform.
// The whole tree is built inactive, fields are read (Component::Deserialize), then the root is
// activated, so Awake sees every field and every sibling.
class Prefabs {
public:
    // Loads (or takes another hold on) a template now.
    static AssetHandle Load(std::string_view address);
    // Same, completing on the next frame (the next MainThreadQueue drain) unless already loaded, in which
    // case the handle is complete at once.
    static AssetHandle LoadAsync(std::string_view address);
    // Whether some handle holds this template.
    static bool IsLoaded(std::string_view address);

    // Builds an instance under `parent` (nullptr = root of the active scene); nullptr with an error when
    // the template cannot be loaded or is malformed (nothing is left behind then).
    static Object* Instantiate(std::string_view address, Object* parent = nullptr);
    static Object* Instantiate(const AssetHandle& handle, Object* parent = nullptr);
    // Builds from an object tree given directly; `origin` names it in error messages.
    static Object* InstantiateTree(const nlohmann::json& tree, Object* parent, std::string_view origin);
    // Loads asynchronously, then instantiates and calls back with the instance (nullptr on failure).
    static void InstantiateAsync(std::string_view address, Object* parent, std::function<void(Object*)> done);
};

}  // namespace Engine
