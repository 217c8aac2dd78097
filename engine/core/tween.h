#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/ease.h"
#include "engine/core/ease_curve.h"

namespace Engine {

class Random;
class Sequence;
class SequenceHandle;
class TweenHandle;
class TweenManager;

// How the repetitions of a looping tween follow each other.
enum class LoopType {
    Restart,      // each repetition starts again from the start value
    Yoyo,         // every second repetition plays backwards
    Incremental,  // each repetition continues from where the last one ended, by the same change
};

// How an Euler-angle rotation travels to its target.
enum class RotateMode {
    Fast,           // the shortest way round on each axis (never more than 180 degrees)
    FastBeyond360,  // exactly the given difference, so 720 turns twice
};

// One animation of the tween engine: a value tweener, a shake or a sequence of them. Tweens live in a
// TweenManager, which owns them; game code holds TweenHandles, which read as inactive once the tween is gone.
//
// Timeline of a tween: `delay` seconds of waiting, then `loops` repetitions of `duration` seconds each.
// Start values are read from the getter when the tween starts (after its delay; for a tween inside a
// sequence, when the sequence reaches it), so a tween created now animates from wherever the value is then.
//
// Target liveness: a tween may carry a target (the weak life token of what it animates) or an `alive`
// predicate. Once either reads dead the tween ends quietly: no setter, no callbacks, no OnKill. The object
// model plugs in with handle.SetTarget(object.LifeToken(), &object) (or SetAlive for anything else), and ends
// all of an object's tweens at once with TweenManager::KillTarget(&object).
//
// Callback order at the end of a repetition: OnUpdate, OnStepComplete, then (at the last one) OnComplete and,
// when auto-kill is on (the default), OnKill. Callbacks may create, kill or complete tweens.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // ---- factories, on the default manager (defined in engine/core/tweens.h) ----
    // Animates the value behind getter/setter to endValue over duration seconds. T: float, int (rounded to
    // the nearest whole number: counters), glm::vec2/vec3/vec4 (colours too), glm::quat (spherical).
    template <class T>
    static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);
    // Rotation given as Euler angles in degrees.
    static TweenHandle ToEuler(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                               glm::vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    // Fade: animates only the alpha of a colour, keeping whatever red, green and blue it has meanwhile.
    static TweenHandle ToAlpha(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                               float endAlpha, float duration);
    // Shakes a vector (position, Euler rotation or scale) around its start value and returns to it:
    // `vibrato` shakes per second, each within `strength` on every axis, each direction at most
    // `randomness` degrees away from the reverse of the previous one; with fadeOut the shakes shrink to
    // nothing by the end. Directions come from Random::Default() when the shake is created.
    static TweenHandle Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                             float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                             bool fadeOut = true);
    static TweenHandle Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                             float duration, float strength, int vibrato = 10, float randomness = 90.0f,
                             bool fadeOut = true);
    // An empty sequence on the default manager.
    static SequenceHandle NewSequence();

    // ---- settings (fluent forms on TweenHandle) ----
    void SetEase(Ease value, float overshootValue = kDefaultOvershoot);
    void SetEase(AnimationCurve value);
    void SetDelay(float seconds);
    // count: repetitions in all (1 plays once, 0 counts as 1); -1 repeats for ever, except inside a sequence.
    void SetLoops(int count, LoopType type = LoopType::Restart);
    // true: runs on unscaled (real) time, unaffected by the game's time scale.
    void SetUpdate(bool unscaled);
    // The end value is an offset from the start value.
    void SetRelative(bool value = true);
    // Reverses the tween: it goes from the end value to the current one, and jumps to the end value now.
    // With SetRelative, call that first: the start is then the current value plus the end value.
    virtual void From() {}
    void SetId(std::string value);
    // lifeToken decides liveness; `object` names the target for KillTarget (the token's own address if null).
    void SetTarget(std::weak_ptr<const void> lifeToken, const void* object = nullptr);
    void SetAlive(std::function<bool()> value);
    // false keeps a completed tween in its manager, paused at its end, to be restarted later.
    void SetAutoKill(bool value);
    void OnStart(Callback callback);
    void OnUpdate(Callback callback);
    void OnStepComplete(Callback callback);
    void OnComplete(Callback callback);
    void OnKill(Callback callback);

    // ---- control ----
    void Pause();
    void Play();
    // Back to the start (and its delay), playing.
    void Restart();
    // Jumps to the end (the end of the current repetition for an endless tween) and completes.
    void Complete();
    // Ends the tween now; with complete it first jumps to the end, firing OnComplete. OnKill follows.
    void Kill(bool complete = false);
    // Jumps to `position` seconds after the delay (repetitions included), firing what lies on the way.
    void Goto(float position, bool andPlay = false);

    // ---- state ----
    bool IsActive() const { return !killed; }
    bool IsPlaying() const { return !killed && playing && !complete; }
    bool IsComplete() const { return complete; }
    bool IsNested() const { return parent != nullptr; }
    // Seconds played after the delay; with includeLoops false, within the current repetition only.
    float Elapsed(bool includeLoops = true) const;
    // One repetition's length; with includeLoops, all of them (kInfinity when endless). No delay.
    float Duration(bool includeLoops = false) const;
    float Delay() const { return delay; }
    int Loops() const { return loops; }
    int CompletedLoops() const { return completedLoops; }
    const std::string& Id() const { return id; }
    bool HasTarget(const void* object) const { return object != nullptr && targetAddress == object; }
    bool IsUnscaled() const { return unscaled; }

protected:
    Tween(TweenManager* owner, float lengthSeconds);

    // Reads start values; called once, when the tween first starts.
    virtual void Startup() {}
    // Applies the state at `progress` (0..1) of a repetition. backwards: a Yoyo repetition played in reverse;
    // increments: repetitions to add for Incremental loops; rewound: a Restart loop just began again.
    virtual void Render(float progress, bool backwards, int increments, bool rewound) = 0;
    // Puts the value back to its start without firing anything (Restart).
    virtual void Rewind() { Render(0.0f, false, 0, true); }
    // Ends nested tweens along with a sequence.
    virtual void OnKilled(bool quiet) { (void)quiet; }

    float EaseAt(float progress) const;

    // Everything a frame reads comes first, so that advancing a tween touches as few cache lines as possible;
    // callbacks, ids and targets (read only when set) follow.

    // One repetition's length; a sequence grows it as elements are added.
    float duration = 0.0f;
    bool relative = false;
    bool started = false;
    bool killed = false;

private:
    friend class Sequence;
    friend class TweenManager;

    // Advances a top-level tween by dt seconds of its own clock (delay first).
    void Advance(float dt);
    // Moves to `position` after the delay; parentIncrements come from an Incremental sequence around it.
    void GotoPosition(float position, int parentIncrements);
    bool TargetAlive() const;
    void KillNow(bool quiet);
    bool IsBackwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    int Increments(int loop) const { return loopType == LoopType::Incremental ? loop : 0; }
    static void Fire(const Callback& callback) {
        if (callback) {
            callback();
        }
    }

    // state and settings read every frame
    bool playing = true;
    bool complete = false;
    bool unscaled = false;
    bool autoKill = true;
    bool hasTarget = false;
    bool hasAlive = false;
    bool hasOnUpdate = false;
    bool hasOnStepComplete = false;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    float position = 0.0f;
    int loops = 1;
    int currentLoop = -1;
    int completedLoops = 0;
    int lastParentIncrements = 0;
    const AnimationCurve* curveInUse = nullptr;
    Sequence* parent = nullptr;

protected:
    TweenManager* manager = nullptr;

private:
    // read only when set
    std::shared_ptr<const AnimationCurve> curve;
    std::string id;
    std::weak_ptr<const void> target;
    const void* targetAddress = nullptr;
    std::function<bool()> alive;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
};

}  // namespace Engine
