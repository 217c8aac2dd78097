#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"

class UIFakeLevelUpItem;

// A feed of short toasts announcing that computer-made players reached a level, shown while the player
// is signed in to the social server: every 3 to 9 seconds a toast appears under the feed and leaves
// after a few seconds. Logged out, it waits and shows nothing.
class UIFakeLevelUp : public Utilities::Singleton<UIFakeLevelUp> {
public:
    static constexpr float kMinWaitSeconds = 3.0f;
    static constexpr float kMaxWaitSeconds = 9.0f;

    // The toast template (a prefab address).
    std::string uiFakeLevelUpItemPrefab = "Menu/UIFakeLevelUpItem";
    // The avatar pictures the toasts choose from (sprite names; the first is the neutral one).
    std::vector<std::string> avatars;
    // The toasts alive.
    std::vector<Engine::Ref<UIFakeLevelUpItem>> spawnedList;
    Engine::RoutineHandle routine;

    // Takes a toast out of the list (its removal routine calls this before destroying it).
    void Remove(UIFakeLevelUpItem* item);

    // fields: "uiFakeLevelUpItemPrefab", "avatars"
    void Deserialize(const nlohmann::json& fields) override;
    // Loads the avatar pictures into the renderer when there is one (a window).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Feed();
    void Spawn();
    void Clear();
};
