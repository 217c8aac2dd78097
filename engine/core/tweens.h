#pragma once

// The tween engine in one include: Tween, its handles, sequences, shakes and the managers.

#include "engine/core/ease.h"
#include "engine/core/ease_curve.h"
#include "engine/core/tween.h"
#include "engine/core/tween_handle.h"
#include "engine/core/tween_manager.h"
#include "engine/core/tween_sequence.h"
#include "engine/core/tween_sequence_handle.h"
#include "engine/core/tween_shake.h"
#include "engine/core/tweener.h"

namespace Engine {

template <class T>
TweenHandle Tween::To(std::type_identity_t<std::function<T()>> getter,
                      std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return Tweens::Default().To<T>(std::move(getter), std::move(setter), endValue, duration);
}

}  // namespace Engine
