/*
 * Plays an ordered list of steps one at a time and keeps the position both in the manager and in
 * stored settings. Awake collects the steps, the first enable schedules FirstPlay, and from then
 * on PlayNext hides the step shown and plays the following one until the list runs out. PlayNext
 * acts only while the manager is active and its activeTutorial equals this object's tutorialName.
 * The manager's record, matched by name and id, holds the running position: curIndex is the step
 * to play next, so the step on screen is curIndex - 1.
 */
#include "framework/tutorial/tutorial_base.h"

#include <array>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/platform/crypto.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/object_path.h"
#include "engine/ui/ui_fields.h"
#include "framework/core/mono_extensions.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_step.h"

namespace Utilities::Tutorial {

namespace {

// A random GUID text (version 4 layout).
std::string NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    if (!Engine::Crypto::FillSecureRandom(bytes).ok) {
        // Only progress under this id is at stake; fall back to the game's random source.
        for (auto& b : bytes) {
            b = static_cast<std::uint8_t>(std::rand() & 0xFF);
        }
    }
    // The version nibble and the variant bits are forced whatever the random source gave: 0xAB in
    // byte 6 becomes 0x4B, 0xFF in byte 8 becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    // 32 hex digits, 4 hyphens and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

}  // namespace

void TutorialBase::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "Tutorial", "tutorialName", tutorialName);
    Engine::UI::Fields::Read(fields, "Tutorial", "id", id);
    if (auto it = fields.find("steps"); it != fields.end() && it->is_array()) {
        for (const auto& path : *it) {
            if (path.is_string()) {
                stepPaths.push_back(path.get<std::string>());
            }
        }
    }
}

void TutorialBase::Awake() {
    steps.clear();
    if (stepPaths.empty()) {
        for (Engine::Object* child : Owner().Children()) {
            if (auto* step = child->GetComponent<TutorialStepBase>()) {
                steps.emplace_back(step);
                step->tutorial = this;
            }
        }
        return;
    }
    // A path that fails shifts the later steps down: with three paths and the second missing, the
    // third becomes steps[1]. curIndex and the stored progress count positions in this shortened
    // list.
    for (const std::string& path : stepPaths) {
        Engine::Object* object = Engine::UI::FindByPath(Owner(), path);
        auto* step = object ? object->GetComponent<TutorialStepBase>() : nullptr;
        if (step == nullptr) {
            Engine::Logger::Error("Tutorial \"" + tutorialName + "\": no step at \"" + path +
                                  "\"; it is left out");
            continue;
        }
        steps.emplace_back(step);
        step->tutorial = this;
    }
}

void TutorialBase::Start() {
    // Record and the progress key both use the id, so it must not change once the object has
    // played.
    if (id.empty()) {
        id = NewGuid();
    }
    for (const auto& step : steps) {
        if (step) {
            step->tutorial = this;
        }
    }
}

void TutorialBase::OnEnable() {
    // Only the first enable schedules a play; enabling the object again does not bring back the
    // step OnDisable hid.
    if (!activated) {
        activated = true;
        // Not PlayNextDelayed: a starter that asks for the tutorial first would see its first step
        // replaced by the second a moment later.
        MonoExtensions::_Invoke(*this, &TutorialBase::FirstPlay, 0.25f);
    }
}

void TutorialBase::FirstPlay() {
    if (Record() == nullptr) {
        PlayNext(false);
    }
}

void TutorialBase::OnDisable() {
    if (const ActiveTutorial* record = Record()) {
        if (TutorialStepBase* step = StepBefore(*record)) {
            step->Hide();
        }
    }
}

void TutorialBase::PlayNextDelayed(float delay) {
    // The cast picks the overload without arguments; the bare name would be ambiguous.
    MonoExtensions::_Invoke(*this, static_cast<void (TutorialBase::*)()>(&TutorialBase::PlayNext), delay);
}

// The pointer leads into the manager's activeTutorials vector, so adding a record there can
// invalidate it; don't keep it across calls that may do so.
ActiveTutorial* TutorialBase::Record() const {
    TutorialManager* manager = TutorialManager::ins();
    if (manager == nullptr) {
        return nullptr;
    }
    for (ActiveTutorial& record : manager->activeTutorials) {
        if (record.id == id && record.name == tutorialName) {
            return &record;
        }
    }
    return nullptr;
}

TutorialStepBase* TutorialBase::StepBefore(const ActiveTutorial& record) const {
    // Stored progress can run past the steps there are (data changed since); that step does not exist.
    const int index = record.curIndex - 1;
    // With 3 steps, curIndex 0 gives -1 and no step, 3 gives the last step, and a stored 5 gives 4
    // and no step.
    if (index < 0 || index >= static_cast<int>(steps.size())) {
        return nullptr;
    }
    return steps[static_cast<std::size_t>(index)].Get();
}

void TutorialBase::PlayNext(bool wait) {
    TutorialManager* manager = TutorialManager::ins();
    if (manager == nullptr || !manager->active || manager->activeTutorial != tutorialName) {
        return;
    }
    ActiveTutorial* record = Record();
    if (record == nullptr) {
        const std::string key = TutorialKeys::Progress(tutorialName, id);
        int stored = Engine::StoredSettings::Default().GetInt(key, 0);
        if (stored < 0) {
            Engine::Logger::Error("Tutorial \"" + tutorialName + "\": stored step index " +
                                  std::to_string(stored) + " is out of range; it starts from the first step");
            stored = 0;
        }
        // The record is made on the first play that passes the checks above, resuming at the
        // stored index.
        manager->activeTutorials.push_back({tutorialName, id, stored, true});
        record = &manager->activeTutorials.back();
    }
    if (!record->active) {
        return;
    }
    if (record->curIndex > 0) {
        if (TutorialStepBase* before = StepBefore(*record)) {
            before->Hide();
        }
    }
    // With 3 steps the plays leave curIndex at 1, 2 and 3; the fourth call hides steps[2] and ends
    // here. The record must be inactive before ContinueTutorial, which would otherwise pick this
    // object again and recurse without end.
    if (record->curIndex >= static_cast<int>(steps.size())) {
        record->active = false;
        manager->ContinueTutorial(tutorialName);
        return;
    }
    // Waiting leaves curIndex alone, so a later PlayNext(false) plays the step that was held back.
    if (wait) {
        return;
    }
    TutorialStepBase* step = steps[static_cast<std::size_t>(record->curIndex)].Get();
    // Advanced before Play, so a Stop or OnDisable that runs during Play already finds this step
    // as the one shown.
    record->curIndex += 1;
    // Stored as the step starts: a step on screen when the game closes counts as seen.
    Engine::StoredSettings::Default().SetInt(TutorialKeys::Progress(tutorialName, id), record->curIndex);
    if (step != nullptr) {
        step->Play();
    }
}

void TutorialBase::Stop() {
    TutorialManager* manager = TutorialManager::ins();
    if (manager == nullptr || !manager->active) {
        return;
    }
    if (ActiveTutorial* record = Record()) {
        if (TutorialStepBase* step = StepBefore(*record)) {
            step->Hide();
        }
        record->active = false;
    }
    // Blocks PlayNext on every tutorial object until the manager is made active again, as
    // StartTutorial does.
    manager->active = false;
}

}  // namespace Utilities::Tutorial
