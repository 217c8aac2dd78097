/*
 * Steps sequences of tweens frame by frame and checks when their elements start, move and end on a
 * common timeline. A test makes tweens on a TweenManager, hands them to a SequenceHandle of the
 * same manager, and then calls Update. From that point the sequence drives its elements, and the
 * results are read from the captured floats and from the log that callbacks write to. Building has
 * to come before the first update, since a started sequence takes no more elements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/logger.h"
#include "engine/core/tweens.h"

namespace {

using namespace Engine;

// GoogleTest builds a new fixture for each test, so the manager, the floats and the log start
// fresh every time.
class SequenceTest : public ::testing::Test {
protected:
    // A linear 0..end tween of `target` on the test's manager.
    TweenHandle Linear(float& target, float end, float duration) {
        // The lambdas keep a reference to the target, so it must outlive the tween. Linear easing
        // makes the value proportional to time, which lets the tests work out expected values by
        // hand.
        return manager
            .To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // Advances both clocks by the same step. The small margin keeps a rounding error in t from
    // adding a frame, and a length that isn't a multiple of the frame is rounded up to a whole
    // one. The default frame of 0.25 is exact in binary, so the summed times carry no error.
    void Run(float seconds, float frame = 0.25f) {
        for (float t = 0.0f; t < seconds - 1e-6f; t += frame) {
            manager.Update(frame, frame);
        }
    }

    TweenManager manager;
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceElements) {
    // The timeline becomes x 0 - 1, y 0 - 0.5 joined to x, z 1 - 2 and w 0.25 - 0.75. Insert takes
    // an absolute time and does not move the point where the next append goes.
    SequenceHandle sequence = manager.NewSequence();
    sequence.Append(Linear(x, 1.0f, 1.0f))
        .Join(Linear(y, 1.0f, 0.5f))
        .Append(Linear(z, 1.0f, 1.0f))
        .Insert(0.25f, Linear(w, 1.0f, 0.5f));
    sequence.OnComplete([this] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);
    EXPECT_EQ(manager.ActiveCount(), 1u);  // the elements belong to the sequence

    Run(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    // The frame ends at 0.25, just where w begins, so w has not moved yet.
    EXPECT_FLOAT_EQ(w, 0.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FLOAT_EQ(w, 0.5f);
    z = 5.0f;  // the appended tween reads its start only when the sequence reaches it
    // The time is now 1.0, the exact start of z: it picks up 5 as its start value but has made no
    // progress.
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(w, 1.0f);
    EXPECT_FLOAT_EQ(z, 5.0f);
    Run(0.5f);
    // Halfway from the captured 5 to the end value 1.
    EXPECT_FLOAT_EQ(z, 3.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(z, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
}

TEST_F(SequenceTest, IntervalsAndWhereJoinsStart) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*build)(SequenceHandle&, TweenHandle a, TweenHandle b);
        // Time in seconds on the sequence's timeline at which b should begin; a multiple of the
        // 0.125 frame in each row, so that it falls on a frame boundary.
        float bStart;
    };
    const Case cases[] = {
        // A join right after an interval starts with the interval.
        {"join after interval",
         [](SequenceHandle& s, TweenHandle a, TweenHandle b) { s.Append(a).AppendInterval(0.5f).Join(b); },
         1.0f},
        {"append after interval",
         [](SequenceHandle& s, TweenHandle a, TweenHandle b) { s.Append(a).AppendInterval(0.5f).Append(b); },
         1.5f},
        {"prepended interval",
         [](SequenceHandle& s, TweenHandle a, TweenHandle b) { s.Append(a).Join(b).PrependInterval(0.25f); },
         0.25f},
        // A tween's own delay shifts it inside the timeline.
        {"own delay",
         [](SequenceHandle& s, TweenHandle a, TweenHandle b) { s.Append(a).Append(b.SetDelay(0.5f)); }, 1.5f},
        {"inserted later",
         [](SequenceHandle& s, TweenHandle a, TweenHandle b) { s.Insert(0.75f, b).Insert(0.0f, a); }, 0.75f},
    };
    for (const Case& c : cases) {
        // A manager per case keeps the tweens of one row out of the next.
        TweenManager local;
        float a = 0.0f;
        float b = 0.0f;
        SequenceHandle sequence = local.NewSequence();
        c.build(
            sequence, local.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f),
            local.To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetEase(Ease::Linear));
        float time = 0.0f;
        // A negative value means that b has not moved yet.
        float firstMove = -1.0f;
        // The time limit ends the loop even if a sequence fails to finish.
        while (time < 5.0f && sequence.IsActive()) {
            local.Update(0.125f, 0.125f);
            time += 0.125f;
            if (firstMove < 0.0f && b > 0.0f) {
                firstMove = time;
            }
        }
        // At its start time b is still 0, so the first positive value shows up one frame later.
        // For the join after an interval, b starts at 1.0 and is first seen moving at 1.125, which
        // gives 1.125 - 0.125 = 1.0.
        EXPECT_FLOAT_EQ(firstMove - 0.125f, c.bStart) << c.name;
        EXPECT_FLOAT_EQ(b, 1.0f) << c.name;
    }
}

TEST_F(SequenceTest, CallbacksFireOnceAtTheirTimes) {
    SequenceHandle sequence = manager.NewSequence();
    // A callback takes up no time, so the tween appended after this one still starts at 0.
    sequence.InsertCallback(0.0f, [this] { log.push_back("at 0"); })
        .Append(Linear(x, 1.0f, 1.0f))
        .InsertCallback(0.5f, [this] { log.push_back("at 0.5 x=" + std::to_string(x).substr(0, 4)); })
        .AppendCallback([this] { log.push_back("at end"); });
    sequence.OnComplete([this] { log.push_back("complete"); });
    Run(0.25f);
    // The callback at 0 fires in the first frame, although that frame ends at 0.25.
    EXPECT_EQ(log, std::vector<std::string>{"at 0"});
    // Runs well past the end at 1.0, so a callback that fired twice would show up in the log. The
    // text "x=0.50" also proves that x was moved to 0.5 before the callback in the middle ran.
    Run(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0", "at 0.5 x=0.50", "at end", "complete"}));

    // A sequence of callbacks only completes on its first frame.
    int calls = 0;
    SequenceHandle instant = manager.NewSequence();
    instant.AppendCallback([&] { ++calls; });
    Run(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(instant.IsActive());
}

// Builds a timeline the way authored UI animations are played: entry delays become intervals, joined entries
// start with the element added last, the asset's and the caller's delays add up.
struct Entry {
    // Borrowed: the tween's getter and setter keep this pointer, so the float must outlive the
    // animation.
    float* value;
    float end;
    float duration;
    // Seconds of interval put before the entry; 0 adds none.
    float delay;
    bool join;
};

SequenceHandle PlayAnimation(TweenManager& manager, const std::vector<Entry>& entries, float assetDelay,
                             float callerDelay, bool loop) {
    SequenceHandle sequence = manager.NewSequence();
    for (const Entry& entry : entries) {
        if (entry.delay > 0.0f) {
            // This moves the append point. An entry that also joins starts together with the
            // interval and not after it, as the "join after interval" case above shows.
            sequence.AppendInterval(entry.delay);
        }
        // The lambdas take a copy of the pointer, not a reference to the entry: the tween lives on
        // after this function returns, while the caller's vector may be a temporary.
        float* value = entry.value;
        TweenHandle tween = manager
                                .To<float>([value] { return *value; }, [value](float v) { *value = v; },
                                           entry.end, entry.duration)
                                .SetEase(Ease::Linear);
        if (entry.join) {
            // Joining while the sequence is still empty places the element at 0, which the first
            // entries in the test below rely on.
            sequence.Join(tween);
        } else {
            sequence.Append(tween);
        }
    }
    if (assetDelay > 0.0f || callerDelay > 0.0f) {
        // This delay comes before the whole timeline and is not part of Duration, unlike the
        // intervals added above.
        sequence.SetDelay(assetDelay + callerDelay);
    }
    if (loop) {
        sequence.SetLoops(-1, LoopType::Yoyo);
    }
    // Puts the sequence on the real clock, so it plays even when the scaled step is 0.
    sequence.SetUpdate(true);
    return sequence;
}

TEST_F(SequenceTest, AuthoredAnimationTimeline) {
    const std::vector<Entry> entries = {
        {&x, 1.0f, 0.5f, 0.0f, true},     // fade    0.00 - 0.50
        {&y, 2.0f, 0.5f, 0.0f, true},     // scale   0.00 - 0.50, with the fade
        {&z, 10.0f, 1.0f, 0.25f, false},  // move    0.75 - 1.75, after a 0.25 interval
        {&w, 1.0f, 0.5f, 0.0f, true},     // colour  0.75 - 1.25, with the move
    };
    SequenceHandle sequence = PlayAnimation(manager, entries, 0.2f, 0.3f, false);
    // Ends with z at 0.75 + 1.0; the start delay of 0.5 is not counted.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.75f);
    std::vector<std::vector<float>> seen;
    // Real time only: the game's time scale is 0 throughout.
    for (int frame = 1; frame <= 10; ++frame) {
        manager.Update(0.0f, 0.25f);
        seen.push_back({x, y, z, w});
    }
    // Each row is the real time minus the 0.5 delay. At 1.50 the timeline stands at 1.0, so z is
    // (1.0 - 0.75) / 1.0 * 10 = 2.5 and w is (1.0 - 0.75) / 0.5 = 0.5.
    const std::vector<std::vector<float>> expected = {
        {0.0f, 0.0f, 0.0f, 0.0f},   // 0.25: waiting out 0.2 + 0.3
        {0.0f, 0.0f, 0.0f, 0.0f},   // 0.50: starts
        {0.5f, 1.0f, 0.0f, 0.0f},   // 0.75
        {1.0f, 2.0f, 0.0f, 0.0f},   // 1.00
        {1.0f, 2.0f, 0.0f, 0.0f},   // 1.25: the interval
        {1.0f, 2.0f, 2.5f, 0.5f},   // 1.50
        {1.0f, 2.0f, 5.0f, 1.0f},   // 1.75
        {1.0f, 2.0f, 7.5f, 1.0f},   // 2.00
        {1.0f, 2.0f, 10.0f, 1.0f},  // 2.25: done
        {1.0f, 2.0f, 10.0f, 1.0f},
    };
    // Compares the floats exactly. That works because the frame times are binary fractions and
    // 0.2f + 0.3f rounds to 0.5f.
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(sequence.IsActive());

    // Without delays nothing waits; as an endless back-and-forth idle it runs until stopped.
    x = y = z = w = 0.0f;
    SequenceHandle idle = PlayAnimation(manager, {{&x, 1.0f, 1.0f, 0.0f, true}}, 0.0f, 0.0f, true);
    manager.Update(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // 0.5 + 43 * 0.25 = 11.25 s, a quarter into pass 11 counted from 0. Odd passes run backwards,
    // so x is 1 - 0.25 = 0.75.
    for (int frame = 0; frame < 43; ++frame) {
        manager.Update(0.0f, 0.25f);
    }
    EXPECT_TRUE(idle.IsPlaying());
    EXPECT_FLOAT_EQ(x, 0.75f);  // 11.25 s: on the way back
    manager.Update(0.0f, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    idle.Kill();
    EXPECT_FALSE(idle.IsActive());
}

TEST_F(SequenceTest, LoopsOfASequence) {
    struct Case {
        LoopType type;
        // Value at 1.25 s, a quarter into the second pass.
        float at125;
        float atEnd;
    };
    // In the second pass Restart begins again from 0, Yoyo comes back from 1, and Incremental goes
    // on from where the first pass ended: 1 + 0.25 = 1.25, then 2.
    const Case cases[] = {
        {LoopType::Restart, 0.25f, 1.0f},
        {LoopType::Yoyo, 0.75f, 0.0f},
        {LoopType::Incremental, 1.25f, 2.0f},
    };
    for (const Case& c : cases) {
        TweenManager local;
        float v = 0.0f;
        int halfway = 0;
        SequenceHandle sequence = local.NewSequence();
        sequence
            .Append(
                local.To<float>([&] { return v; }, [&](float n) { v = n; }, 1.0f, 1.0f).SetEase(Ease::Linear))
            .InsertCallback(0.5f, [&] { ++halfway; });
        sequence.SetLoops(2, c.type);
        for (int frame = 0; frame < 5; ++frame) {
            local.Update(0.25f, 0.25f);
        }
        EXPECT_FLOAT_EQ(v, c.at125) << static_cast<int>(c.type);
        // Five more frames reach 2.5 s, past the end of the second pass at 2.0.
        for (int frame = 0; frame < 5; ++frame) {
            local.Update(0.25f, 0.25f);
        }
        EXPECT_FLOAT_EQ(v, c.atEnd) << static_cast<int>(c.type);
        // The callback fires once in each pass, also when Yoyo crosses 0.5 on its way back.
        EXPECT_EQ(halfway, 2) << static_cast<int>(c.type);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, NestedSequencesAndLongFrames) {
    SequenceHandle inner = manager.NewSequence();
    inner.Append(Linear(x, 1.0f, 0.5f)).Append(Linear(y, 1.0f, 0.5f));
    inner.OnComplete([this] { log.push_back("inner"); });
    SequenceHandle outer = manager.NewSequence();
    // The inner sequence takes 0.5 - 1.5 and z, joined to it, 0.5 - 2.5, hence the duration of
    // 2.5. After 1.0 s x has finished, y is just about to start, and z is at 0.5 / 2.0 = 0.25.
    outer.AppendInterval(0.5f).Append(inner).Join(Linear(z, 1.0f, 2.0f));
    outer.OnComplete([this] { log.push_back("outer"); });
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_FLOAT_EQ(z, 0.25f);
    // One long frame still brings every element to its end and fires each completion once.
    manager.Update(5.0f, 5.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FLOAT_EQ(z, 1.0f);
    // The inner sequence ends earlier on the timeline, so its completion comes first even when one
    // frame covers both ends.
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(SequenceTest, RefusesWhatItCannotTake) {
    std::vector<std::string> warnings;
    // The sink refers to the local vector, so it has to be taken out again before the test
    // returns.
    Logger::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) {
            warnings.emplace_back(text);
        }
    });
    TweenManager other;
    SequenceHandle sequence = manager.NewSequence();
    TweenHandle a = Linear(x, 1.0f, 1.0f);
    sequence.Append(a).Append(a);  // twice
    sequence.Append(sequence);     // itself
    sequence.Append(other.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f));
    sequence.Append(TweenHandle());
    TweenHandle running = Linear(y, 1.0f, 1.0f);
    // One frame starts both the sequence and the free tween, which the last two refusals need.
    Run(0.25f);
    // Two reasons apply here, yet a refused call logs a single warning.
    sequence.Append(running);                // already started, and so is the sequence
    sequence.Append(Linear(z, 1.0f, 1.0f));  // the sequence has started
    // Comes before the ASSERT below, which leaves the test on failure and would otherwise leave a
    // sink pointing at a destroyed vector.
    Logger::SetSink(nullptr);

    // Stops here on a wrong count, as the checks below index the vector up to 5.
    ASSERT_EQ(warnings.size(), 6u);
    EXPECT_NE(warnings[0].find("already in a sequence"), std::string::npos);
    EXPECT_NE(warnings[1].find("cannot contain itself"), std::string::npos);
    EXPECT_NE(warnings[2].find("another manager"), std::string::npos);
    EXPECT_NE(warnings[3].find("gone"), std::string::npos);
    EXPECT_NE(warnings[4].find("already started"), std::string::npos);
    EXPECT_NE(warnings[5].find("already started"), std::string::npos);
    // Of all the calls above, only the first append of a went through.
    EXPECT_EQ(sequence.GetSequence()->ElementCount(), 1u);
    EXPECT_FLOAT_EQ(x, 0.25f);  // driven once per frame by the sequence, not also by the manager
}

TEST_F(SequenceTest, ADeadElementIsSkippedAndTheRestPlays) {
    bool alive = true;
    SequenceHandle sequence = manager.NewSequence();
    TweenHandle doomed = Linear(x, 1.0f, 1.0f).SetAlive([&] { return alive; });
    sequence.Append(doomed).Join(Linear(y, 1.0f, 1.0f)).Append(Linear(z, 1.0f, 0.5f));
    sequence.OnComplete([this] { log.push_back("complete"); });
    Run(0.25f);
    alive = false;
    // The dead x keeps its last value, and the sequence neither stops nor ends early: y finishes
    // at 1.0 and z still plays after it.
    Run(2.0f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FALSE(doomed.IsActive());
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FLOAT_EQ(z, 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
}

TEST_F(SequenceTest, KillAndRestartReachTheElements) {
    TweenHandle a = Linear(x, 1.0f, 1.0f);
    TweenHandle b = Linear(y, 1.0f, 1.0f);
    SequenceHandle sequence = manager.NewSequence();
    sequence.Append(a).Append(b).SetAutoKill(false);
    Run(1.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    // Rewinds both elements at once, without waiting for an update, including x, which had already
    // finished.
    sequence.Restart();
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    // The elements end with their sequence and stay where they are; x is not taken to its end
    // value.
    sequence.Kill();
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    Run(1.0f);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

}  // namespace
