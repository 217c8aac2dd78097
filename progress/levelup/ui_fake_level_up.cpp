/*
 * Runs an endless coroutine that creates toasts under this object while the social client is
 * signed in. Enabling starts the coroutine with an empty list, and disabling stops it and destroys
 * the toasts still up. Each toast is put in spawnedList, prepares itself, and later calls Remove
 * just before its own destruction, so the list holds weak references that are checked before use.
 */
#include "progress/levelup/ui_fake_level_up.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/prefabs.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/scene/render_context.h"
#include "engine/ui/sprites.h"
#include "engine/ui/ui_fields.h"
#include "progress/levelup/level_up_feed_sources.h"
#include "progress/levelup/ui_fake_level_up_item.h"

namespace {

bool Authenticated() {
    // An unset std::function throws when called, so it is tested first; unset counts as signed
    // out.
    return LevelUpFeedSources::isAuthenticated && LevelUpFeedSources::isAuthenticated();
}

}  // namespace

void UIFakeLevelUp::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "UIFakeLevelUp", "uiFakeLevelUpItemPrefab", uiFakeLevelUpItemPrefab);
    if (const auto it = fields.find("avatars"); it != fields.end() && it->is_array()) {
        // The list is replaced only when the data holds an array, and entries that are not strings
        // are skipped, so later indices can differ from those in the data.
        avatars.clear();
        for (const auto& name : *it) {
            if (name.is_string()) {
                avatars.push_back(name.get<std::string>());
            }
        }
    }
}

void UIFakeLevelUp::Awake() {
    Engine::Renderer* renderer = Engine::RenderContext::Current();
    if (renderer == nullptr) {
        return;
    }
    for (const std::string& name : avatars) {
        // Pictures already loaded are not loaded again.
        if (!Engine::UI::Sprites::Find(name)) {
            Engine::UI::Sprites::Load(*renderer, name);
        }
    }
}

void UIFakeLevelUp::OnEnable() {
    Clear();
    routine = StartCoroutine(Feed());
}

void UIFakeLevelUp::OnDisable() {
    if (routine) {
        StopCoroutine(routine);
    }
    routine = {};
    Clear();
}

// Toasts of an earlier showing would stay frozen (their removal stopped with them): they go.
void UIFakeLevelUp::Clear() {
    for (Engine::Ref<UIFakeLevelUpItem>& item : spawnedList) {
        if (UIFakeLevelUpItem* alive = item.Get()) {
            Engine::Destroy(&alive->Owner(), 0.0f);
        }
    }
    spawnedList.clear();
}

Engine::Routine UIFakeLevelUp::Feed() {
    while (true) {
        while (!Authenticated()) {
            co_await Engine::NextFrame();
        }
        // The wait is drawn anew for each toast. It can be shorter than the 4 seconds a toast
        // lives: with toasts at 0 and 3 seconds, the first goes at 4, so two are up together.
        co_await Engine::WaitForSeconds(Engine::Random::Default().Range(kMinWaitSeconds, kMaxWaitSeconds));
        // A player who logged out meanwhile sees nothing.
        if (Authenticated()) {
            Spawn();
        }
    }
}

void UIFakeLevelUp::Spawn() {
    Engine::Object* toast = Engine::Prefabs::Instantiate(uiFakeLevelUpItemPrefab, &Owner());
    auto* item = toast ? toast->GetComponent<UIFakeLevelUpItem>() : nullptr;
    if (item == nullptr) {
        Engine::Logger::Error("UIFakeLevelUp: the template '" + uiFakeLevelUpItemPrefab +
                              "' has no UIFakeLevelUpItem");
        if (toast != nullptr) {
            Engine::Destroy(toast, 0.0f);
        }
        return;
    }
    // The toast joins the list before Prepare starts its removal routine, so Clear can reach it
    // from then on.
    spawnedList.emplace_back(item);
    item->Prepare(*this);
}

void UIFakeLevelUp::Remove(UIFakeLevelUpItem* item) {
    std::erase_if(spawnedList, [item](const Engine::Ref<UIFakeLevelUpItem>& entry) {
        // Entries whose toast is already gone are dropped in the same pass.
        return !entry || entry.Get() == item;
    });
}
