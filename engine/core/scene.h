#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Object;

// One loaded scene: owns its objects (roots and their descendants). Created by the SceneManager; the
// persistent set is a scene named "DontDestroyOnLoad".
class Scene {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name; }
    // Root objects in order.
    const std::vector<Object*>& RootObjects() const { return roots; }
    // Every object of the scene (roots and descendants) in creation order, destroyed ones excluded.
    std::vector<Object*> AllObjects() const;
    std::size_t ObjectCount() const { return objects.size(); }

private:
    friend class Object;
    friend class SceneManager;
    friend struct RuntimeState;

    void Adopt(std::unique_ptr<Object> object);
    std::unique_ptr<Object> Disown(Object* object);
    void AddRoot(Object* object, int index = -1);
    void RemoveRoot(Object* object);

    std::string name;
    std::vector<Object*> roots;
    std::vector<std::unique_ptr<Object>> objects;
};

}  // namespace Engine
