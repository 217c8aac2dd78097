#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

// A decoration that shows one of its objects, drawn at random, `delay` seconds after it appears.
// fields: "itemList" (paths of the objects below this one; its children when not given), "delay"
class ShowRandomItem : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Object>> itemList;
    float delay = 1.0f;

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static Engine::Routine ShowOne(Engine::Ref<ShowRandomItem> self);

    std::vector<std::string> itemPaths;
    Engine::RoutineHandle pending;
};
