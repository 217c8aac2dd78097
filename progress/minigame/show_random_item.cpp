/*
 * Hides its objects each time it is enabled, then shows one of them after a delay. Deserialize
 * collects paths, Awake resolves them to objects, and OnEnable starts the routine that draws one.
 * Disabling cancels a show still waiting.
 */
#include "progress/minigame/show_random_item.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/ui/object_path.h"
#include "engine/ui/ui_fields.h"

void ShowRandomItem::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "ShowRandomItem", "delay", delay);
    if (auto it = fields.find("itemList"); it != fields.end() && it->is_array()) {
        for (const auto& path : *it) {
            if (path.is_string()) {
                itemPaths.push_back(path.get<std::string>());
            }
        }
    }
}

void ShowRandomItem::Awake() {
    itemList.clear();
    // A list that was given but held no strings also ends up here and falls back to the children.
    if (itemPaths.empty()) {
        for (Engine::Object* child : Owner().Children()) {
            itemList.emplace_back(child);
        }
        return;
    }
    for (const std::string& path : itemPaths) {
        if (Engine::Object* item = Engine::UI::FindByPath(Owner(), path)) {
            itemList.emplace_back(item);
        } else {
            Engine::Logger::Error("ShowRandomItem on \"" + Owner().name + "\": no object \"" + path + "\"");
        }
    }
}

void ShowRandomItem::OnEnable() {
    // Whatever the last show left visible is hidden first, so at most one object of the list is up
    // after the delay.
    for (const Engine::Ref<Engine::Object>& item : itemList) {
        if (Engine::Object* object = item.Get()) {
            object->SetActive(false);
        }
    }
    pending = StartCoroutine(ShowOne(Engine::Ref<ShowRandomItem>(this)));
}

void ShowRandomItem::OnDisable() {
    // Routines of an inactive owner stop anyway; this says so where the show is scheduled.
    StopCoroutine(pending);
    pending = {};
}

Engine::Routine ShowRandomItem::ShowOne(Engine::Ref<ShowRandomItem> self) {
    co_await Engine::WaitForSeconds(self->delay);
    // The component may have been destroyed during the wait.
    if (!self || self->itemList.empty()) {
        co_return;
    }
    // The same default source feeds the card deal in UIMiniGame::Prepare, so each show moves a
    // seeded run's sequence on by a draw.
    const int pick = Engine::Random::Default().Range(0, static_cast<int>(self->itemList.size()));
    if (Engine::Object* object = self->itemList[pick].Get()) {
        object->SetActive(true);
    }
}
