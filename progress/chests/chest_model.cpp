/*
 * Opens the chest with tweens when the animator's trigger fires. Awake finds the lid and registers
 * Open as an animator state, so a caller sets the trigger and needs no reference to this
 * component.
 */
#include "progress/chests/chest_model.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/object_tweens.h"
#include "engine/core/tweens.h"
#include "engine/ui/animator.h"
#include "framework/core/find_extensions.h"

void ChestModel::Awake() {
    lid = Utilities::FindExtensions::FindChild(&Owner(), "Lid");
    auto* animator = Owner().GetComponent<Engine::UI::Animator>();
    if (!animator) {
        animator = &Owner().AddComponent<Engine::UI::Animator>();
    }
    Engine::Ref<ChestModel> self(this);
    animator->AddState(kOpenTrigger, [self] {
        if (self) {
            self->Open();
        }
    });
}

void ChestModel::Open() {
    // The lid's target is its current position plus 70, so a second run would lift it again; the
    // flag lets only the first one through.
    if (opened) {
        return;
    }
    opened = true;
    Engine::Object& chest = Owner();
    // A quick squash and stretch, then the lid flies up and tilts back.
    chest.localScale = glm::vec3(1.12f, 0.9f, 1.0f);
    Engine::ObjectTweens::Scale(chest, glm::vec3(1.0f), kOpenSeconds).SetEase(Engine::Ease::OutElastic);
    // Without a child "Lid" the chest still squashes and only the lid's part is left out.
    if (Engine::Object* top = lid.Get()) {
        const glm::vec3 up = top->localPosition + glm::vec3(0.0f, kLidLift, 0.0f);
        Engine::ObjectTweens::LocalMove(*top, up, kOpenSeconds).SetEase(Engine::Ease::OutBack);
        const glm::quat tilt = glm::angleAxis(glm::radians(kLidTiltDegrees), glm::vec3(0.0f, 0.0f, 1.0f));
        Engine::ObjectTweens::LocalRotate(*top, tilt, kOpenSeconds).SetEase(Engine::Ease::OutBack);
    }
}
