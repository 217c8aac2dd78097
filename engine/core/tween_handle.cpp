/*
 * Passes calls on a handle to the tween behind its weak pointer. When that tween is gone or
 * inactive, queries return null, false or zero, and settings do nothing but still return the
 * handle, so a chain runs on. Get gives a raw pointer for brief use, while Lock gives a shared one
 * that keeps the tween alive until the caller lets go.
 */
#include "engine/core/tween_handle.h"

namespace Engine {

Tween* TweenHandle::Get() const {
    // The manager holds the only owning reference, so the tween outlives this call.
    Tween* tween = weak.lock().get();
    return tween != nullptr && tween->IsActive() ? tween : nullptr;
}

// A tween that is inactive but still waiting to be swept gives null here, just as an expired one
// does.
std::shared_ptr<Tween> TweenHandle::Lock() const {
    std::shared_ptr<Tween> tween = weak.lock();
    return tween && tween->IsActive() ? tween : nullptr;
}

bool TweenHandle::IsPlaying() const {
    const Tween* tween = Get();
    return tween != nullptr && tween->IsPlaying();
}

// False once the tween is gone, even if it ran to its end, so false alone does not mean there is
// still something to wait for.
bool TweenHandle::IsComplete() const {
    const Tween* tween = Get();
    return tween != nullptr && tween->IsComplete();
}

// A gone tween gives the same zero as one at its start; IsActive tells the two apart.
float TweenHandle::Elapsed(bool includeLoops) const {
    const Tween* tween = Get();
    return tween != nullptr ? tween->Elapsed(includeLoops) : 0.0f;
}

float TweenHandle::Duration(bool includeLoops) const {
    const Tween* tween = Get();
    return tween != nullptr ? tween->Duration(includeLoops) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    const Tween* tween = Get();
    return tween != nullptr ? tween->CompletedLoops() : 0;
}

// Looks the tween up afresh for each setting, so a chain may lose its tween midway and still
// finish. The commas in a signature sit inside its parentheses, so the preprocessor takes
// SetEase(Ease ease, float overshoot) as one argument.
#define WR_TWEEN_HANDLE_SETTING(signature, call) \
    TweenHandle& TweenHandle::signature {        \
        if (Tween* tween = Get()) {              \
            tween->call;                         \
        }                                        \
        return *this;                            \
    }

WR_TWEEN_HANDLE_SETTING(SetEase(Ease ease, float overshoot), SetEase(ease, overshoot))
WR_TWEEN_HANDLE_SETTING(SetEase(AnimationCurve curve), SetEase(std::move(curve)))
WR_TWEEN_HANDLE_SETTING(SetDelay(float seconds), SetDelay(seconds))
WR_TWEEN_HANDLE_SETTING(SetLoops(int count, LoopType type), SetLoops(count, type))
WR_TWEEN_HANDLE_SETTING(SetUpdate(bool unscaled), SetUpdate(unscaled))
WR_TWEEN_HANDLE_SETTING(SetRelative(bool relative), SetRelative(relative))
WR_TWEEN_HANDLE_SETTING(From(), From())
WR_TWEEN_HANDLE_SETTING(SetId(std::string id), SetId(std::move(id)))
WR_TWEEN_HANDLE_SETTING(SetTarget(std::weak_ptr<const void> lifeToken, const void* object),
                        SetTarget(std::move(lifeToken), object))
WR_TWEEN_HANDLE_SETTING(SetAlive(std::function<bool()> alive), SetAlive(std::move(alive)))
WR_TWEEN_HANDLE_SETTING(SetAutoKill(bool autoKill), SetAutoKill(autoKill))
WR_TWEEN_HANDLE_SETTING(OnStart(Tween::Callback callback), OnStart(std::move(callback)))
WR_TWEEN_HANDLE_SETTING(OnUpdate(Tween::Callback callback), OnUpdate(std::move(callback)))
WR_TWEEN_HANDLE_SETTING(OnStepComplete(Tween::Callback callback), OnStepComplete(std::move(callback)))
WR_TWEEN_HANDLE_SETTING(OnComplete(Tween::Callback callback), OnComplete(std::move(callback)))
WR_TWEEN_HANDLE_SETTING(OnKill(Tween::Callback callback), OnKill(std::move(callback)))

#undef WR_TWEEN_HANDLE_SETTING

void TweenHandle::Pause() const {
    if (Tween* tween = Get()) {
        tween->Pause();
    }
}

void TweenHandle::Play() const {
    if (Tween* tween = Get()) {
        tween->Play();
    }
}

void TweenHandle::Restart() const {
    // The local shared_ptr keeps the tween alive until Restart returns, even if the manager drops
    // its own reference meanwhile; Complete, Kill and Goto hold it the same way.
    if (auto tween = Lock()) {
        tween->Restart();
    }
}

void TweenHandle::Complete() const {
    if (auto tween = Lock()) {
        tween->Complete();
    }
}

void TweenHandle::Kill(bool complete) const {
    if (auto tween = Lock()) {
        tween->Kill(complete);
    }
}

void TweenHandle::Goto(float position, bool andPlay) const {
    if (auto tween = Lock()) {
        tween->Goto(position, andPlay);
    }
}

}  // namespace Engine
