#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

namespace Engine {

// Keys an input field or a screen reacts to; everything else arrives as text.
enum class InputKey { Backspace, Delete, Enter, Left, Right, Up, Down, Home, End, Tab, Escape };

// One keyboard happening of a frame, in the order typed: text (UTF-8) or an editing key.
struct TextInputEvent {
    enum class Kind { Text, Key };
    Kind kind = Kind::Text;
    std::string text;
    InputKey key = InputKey::Enter;
};

// The player's input for the frame: mouse and first finger as one pointer, keyboard text for input
// fields, editing keys and the wheel.
//
// Each frame the window loop calls BeginFrame(), then Feed() for every SDL event it polled, then runs
// the frame; game code reads the state during the frame. Synthetic input (autoplay, end-to-end tests,
// tutorials driven by script) goes through Inject*, which builds the same SDL events and feeds them,
// so it takes exactly the path a player's input takes.
//
// Positions are in window pixels with the origin at the top left, as SDL reports them; multiply by
// DrawableScale() (or read PointerDrawablePosition) for drawable pixels on HiDPI screens.
// Main thread only.
class Input {
public:
    // The instance the game reads.
    static Input& Main();

    // frame
    // Forgets this frame's edges (down, up), text, keys and wheel; what is held stays held.
    void BeginFrame();
    // Takes one event from the window's loop; events that are not input are ignored.
    void Feed(const SDL_Event& event);
    // The window loop in one call: BeginFrame, then every event waiting in SDL's queue is fed and also
    // handed to `forEach` (window, quit and other events the loop handles itself).
    void PollEvents(const std::function<void(const SDL_Event&)>& forEach = {});
    // Forgets everything, held pointer and text entry included (tests, scene resets).
    void Reset();

    // pointer
    // The pointer went down during this frame.
    bool GetPointerDown() const { return pointerDown; }
    // The pointer went up during this frame.
    bool GetPointerUp() const { return pointerUp; }
    // The pointer is held now.
    bool GetPointer() const { return held; }
    // Where the pointer is (or was last), window pixels.
    glm::vec2 PointerPosition() const { return position; }
    glm::vec2 PointerDrawablePosition() const { return position * drawableScale; }
    // Drawable pixels per window pixel (2 on a typical HiDPI screen); the window sets it.
    void SetDrawableScale(float scale);
    float DrawableScale() const { return drawableScale; }
    // Window size in window pixels, used to place touches (SDL gives them as 0..1). Window resize
    // events update it too.
    void SetWindowSize(int width, int height);
    glm::ivec2 WindowSize() const { return windowSize; }
    // Wheel movement this frame (x right, y away from the player).
    glm::vec2 ScrollDelta() const { return scroll; }

    // keyboard
    // Input fields call these when they gain and lose focus; text is collected only in between.
    void StartTextInput();
    void StopTextInput();
    bool IsTextInputActive() const { return textInputActive; }
    // Text and editing keys of this frame, in order.
    const std::vector<TextInputEvent>& TextEvents() const { return textEvents; }
    // All text typed this frame, concatenated.
    std::string TextThisFrame() const;
    // Text being composed by an input method (not yet committed), empty when none.
    const std::string& Composition() const { return composition; }
    // The key went down (or repeated) during this frame.
    bool GetKeyDown(InputKey key) const;

    // synthetic input: builds the SDL event a player's device would send and feeds it
    void InjectPointerDown(glm::vec2 windowPosition);
    void InjectPointerMove(glm::vec2 windowPosition);
    void InjectPointerUp(glm::vec2 windowPosition);
    void InjectText(std::string_view utf8);
    void InjectKey(SDL_Keycode key, std::uint16_t modifiers = KMOD_NONE);
    void Inject(const SDL_Event& event) { Feed(event); }

    // The events the Inject* calls feed, for pushing into SDL's own queue instead.
    static SDL_Event MakeMouseButton(bool down, glm::vec2 windowPosition);
    static SDL_Event MakeMouseMotion(glm::vec2 windowPosition);
    static SDL_Event MakeText(std::string_view utf8);
    static SDL_Event MakeKey(SDL_Keycode key, std::uint16_t modifiers = KMOD_NONE);

private:
    enum class Source { None, Mouse, Finger };

    void Press(glm::vec2 at, Source source, SDL_FingerID finger);
    void Move(glm::vec2 at);
    void Lift(glm::vec2 at);
    void OnKey(const SDL_KeyboardEvent& key);
    void AddText(std::string_view text);
    glm::vec2 FingerToWindow(float x, float y) const;

    // pointer
    bool pointerDown = false;
    bool pointerUp = false;
    bool held = false;
    Source source = Source::None;
    SDL_FingerID finger = 0;
    glm::vec2 position{0.0f};
    float drawableScale = 1.0f;
    glm::ivec2 windowSize{0, 0};
    glm::vec2 scroll{0.0f};

    // keyboard
    bool textInputActive = false;
    std::vector<TextInputEvent> textEvents;
    std::vector<InputKey> keysDown;
    std::string composition;
};

}  // namespace Engine
