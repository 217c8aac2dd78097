/*
 * Loads template files into shared records and builds object trees from them. Load and LoadAsync
 * find or create a record in the cache; Complete parses the file and runs the waiting callbacks,
 * at once or from the main-thread queue. Instantiation goes through InstantiateTree, where
 * BuildNode and BuildContent recurse over children and nested templates while BuildContext carries
 * the error text and nesting depth. The cache and the records have no locks, so all of this
 * belongs on one thread. A record leaves the cache when its load fails or its last hold goes.
 */
#include "engine/assets/prefabs.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_root.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/loaded_template.h"
#include "engine/core/layer_mask.h"
#include "engine/core/logger.h"
#include "engine/core/main_thread_queue.h"

namespace Engine {

namespace {

constexpr int kMaxNesting = 16;  // nested templates deeper than this are taken for a cycle

std::map<std::string, std::shared_ptr<LoadedTemplate>, std::less<>>& Cache() {
    // Never destroyed, so handles released during exit still find it.
    static auto* cache = new std::map<std::string, std::shared_ptr<LoadedTemplate>, std::less<>>();
    return *cache;
}

// Reads and parses the template file into the entry, then runs its callbacks.
void Complete(const std::shared_ptr<LoadedTemplate>& entry) {
    // Load may finish a record that LoadAsync has already queued; the queued call then stops here,
    // so the file is parsed once and the callbacks run once.
    if (entry->status != AssetHandle::Status::Pending) {
        return;
    }
    // Only records the failure. Control still reaches the end of Complete, so waiting callbacks
    // hear about failed loads too.
    auto fail = [&](std::string why) {
        entry->status = AssetHandle::Status::Failed;
        entry->error = "Template '" + entry->address + "': " + why;
        Logger::Error(entry->error);
    };
    const auto path = AssetRoot::Resolve("Prefabs/" + entry->address + ".json");
    std::error_code error;
    if (!path) {
        fail("address refused");
    } else if (!std::filesystem::is_regular_file(*path, error)) {
        fail("no file " + path->string());
    } else {
        std::ifstream in(*path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // With exceptions turned off, malformed text yields a discarded value instead of a throw.
        auto tree = std::make_unique<nlohmann::json>(nlohmann::json::parse(text.str(), nullptr, false));
        if (tree->is_discarded()) {
            fail("not valid JSON");
        } else if (!tree->is_object()) {
            fail("the top level must be an object tree");
        } else {
            entry->tree = std::move(tree);
            entry->status = AssetHandle::Status::Succeeded;
        }
    }
    if (entry->status == AssetHandle::Status::Failed) {
        // A failed load is not cached, so a fixed file loads on the next try.
        auto& cache = Cache();
        if (auto it = cache.find(entry->address); it != cache.end() && it->second == entry) {
            cache.erase(it);
        }
    }
    // Moved out first because a callback may drop the last hold, and ForgetTemplate then clears
    // entry->callbacks, which would break a loop running over it.
    auto callbacks = std::move(entry->callbacks);
    for (auto& callback : callbacks) {
        callback(AssetHandle(entry));
    }
}

std::shared_ptr<LoadedTemplate> Find(std::string_view address) {
    auto& cache = Cache();
    const auto it = cache.find(address);
    return it == cache.end() ? nullptr : it->second;
}

std::shared_ptr<LoadedTemplate> NewEntry(std::string_view address) {
    auto entry = std::make_shared<LoadedTemplate>();
    entry->address = std::string(address);
    // Replaces whatever the address pointed to, so callers first check that Find returned nothing.
    Cache()[entry->address] = entry;
    return entry;
}

// Template trees ------------------------------------------------------------------------------------

struct BuildContext {
    // Prefix for error messages; it names the nested template while that template's tree is being
    // built.
    std::string origin;
    std::string error;
    int nesting = 0;
};

// Writes components as it goes: [1, 2, "x"] sets the first two and then returns false. Callers
// treat false as a failed build, so the half-written vector is not used.
bool ReadVec3(const nlohmann::json& value, glm::vec3& out) {
    if (!value.is_array() || value.size() != 3) {
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number()) {
            return false;
        }
        out[static_cast<glm::length_t>(i)] = value[i].get<float>();
    }
    return true;
}

// Applies name, active, layer, tag and transform; false with ctx.error on a bad value.
bool ApplyObjectFields(const nlohmann::json& node, Object& object, BuildContext& ctx, bool& active) {
    if (auto it = node.find("name"); it != node.end()) {
        if (!it->is_string()) {
            ctx.error = ctx.origin + ": \"name\" must be text";
            return false;
        }
        object.name = it->get<std::string>();
    }
    // Built after the name is read, so later messages show the authored name and not the default
    // one.
    const std::string where = ctx.origin + " (" + object.name + ")";
    if (auto it = node.find("active"); it != node.end()) {
        if (!it->is_boolean()) {
            ctx.error = where + ": \"active\" must be true or false";
            return false;
        }
        // Handed back instead of applied, because the object must stay inactive until its
        // components and children exist.
        active = it->get<bool>();
    }
    if (auto it = node.find("tag"); it != node.end()) {
        if (!it->is_string()) {
            ctx.error = where + ": \"tag\" must be text";
            return false;
        }
        object.tag = it->get<std::string>();
    }
    if (auto it = node.find("layer"); it != node.end()) {
        // Stays -1 for a value that is neither integer nor text, so true or 5.0 fails the range
        // check below like any bad number.
        int layer = -1;
        if (it->is_number_integer()) {
            layer = it->get<int>();
        } else if (it->is_string()) {
            layer = LayerMask::NameToLayer(it->get<std::string>());
        }
        if (layer < 0 || layer >= LayerMask::kLayerCount) {
            ctx.error = where + ": \"layer\" must be 0..31 or a layer name, got " + it->dump();
            return false;
        }
        object.SetLayer(layer);
    }
    if (auto it = node.find("transform"); it != node.end()) {
        if (!it->is_object()) {
            ctx.error = where + ": \"transform\" must be an object";
            return false;
        }
        const nlohmann::json& t = *it;
        if (auto p = t.find("position"); p != t.end() && !ReadVec3(*p, object.localPosition)) {
            ctx.error = where + ": \"position\" must be [x, y, z]";
            return false;
        }
        if (auto r = t.find("rotation"); r != t.end()) {
            glm::vec3 euler{0.0f};
            if (!ReadVec3(*r, euler)) {
                ctx.error = where + ": \"rotation\" must be Euler degrees [x, y, z]";
                return false;
            }
            object.SetLocalEulerAngles(euler);
        }
        if (auto s = t.find("scale"); s != t.end() && !ReadVec3(*s, object.localScale)) {
            ctx.error = where + ": \"scale\" must be [x, y, z]";
            return false;
        }
    }
    return true;
}

Object* BuildNode(const nlohmann::json& node, Object* parent, BuildContext& ctx, bool& active);

// Adds the components, then the children, and stops at the first error with ctx.error set. Objects
// already built are left for BuildNode to destroy.
bool BuildContent(const nlohmann::json& node, Object& object, BuildContext& ctx) {
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) {
            ctx.error = ctx.origin + " (" + object.name + "): \"components\" must be a list";
            return false;
        }
        for (const auto& entry : *it) {
            // An entry that is not an object gets end() here, and the next test checks is_object
            // first, so the iterator is not dereferenced for it.
            const auto type = entry.is_object() ? entry.find("type") : entry.end();
            if (!entry.is_object() || type == entry.end() || !type->is_string()) {
                ctx.error = ctx.origin + " (" + object.name + "): each component needs a \"type\"";
                return false;
            }
            auto component = ComponentRegistry::Create(type->get<std::string>());
            if (!component) {
                ctx.error = ctx.origin + " (" + object.name + "): unknown component type '" +
                            type->get<std::string>() + "'";
                return false;
            }
            Component& attached = object.AddComponent(std::move(component));
            // A component without "fields" still gets its Deserialize call, with an empty object.
            // The static outlives the call, so passing a reference to it is fine.
            static const nlohmann::json kNoFields = nlohmann::json::object();
            const auto fields = entry.find("fields");
            // JSON type mismatches inside Deserialize throw; catching them here turns them into an
            // ordinary build error that names the component.
            try {
                attached.Deserialize(fields != entry.end() ? *fields : kNoFields);
            } catch (const std::exception& e) {
                ctx.error = ctx.origin + " (" + object.name + "): fields of '" + type->get<std::string>() +
                            "' are malformed: " + e.what();
                return false;
            }
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            ctx.error = ctx.origin + " (" + object.name + "): \"children\" must be a list";
            return false;
        }
        for (const auto& child : *it) {
            // Each child needs its own flag: BuildNode leaves the child inactive and reports here
            // what the file asked for.
            bool childActive = true;
            Object* built = BuildNode(child, &object, ctx, childActive);
            if (!built) {
                return false;
            }
            built->SetActive(childActive);  // its parent is still asleep, so nothing wakes yet
        }
    }
    return true;
}

// Builds one node (and below) under `parent`, left inactive so nothing wakes during the build; `active`
// receives the authored flag for the caller to apply.
Object* BuildNode(const nlohmann::json& node, Object* parent, BuildContext& ctx, bool& active) {
    if (!node.is_object()) {
        ctx.error = ctx.origin + ": an object tree must be a JSON object";
        return nullptr;
    }
    Object* object = nullptr;
    if (auto nested = node.find("prefab"); nested != node.end()) {
        if (!nested->is_string()) {
            ctx.error = ctx.origin + ": \"prefab\" must be an address";
            return nullptr;
        }
        // Nesting starts at 0 and rises by one per nested template, so sixteen levels are built
        // and a seventeenth is refused. A template that includes itself therefore ends in an error
        // instead of endless recursion.
        if (ctx.nesting >= kMaxNesting) {
            ctx.error = ctx.origin + ": templates nested too deep (a template includes itself?)";
            return nullptr;
        }
        // Loads at once, even when the outer template was loaded asynchronously. The local handle
        // must live through the BuildNode call below, which reads the parsed tree by reference.
        const AssetHandle handle = Prefabs::Load(nested->get<std::string>());
        if (!handle.IsValid()) {
            ctx.error = ctx.origin + ": nested template failed: " + handle.Error();
            return nullptr;
        }
        const std::string outer = ctx.origin;
        ctx.origin = "template '" + handle.Address() + "'";
        ++ctx.nesting;
        // `active` comes back with the nested template's own flag, and an "active" key beside
        // "prefab" then replaces it. A nested false with no such key stays false.
        object = BuildNode(*handle.Template(), parent, ctx, active);
        --ctx.nesting;
        if (!object) {
            return nullptr;
        }
        ctx.origin = outer;
        // Keys beside "prefab" override the nested template's root.
        return ApplyObjectFields(node, *object, ctx, active) ? object : nullptr;
    }
    object = &Object::Create("Object", parent);
    // Must come before any component is added, or components would wake before their fields are
    // read.
    object->SetActive(false);
    active = true;
    // Fields first, so errors in the content name the right object.
    if (!ApplyObjectFields(node, *object, ctx, active) || !BuildContent(node, *object, ctx)) {
        // Failure unwinds level by level: the nullptr makes the parent's BuildContent return
        // false, so the parent node is destroyed in turn, up to the root of this tree.
        if (!parent || !parent->IsDestroying()) {
            Destroy(object);
        }
        return nullptr;
    }
    return object;
}

}  // namespace

void ForgetTemplate(LoadedTemplate& entry) {
    entry.tree.reset();
    auto& cache = Cache();
    // Compares the record and not just the address. After a failed load the address may already
    // belong to a newer record, and releasing the old handle must not evict that one.
    if (auto it = cache.find(entry.address); it != cache.end() && it->second.get() == &entry) {
        cache.erase(it);
    }
    // A pending load nobody waits for any more is simply never parsed.
    if (entry.status == AssetHandle::Status::Pending) {
        // With the status no longer Pending, Complete returns at once if it is still called on
        // this record.
        entry.status = AssetHandle::Status::None;
    }
    entry.callbacks.clear();
}

AssetHandle Prefabs::Load(std::string_view address) {
    auto entry = Find(address);
    if (!entry) {
        entry = NewEntry(address);
    }
    // The hold is taken before Complete, so temporary handles made for callbacks cannot bring
    // holds to zero and free the tree before it is returned.
    AssetHandle handle(entry);
    Complete(entry);
    return handle;
}

AssetHandle Prefabs::LoadAsync(std::string_view address) {
    auto entry = Find(address);
    if (entry) {
        // A record that is still pending already has its completion queued, so nothing more is
        // posted; the new handle finishes together with the earlier ones.
        return AssetHandle(entry);
    }
    entry = NewEntry(address);
    AssetHandle handle(entry);
    // The queued task must not keep the template wanted. If all handles go before the queue
    // drains, lock fails or holds is zero, and the file is not read.
    std::weak_ptr<LoadedTemplate> weak = entry;
    MainThreadQueue::Main().Post([weak] {
        if (auto held = weak.lock(); held && held->holds > 0) {
            Complete(held);
        }
    });
    return handle;
}

bool Prefabs::IsLoaded(std::string_view address) {
    auto entry = Find(address);
    return entry && entry->holds > 0 && entry->status == AssetHandle::Status::Succeeded;
}

Object* Prefabs::Instantiate(std::string_view address, Object* parent) {
    // This hold lasts only for the build. If it is the sole one, the template is forgotten on
    // return and the next call parses the file again; keeping a handle elsewhere avoids that.
    const AssetHandle handle = Load(address);
    return Instantiate(handle, parent);
}

Object* Prefabs::Instantiate(const AssetHandle& handle, Object* parent) {
    if (!handle.IsValid()) {
        Logger::Error("Cannot instantiate '" + handle.Address() +
                      "': " + (handle.Error().empty() ? std::string("not loaded") : handle.Error()));
        return nullptr;
    }
    return InstantiateTree(*handle.Template(), parent, "template '" + handle.Address() + "'");
}

Object* Prefabs::InstantiateTree(const nlohmann::json& tree, Object* parent, std::string_view origin) {
    BuildContext ctx;
    ctx.origin = std::string(origin);
    bool active = true;
    // On success the root is still inactive here, and `active` holds the flag the file asked for.
    Object* root = BuildNode(tree, parent, ctx, active);
    if (!root) {
        // The partial tree was handed to Destroy; it never woke, so no callbacks run for it.
        Logger::Error("Instantiate failed: " + ctx.error);
        return nullptr;
    }
    root->SetActive(active);  // Awake/OnEnable now run, parents first, with every field in place
    return root;
}

void Prefabs::InstantiateAsync(std::string_view address, Object* parent, std::function<void(Object*)> done) {
    auto handle = std::make_shared<AssetHandle>(LoadAsync(address));
    Ref<Object> parentRef(parent);
    // Tells "no parent was given" from "the parent is gone", since parentRef yields null for both.
    // Without it, an instance whose parent was destroyed would appear at the scene root.
    const bool hadParent = parent != nullptr;
    // Capturing the handle keeps a hold while the load is pending, or the queued task would find
    // holds at zero and skip it. The record thereby holds itself through its callback list until
    // Complete moves that list out and destroys it.
    handle->OnCompleted([handle, parentRef, hadParent, done](const AssetHandle& loaded) {
        Object* p = parentRef.Get();
        Object* instance = nullptr;
        if (hadParent && (!p || p->IsDestroying())) {
            Logger::Warning("Instantiate of '" + loaded.Address() + "' dropped: its parent was destroyed");
        } else {
            instance = Instantiate(loaded, p);
        }
        // Runs on each path, with nullptr when the parent is gone or instantiation failed, so the
        // caller gets an answer either way.
        if (done) {
            done(instance);
        }
    });
}

}  // namespace Engine
