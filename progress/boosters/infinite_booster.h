#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "framework/core/singleton.h"
#include "progress/boosters/infinite_booster_timer.h"
#include "progress/boosters/internet_access.h"

// The scene object of one unlimited booster's timer (T is InfiniteClue or InfiniteSkip). One frame
// after it becomes active or the app comes back from the background it checks the internet and,
// online, resumes the timer and runs the countdown once a second; going to the background or
// becoming inactive records the stop in the profile.
template <class T>
class InfiniteBooster : public Utilities::Singleton<T> {
public:
    InfiniteBoosterTimer timer{T::Fields()};

    // The booster is granted: a whole period from now. Without a timer object in the scene the
    // profile alone is restarted, and the next timer to resume goes on from there.
    static void Grant() {
        if (T* booster = Utilities::Singleton<T>::ins()) {
            booster->timer.Grant();
        } else {
            InfiniteBoosterTimer(T::Fields()).Grant();
        }
    }

    void OnEnable() override { ScheduleResume(); }
    void OnDisable() override {
        // The engine stops this object's routines with it.
        timer.RecordExit(InfiniteBoosterTimer::Now());
        countdown = {};
    }
    void OnApplicationPause(bool paused) override {
        if (paused) {
            timer.RecordExit(InfiniteBoosterTimer::Now());
            this->StopCoroutine(countdown);
            countdown = {};
        } else if (this->Owner().ActiveInHierarchy()) {
            ScheduleResume();
        }
    }

    // Resumes the timer and starts the countdown unless the period ran out while away.
    void ControlPassed() {
        if (timer.ControlPassed(InfiniteBoosterTimer::Now())) {
            StartTimer();
        }
    }
    // Starts the countdown unless it runs already.
    void StartTimer() {
        if (!countdown.IsRunning()) {
            countdown = this->StartCoroutine(Countdown());
        }
    }
    bool CountdownRunning() const { return countdown.IsRunning(); }

private:
    void ScheduleResume() { this->StartCoroutine(ResumeNextFrame()); }

    Engine::Routine ResumeNextFrame() {
        co_await Engine::NextFrame();
        IInternetAccess::Current().Check(*this, [this](bool online) {
            if (online) {
                ControlPassed();
            }
        });
    }

    Engine::Routine Countdown() {
        while (timer.Tick()) {
            co_await Engine::WaitForSecondsRealtime(1.0);
        }
    }

    Engine::RoutineHandle countdown;
};
