/*
 * Drives an Input with hand-built SDL events or its own Inject helpers and compares what the
 * polling getters report. Most cases depend on one order: BeginFrame, then the frame's events,
 * then the reads, because BeginFrame clears the one-frame edges and the collected text while a
 * held pointer stays held. Read bundles three pointer getters into an Edges value, so one
 * comparison covers the whole button state. Finger builds touch events in window fractions. One
 * case goes through SDL's real event queue and PollEvents.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

// The flags are independent: a press and release within one frame reads {true, false, true}, so
// down does not imply held.
struct Edges {
    bool down, held, up;
    friend bool operator==(const Edges&, const Edges&) = default;
};
Edges Read(const Input& in) {
    return {in.GetPointerDown(), in.GetPointer(), in.GetPointerUp()};
}
// gtest finds this by argument-dependent lookup and prints both values when a comparison fails;
// without it the message would show raw bytes.
std::ostream& operator<<(std::ostream& os, const Edges& e) {
    return os << "{down " << e.down << ", held " << e.held << ", up " << e.up << "}";
}

// x and y are fractions of the window, since SDL normalises touch coordinates. The default touch
// id differs from SDL_MOUSE_TOUCHID, which SDL gives to touches it makes up from a mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(InputPointer, DownAndUpLastOneFrameAndHeldLastsBetween) {
    Input in;
    // One row is one frame. The rows share a single Input and run in order, so "drag" reads as
    // held only because "press" came two rows before it.
    struct Frame {
        const char* what;
        // Being a plain function pointer, it accepts only lambdas without captures, so a row acts
        // on nothing but the Input it is given.
        void (*events)(Input&);
        Edges expected;
    };
    const std::vector<Frame> frames{
        {"press",
         [](Input& i) {
             i.InjectPointerDown({10, 20});
         },
         {true, true, false}},
        {"hold", [](Input&) {}, {false, true, false}},
        {"drag",
         [](Input& i) {
             i.InjectPointerMove({30, 40});
         },
         {false, true, false}},
        {"lift",
         [](Input& i) {
             i.InjectPointerUp({35, 45});
         },
         {false, false, true}},
        {"idle", [](Input&) {}, {false, false, false}},
        {"tap inside one frame",
         [](Input& i) {
             // Both edges survive although the pointer is already up when the frame is read. A
             // caller that polls only GetPointer would miss this tap.
             i.InjectPointerDown({5, 5});
             i.InjectPointerUp({5, 5});
         },
         {true, false, true}},
        {"idle again", [](Input&) {}, {false, false, false}},
    };
    for (const auto& f : frames) {
        // Must come before the events; called after them, it would wipe the edges about to be
        // read.
        in.BeginFrame();
        f.events(in);
        EXPECT_EQ(Read(in), f.expected) << f.what;
    }
    // The position outlives the release: the tap at (5, 5) was the last event, and the idle frame
    // after it changed nothing.
    EXPECT_EQ(in.PointerPosition(), glm::vec2(5, 5));
}

TEST(InputPointer, PositionFollowsTheMouseAndScalesToDrawablePixels) {
    Input in;
    in.SetDrawableScale(2.0f);
    in.InjectPointerDown({100, 50});
    in.InjectPointerMove({120, 60});
    // The scale leaves this position alone and applies only to the drawable one: 120 x 2 = 240 and
    // 60 x 2 = 120.
    EXPECT_EQ(in.PointerPosition(), glm::vec2(120, 60));
    EXPECT_EQ(in.PointerDrawablePosition(), glm::vec2(240, 120));
    in.SetDrawableScale(0.0f);  // refused
    EXPECT_EQ(in.DrawableScale(), 2.0f);

    // Only the left button is the pointer.
    Input other;
    SDL_Event right = Input::MakeMouseButton(true, {1, 1});
    right.button.button = SDL_BUTTON_RIGHT;
    other.Feed(right);
    EXPECT_FALSE(other.GetPointer());
}

TEST(InputPointer, FirstFingerIsThePointerPlacedByWindowSize) {
    Input in;
    // Touch fractions are multiplied by this size, so it is set before the first finger lands: 0.5
    // x 1080 = 540 and 0.25 x 1920 = 480.
    in.SetWindowSize(1080, 1920);
    in.Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    EXPECT_EQ(Read(in), (Edges{true, true, false}));
    EXPECT_EQ(in.PointerPosition(), glm::vec2(540, 480));

    // SDL's mouse copy of the same touch must not press again or move the pointer.
    SDL_Event copy = Input::MakeMouseMotion({1, 1});
    // SDL puts this id on mouse events it derives from touches. Taken for a real mouse, the motion
    // would move the pointer to (1, 1), which the position check after the second finger would
    // catch.
    copy.motion.which = SDL_TOUCH_MOUSEID;
    in.Feed(copy);
    // A second finger is not the pointer.
    in.BeginFrame();
    in.Feed(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    in.Feed(Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f));
    // The lift must be matched by finger id, or finger 8 leaving would release the pointer that
    // finger 7 still holds.
    in.Feed(Finger(SDL_FINGERUP, 8, 0.8f, 0.8f));
    EXPECT_EQ(Read(in), (Edges{false, true, false}));
    EXPECT_EQ(in.PointerPosition(), glm::vec2(540, 480));

    in.Feed(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    EXPECT_EQ(in.PointerPosition(), glm::vec2(270, 960));
    in.BeginFrame();
    in.Feed(Finger(SDL_FINGERUP, 7, 1.5f, 0.5f));  // off the edge: clamped to the window
    EXPECT_EQ(Read(in), (Edges{false, false, true}));
    // Unclamped, x would be 1.5 x 1080 = 1620.
    EXPECT_EQ(in.PointerPosition(), glm::vec2(1080, 960));

    // A resized window places the next touch by its new size.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 540;
    resized.window.data2 = 960;
    in.Feed(resized);
    // Finger 9 can become the pointer because finger 7 has lifted. The stale size would put it at
    // (540, 960) instead of (270, 480).
    in.Feed(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
    EXPECT_EQ(in.PointerPosition(), glm::vec2(270, 480));
}

TEST(InputPointer, LosingFocusOrGoingToTheBackgroundReleasesAHeldPointer) {
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    for (const SDL_Event& e : {lost, background}) {
        Input in;
        in.InjectPointerDown({3, 4});
        // Uses up the press edge, so the read after the event shows only what the event caused.
        in.BeginFrame();
        in.Feed(e);
        EXPECT_EQ(Read(in), (Edges{false, false, true})) << e.type;
        in.BeginFrame();
        in.Feed(e);  // nothing held: nothing to lift
        EXPECT_EQ(Read(in), (Edges{false, false, false})) << e.type;
    }
}

TEST(InputPointer, EventsPushedThroughSdlsQueueArriveTheSame) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event move = Input::MakeMouseMotion({64, 32});
    SDL_Event up = Input::MakeMouseButton(false, {66, 30});
    // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative
    // value on error, so comparing with 1 catches both failures.
    ASSERT_EQ(SDL_PushEvent(&move), 1);
    ASSERT_EQ(SDL_PushEvent(&up), 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    Input in;
    in.InjectPointerDown({1, 1});  // last frame's press: its edge is gone once the frame begins
    int seen = 0;
    bool quitSeen = false;
    // PollEvents begins the frame itself before it drains the queue: no BeginFrame is called here,
    // yet the down edge of the press above is gone. The callback also gets the two mouse events
    // that Input uses.
    in.PollEvents([&](const SDL_Event& e) {
        ++seen;
        quitSeen = quitSeen || e.type == SDL_QUIT;
    });
    SDL_Quit();
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(quitSeen) << "events the loop handles itself are passed on";
    EXPECT_EQ(Read(in), (Edges{false, false, true})) << "held from before, lifted now";
    EXPECT_EQ(in.PointerPosition(), glm::vec2(66, 30));
}

TEST(InputText, CollectsTextAndEditingKeysInOrderOnlyWhileActive) {
    using Kind = TextInputEvent::Kind;
    Input in;
    in.InjectText("ignored");
    EXPECT_TRUE(in.TextEvents().empty());

    in.StartTextInput();
    in.InjectText("ab");
    in.InjectKey(SDLK_BACKSPACE);
    // Texts that arrive back to back merge into one event, while the Backspace keeps "ab" apart.
    // Five accepted inputs therefore give four events, and replaying them in order deletes the b
    // rather than a later letter.
    in.InjectText("ç");
    in.InjectText("ş");
    in.InjectKey(SDLK_KP_ENTER);
    in.InjectKey(SDLK_F5);  // not an editing key
    const auto& events = in.TextEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, Kind::Text);
    EXPECT_EQ(events[0].text, "ab");
    EXPECT_EQ(events[1].kind, Kind::Key);
    EXPECT_EQ(events[1].key, InputKey::Backspace);
    EXPECT_EQ(events[2].text, "çş");
    EXPECT_EQ(events[3].key, InputKey::Enter);
    // Only the texts are joined. Backspace is not applied here, so the b is still present.
    EXPECT_EQ(in.TextThisFrame(), "abçş");
    EXPECT_TRUE(in.GetKeyDown(InputKey::Backspace));
    EXPECT_FALSE(in.GetKeyDown(InputKey::Left));

    in.BeginFrame();
    EXPECT_TRUE(in.TextEvents().empty());
    EXPECT_FALSE(in.GetKeyDown(InputKey::Backspace));

    in.StopTextInput();
    in.InjectText("late");
    EXPECT_EQ(in.TextThisFrame(), "");
}

TEST(InputText, LongTextSurvivesSdlsSmallTextEventsWithoutSplittingCharacters) {
    Input in;
    in.StartTextInput();
    // 40 two-byte letters: more than one SDL text event holds, with a character on each boundary.
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "ğ";
    }
    in.InjectText(text);
    EXPECT_EQ(in.TextThisFrame(), text);

    // A single SDL2 text event has 32 bytes including the terminator. With 31 usable, the cut has
    // to step back to 30 bytes, or 15 whole letters.
    SDL_Event one = Input::MakeText(text);
    EXPECT_EQ(std::string(one.text.text).size() % 2, 0u) << "a character was cut in half";
}

TEST(InputText, ComposingTextIsShownUntilCommitted) {
    Input in;
    in.StartTextInput();
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    std::snprintf(editing.edit.text, sizeof(editing.edit.text), "%s", "ko");
    in.Feed(editing);
    EXPECT_EQ(in.Composition(), "ko");
    // Committing clears the composition, and the unfinished "ko" never becomes part of the frame's
    // text.
    in.InjectText("코");
    EXPECT_EQ(in.Composition(), "");
    EXPECT_EQ(in.TextThisFrame(), "코");
}

}  // namespace
}  // namespace Engine
