#pragma once

#include <memory>
#include <string>

#include "engine/core/logger.h"
#include "engine/core/tween.h"
#include "engine/core/tweener.h"

namespace Engine {

// A reference to a tween that never dangles: once the tween has been killed or has finished (and its
// manager has let go of it), the handle reads as inactive and every call on it does nothing. Settings return
// the handle so they can be chained: Tween::To(...).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done).
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : weak(std::move(tween)) {}

    // The tween, or null when it is gone (or killed and about to go).
    Tween* Get() const;
    std::shared_ptr<Tween> Lock() const;
    bool IsActive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = false) const;
    int CompletedLoops() const;

    // settings
    TweenHandle& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    TweenHandle& SetEase(AnimationCurve curve);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& SetUpdate(bool unscaled);
    TweenHandle& SetRelative(bool relative = true);
    TweenHandle& From();
    // Starts from `value` (shown at once) instead of the value read at start; T must be the tween's type.
    template <class T>
    TweenHandle& From(T value);
    TweenHandle& SetId(std::string id);
    TweenHandle& SetTarget(std::weak_ptr<const void> lifeToken, const void* object = nullptr);
    TweenHandle& SetAlive(std::function<bool()> alive);
    TweenHandle& SetAutoKill(bool autoKill);
    TweenHandle& OnStart(Tween::Callback callback);
    TweenHandle& OnUpdate(Tween::Callback callback);
    TweenHandle& OnStepComplete(Tween::Callback callback);
    TweenHandle& OnComplete(Tween::Callback callback);
    TweenHandle& OnKill(Tween::Callback callback);

    // control
    void Pause() const;
    void Play() const;
    void Restart() const;
    void Complete() const;
    void Kill(bool complete = false) const;
    void Goto(float position, bool andPlay = false) const;

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return !a.weak.owner_before(b.weak) && !b.weak.owner_before(a.weak);
    }

protected:
    std::weak_ptr<Tween> weak;
};

template <class T>
TweenHandle& TweenHandle::From(T value) {
    if (auto* tweener = dynamic_cast<Tweener<T>*>(Get())) {
        tweener->FromValue(value);
    } else if (Get() != nullptr) {
        Logger::Warning("Tween.From: the start value's type does not match the tween");
    }
    return *this;
}

}  // namespace Engine
