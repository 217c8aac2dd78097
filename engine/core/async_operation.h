#pragma once

#include <functional>
#include <vector>

namespace Engine {

// Progress of a background scene load (SceneManager::LoadSceneAsync). The load advances from 0 to 0.9 as
// the scene's preparation does its work, a little each frame (at once for a scene without any); with
// allowSceneActivation false it waits at 0.9. Once allowed, the switch happens at the
// end of that frame: the scene is built, progress becomes 1 and isDone true, then the completed callbacks
// run.
class AsyncOperation {
public:
    // Set to false before the load reaches 0.9 to hold the activation back; true lets it finish.
    bool allowSceneActivation = true;

    float Progress() const { return progress; }
    bool IsDone() const { return isDone; }
    // Runs when the scene has been activated (at once if already done).
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    float progress = 0.0f;
    bool isDone = false;
    std::vector<std::function<void()>> completed;
};

}  // namespace Engine
