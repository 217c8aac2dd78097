#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/tween.h"

namespace Engine {

// Arithmetic a tweener needs of its value type: blending, the offset of a relative tween and the step of
// an incremental loop. Vectors and float blend linearly, int rounds to the nearest whole number (so a
// counter shows whole values), quaternions blend spherically.
template <class T>
struct TweenValue {
    static T Blend(const T& from, const T& to, float t) { return from + (to - from) * t; }
    static T Offset(const T& start, const T& offset) { return start + offset; }
    static T Increment(const T& value, const T& from, const T& to, int times) {
        return value + (to - from) * static_cast<float>(times);
    }
};

template <>
struct TweenValue<int> {
    static int Blend(int from, int to, float t) {
        return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * t));
    }
    static int Offset(int start, int offset) { return start + offset; }
    static int Increment(int value, int from, int to, int times) { return value + (to - from) * times; }
};

template <>
struct TweenValue<glm::quat> {
    static glm::quat Blend(const glm::quat& from, const glm::quat& to, float t) {
        return glm::slerp(from, to, t);
    }
    // A relative rotation is applied after the start rotation.
    static glm::quat Offset(const glm::quat& start, const glm::quat& offset) { return offset * start; }
    static glm::quat Increment(const glm::quat& value, const glm::quat& from, const glm::quat& to,
                               int times) {
        glm::quat step = to * glm::inverse(from);
        glm::quat result = value;
        for (int i = 0; i < times; ++i) {
            result = step * result;
        }
        return result;
    }
};

template <class T>
concept TweenableValue = requires(const T& a, float t) {
    { TweenValue<T>::Blend(a, a, t) } -> std::convertible_to<T>;
};

// Animates one value through its getter and setter from its start value to an end value.
template <TweenableValue T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(TweenManager* owner, Getter getterFunction, Setter setterFunction, T endValue,
            float lengthSeconds)
        : Tween(owner, lengthSeconds),
          getter(std::move(getterFunction)),
          setter(std::move(setterFunction)),
          endSetting(endValue) {}

    void From() override {
        if (started || killed || !getter) {
            return;
        }
        const T current = getter();
        start = relative ? TweenValue<T>::Offset(current, endSetting) : endSetting;
        end = current;
        startFixed = endResolved = true;
        Apply(start);
    }

    // Starts from `value` instead of the value read at start, and shows it at once.
    void FromValue(T value) {
        if (started || killed) {
            return;
        }
        start = value;
        startFixed = true;
        Apply(start);
    }

    const T& StartValue() const { return start; }
    const T& EndValue() const { return endResolved ? end : endSetting; }

protected:
    void Startup() override {
        if (!startFixed && getter) {
            start = getter();
        }
        if (!endResolved) {
            end = relative ? TweenValue<T>::Offset(start, endSetting) : endSetting;
            endResolved = true;
        }
    }

    void Render(float progress, bool backwards, int increments, bool /*rewound*/) override {
        T value = TweenValue<T>::Blend(start, end, EaseAt(backwards ? 1.0f - progress : progress));
        if (increments != 0) {
            value = TweenValue<T>::Increment(value, start, end, increments);
        }
        Apply(value);
    }

    void Apply(const T& value) {
        if (setter) {
            setter(value);
        }
    }

    Getter getter;
    Setter setter;
    T endSetting;
    T start{};
    T end{};
    bool startFixed = false;
    bool endResolved = false;
};

// A rotation tweened as Euler angles (degrees). With RotateMode::Fast the end is moved by whole turns so
// that no axis travels more than 180 degrees.
class EulerTweener final : public Tweener<glm::vec3> {
public:
    EulerTweener(TweenManager* owner, Getter getterFunction, Setter setterFunction, glm::vec3 endValue,
                 float lengthSeconds, RotateMode rotateMode)
        : Tweener(owner, std::move(getterFunction), std::move(setterFunction), endValue, lengthSeconds),
          mode(rotateMode) {}

protected:
    void Startup() override {
        Tweener::Startup();
        if (mode == RotateMode::Fast) {
            for (int axis = 0; axis < 3; ++axis) {
                end[axis] = start[axis] + std::remainder(end[axis] - start[axis], 360.0f);
            }
        }
    }

private:
    RotateMode mode;
};

}  // namespace Engine
