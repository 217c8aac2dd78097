#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace Engine {

// Scenes by name. One scene is active at a time, plus the persistent set ("DontDestroyOnLoad").
// Switches are requested and applied at the end of the frame: every non-persistent object is destroyed
// (OnDisable/OnDestroy), then the new scene is built by its builder and becomes active, then the
// scene-activated listeners run. Main thread only.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    // The work a background load does before its scene can be built, in pieces: each call does one
    // piece and returns the fraction done so far (1 = ready). Made fresh for each load.
    using PreparationStep = std::function<float()>;
    using Preparer = std::function<PreparationStep()>;
    using ActivatedListener = std::function<void(const std::string& sceneName)>;

    // registration
    // Registers (or replaces) a scene. The builder creates the scene's objects with Object::Create; they
    // land in the new scene.
    static void RegisterScene(std::string name, Builder builder);
    // Gives a registered scene real background work (see Preparer); a scene without any is ready at once.
    static void RegisterPreparer(std::string name, Preparer preparer);
    // Wall time a background load may spend on its preparation in one frame (at least one piece runs);
    // 8 ms by default.
    static void SetPreparationBudget(double seconds);
    static bool HasScene(std::string_view name);
    // The registered scene names, in name order.
    static std::vector<std::string> SceneNames();

    // switching
    // Requests a switch at the end of this frame; false (with an error naming the scene) for an unknown one.
    // A later request in the same frame replaces an earlier one.
    static bool LoadScene(std::string_view name);
    // Background load, see AsyncOperation. nullptr (with an error) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Name of the active scene ("" before the first load).
    static std::string ActiveSceneName();
    // The active scene (an unnamed empty one exists before the first load).
    static Scene& ActiveScene();
    // The persistent set.
    static Scene& PersistentScene();

    // Moves the object's root (and all below it) into the persistent set.
    static void DontDestroyOnLoad(Object& object);

    // search across the active scene and the persistent set
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Scene* s : LoadedScenes()) {
            for (Object* o : s->RootObjects()) {
                if (auto* t = o->GetComponentInChildren<T>(includeInactive)) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Scene* s : LoadedScenes()) {
            for (Object* o : s->RootObjects()) {
                for (T* t : o->GetComponentsInChildren<T>(includeInactive)) {
                    out.push_back(t);
                }
            }
        }
        return out;
    }
    // First object with this name (active ones only unless asked), or nullptr.
    static Object* FindObject(std::string_view name, bool includeInactive = false);
    // Active scene then persistent set.
    static std::vector<Scene*> LoadedScenes();

    // Runs after each switch, with the new scene's name. Returns an id for RemoveActivatedListener.
    static int AddActivatedListener(ActivatedListener listener);
    static void RemoveActivatedListener(int id);

private:
    friend class Runtime;
    friend struct RuntimeState;
    // end of frame: advances background loads and applies a pending switch
    static void ApplyPending();
    static void SwitchTo(const std::string& name);
};

}  // namespace Engine
