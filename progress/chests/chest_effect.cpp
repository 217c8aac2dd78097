/*
 * Plays one of two tween animations when its object is enabled and kills them when it is disabled.
 * Awake must have recorded the children's authored positions before a blast runs, because the
 * blast moves the children to the middle and needs those positions as targets. The tween handles
 * share one list, through which OnDisable also stops the endless glow.
 */
#include "progress/chests/chest_effect.h"

#include "engine/core/object.h"
#include "engine/core/object_tweens.h"
#include "engine/core/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_fields.h"

void ChestEffect::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::ReadEnum(fields, "ChestEffect", "kind", kind,
                                 {{"Glow", Kind::Glow}, {"Blast", Kind::Blast}});
}

void ChestEffect::Awake() {
    for (const Engine::Object* child : Owner().Children()) {
        laidOut.push_back(child->localPosition);
    }
}

void ChestEffect::OnEnable() {
    Engine::Object& self = Owner();
    if (kind == Kind::Glow) {
        // Grows from 0.6 to 1 in 0.5 s; the breathing waits the same 0.5 s, then swings between 1
        // and 1.08 without end.
        self.localScale = glm::vec3(0.6f);
        tweens.push_back(
            Engine::ObjectTweens::Scale(self, glm::vec3(1.0f), 0.5f).SetEase(Engine::Ease::OutBack));
        // Then it breathes while it is shown.
        tweens.push_back(Engine::ObjectTweens::Scale(self, glm::vec3(1.08f), kGlowBreathSeconds)
                             .SetEase(Engine::Ease::InOutQuad)
                             .SetDelay(0.5f)
                             .SetLoops(-1, Engine::LoopType::Yoyo));
        return;
    }
    const std::vector<Engine::Object*> children = self.Children();
    // Children pair with positions by index; one added after Awake has no recorded position and is
    // left alone.
    for (size_t i = 0; i < children.size() && i < laidOut.size(); ++i) {
        Engine::Object& spark = *children[i];
        spark.localPosition = glm::vec3(0.0f);
        spark.localScale = glm::vec3(0.3f);
        tweens.push_back(
            Engine::ObjectTweens::LocalMove(spark, laidOut[i], kBlastSeconds).SetEase(Engine::Ease::OutQuad));
        // Full size comes after 0.35 s, halfway through the flight.
        tweens.push_back(Engine::ObjectTweens::Scale(spark, glm::vec3(1.0f), kBlastSeconds * 0.5f));
        if (auto* graphic = spark.GetComponent<Engine::UI::Graphic>()) {
            // The last play faded the spark to 0, so a replay has to make it opaque again.
            graphic->color.a = 1.0f;
            // The callbacks hold a Ref, so they do nothing once the graphic is gone.
            Engine::Ref<Engine::UI::Graphic> target(graphic);
            tweens.push_back(
                Engine::Tween::ToAlpha([target] { return target ? target->color : glm::vec4(0.0f); },
                                       [target](glm::vec4 c) {
                                           if (target) {
                                               target->color = c;
                                           }
                                       },
                                       0.0f, kBlastSeconds)
                    .SetDelay(kBlastSeconds * 0.4f)
                    .SetTarget(spark.LifeToken(), &spark));
        }
    }
}

void ChestEffect::OnDisable() {
    for (const Engine::TweenHandle& tween : tweens) {
        tween.Kill();
    }
    tweens.clear();
}
