/*
 * Turns SDL events into the input state of one frame: a single pointer shared by mouse and finger,
 * the wheel, typed text and mapped keys. Feed sorts events by type and hands them to helpers that
 * update the members, which game code then reads. BeginFrame has to run before a frame's events,
 * because it clears the edges and lists that Feed fills. `source` ties a press to the kind of
 * device that made it, so a release from the other kind cannot end it. Injected input is built as
 * SDL events and passes through the same Feed.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

// SDL_TEXTINPUT carries at most this many bytes of UTF-8 (plus the terminator).
constexpr std::size_t kTextChunk = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;

// Writes `key` only when it returns true, so a caller must not read it after false.
bool MapKey(SDL_Keycode code, InputKey& key) {
    switch (code) {
        case SDLK_BACKSPACE:
            key = InputKey::Backspace;
            return true;
        case SDLK_DELETE:
            key = InputKey::Delete;
            return true;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            key = InputKey::Enter;
            return true;
        case SDLK_LEFT:
            key = InputKey::Left;
            return true;
        case SDLK_RIGHT:
            key = InputKey::Right;
            return true;
        case SDLK_UP:
            key = InputKey::Up;
            return true;
        case SDLK_DOWN:
            key = InputKey::Down;
            return true;
        case SDLK_HOME:
            key = InputKey::Home;
            return true;
        case SDLK_END:
            key = InputKey::End;
            return true;
        case SDLK_TAB:
            key = InputKey::Tab;
            return true;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a phone's back button
            key = InputKey::Escape;
            return true;
        default:
            return false;
    }
}

// Length of the longest prefix of `text` no longer than `limit` that ends on a character boundary.
std::size_t Utf8Prefix(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return text.size();
    }
    // text[n] is the first byte left out. If it is a continuation byte (10xxxxxx), the cut would
    // split a character, so n steps back. For "aé" (3 bytes) with limit 2, text[2] is the second
    // byte of "é", n becomes 1 and only "a" is taken.
    std::size_t n = limit;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) {
        --n;  // do not cut inside a multi-byte character
    }
    // A zero here would keep the loop in InjectText from ever advancing.
    return n > 0 ? n : limit;  // not UTF-8 at all: pass the bytes on as they are
}

// NaN and infinity have no meaningful result from std::lround, which the Make* functions apply to
// positions.
bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

Input& Input::Main() {
    static Input input;
    return input;
}

// frame

void Input::BeginFrame() {
    // `held`, `source`, `position` and `composition` are left alone, so a drag or an unfinished
    // composition carries over into the next frame.
    pointerDown = false;
    pointerUp = false;
    scroll = glm::vec2(0.0f);
    textEvents.clear();
    keysDown.clear();
}

void Input::PollEvents(const std::function<void(const SDL_Event&)>& forEach) {
    BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Feeding comes first, so `forEach` already sees the state this event produced.
        Feed(event);
        if (forEach) {
            forEach(event);
        }
    }
}

void Input::Reset() {
    // These two describe the window, not the player. With the size back at 0 x 0, FingerToWindow
    // would put every touch at the top left corner.
    const float scale = drawableScale;
    const glm::ivec2 size = windowSize;
    *this = Input();
    drawableScale = scale;
    windowSize = size;
}

void Input::Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events; SDL's mouse copies of them would press twice.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                Press({float(event.button.x), float(event.button.y)}, Source::Mouse, 0);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                source == Source::Mouse) {
                Lift({float(event.button.x), float(event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion also counts with no button held, so the pointer follows a hovering mouse;
            // while a finger holds it, the mouse cannot pull it away.
            if (event.motion.which != SDL_TOUCH_MOUSEID && source != Source::Finger) {
                Move({float(event.motion.x), float(event.motion.y)});
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports its values negated; multiplying by -1 restores the usual
                // direction. The sum below is needed because several wheel events can arrive in
                // one frame.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                scroll += glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip;
            }
            break;
        case SDL_FINGERDOWN:
            // Only the first finger is the pointer; SDL's touch copies of mouse clicks are ignored.
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && source == Source::None) {
                Press(FingerToWindow(event.tfinger.x, event.tfinger.y), Source::Finger,
                      event.tfinger.fingerId);
            }
            break;
        case SDL_FINGERMOTION:
            // A second finger does not take over when the first lifts. It has to come down again,
            // since only a finger-down event sets `finger`.
            if (source == Source::Finger && event.tfinger.fingerId == finger &&
                event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                Move(FingerToWindow(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (source == Source::Finger && event.tfinger.fingerId == finger &&
                event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                Lift(FingerToWindow(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_TEXTINPUT:
            if (textInputActive) {
                AddText(std::string_view(event.text.text, strnlen(event.text.text, sizeof(event.text.text))));
            }
            break;
        case SDL_TEXTEDITING:
            if (textInputActive) {
                composition.assign(event.edit.text, strnlen(event.edit.text, sizeof(event.edit.text)));
            }
            break;
        case SDL_KEYDOWN:
            // Not tied to textInputActive, so GetKeyDown also works for screens without an input
            // field.
            OnKey(event.key);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_RESIZED) {
                SetWindowSize(event.window.data1, event.window.data2);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && held) {
                // The release may never reach us now; a pointer stuck down would keep a cube held.
                Lift(position);
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // A phone app sent to the background gets no lift either.
            Lift(position);
            break;
        default:
            break;
    }
}

// pointer

void Input::Press(glm::vec2 at, Source from, SDL_FingerID id) {
    if (held) {
        return;  // already held by the other source
    }
    position = at;
    held = true;
    // Press and Lift set separate edges, so a quick tap within one frame ends with pointerDown and
    // pointerUp both true and `held` false.
    pointerDown = true;
    source = from;
    finger = id;
}

void Input::Move(glm::vec2 at) {
    position = at;
}

void Input::Lift(glm::vec2 at) {
    // Losing focus and then going to the background calls Lift twice; this check keeps the second
    // call from raising another pointerUp.
    if (!held) {
        return;
    }
    position = at;
    held = false;
    pointerUp = true;
    source = Source::None;
    finger = 0;
}

glm::vec2 Input::FingerToWindow(float x, float y) const {
    // In an 800 x 600 window, (0.5, 0.25) becomes (400, 150). Clamping keeps a touch reported
    // slightly outside 0..1 on the window's edge.
    return {std::clamp(x, 0.0f, 1.0f) * float(windowSize.x), std::clamp(y, 0.0f, 1.0f) * float(windowSize.y)};
}

void Input::SetDrawableScale(float scale) {
    // Zero, negative, NaN and infinite scales are dropped and the last good one stays.
    if (scale > 0.0f && std::isfinite(scale)) {
        drawableScale = scale;
    }
}

void Input::SetWindowSize(int width, int height) {
    if (width > 0 && height > 0) {
        windowSize = {width, height};
    }
}

// keyboard

void Input::StartTextInput() {
    textInputActive = true;
    composition.clear();
    // The flag above is set even without SDL's video subsystem, so injected text is still
    // collected when there is no window.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_StartTextInput();  // shows the on-screen keyboard on a phone
    }
}

void Input::StopTextInput() {
    textInputActive = false;
    composition.clear();
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_StopTextInput();
    }
}

void Input::OnKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool command = (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    // Ctrl+V or Cmd+V is taken as a paste and goes no further: it adds text but no key event.
    if (textInputActive && command && code == SDLK_v) {
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasClipboardText()) {
            // SDL hands over an allocated copy that has to be released with SDL_free. AddText
            // copies the characters first, so freeing right after it is fine.
            char* clip = SDL_GetClipboardText();
            if (clip != nullptr) {
                AddText(clip);
                SDL_free(clip);
            }
        }
        return;
    }
    InputKey mapped;
    // Letters and other unmapped keys stop here; what they type arrives separately as
    // SDL_TEXTINPUT.
    if (!MapKey(code, mapped)) {
        return;
    }
    // Recorded twice: keysDown answers GetKeyDown, while textEvents keeps the key's place among
    // the typed text. Typing "ab", Backspace, "c" in one frame gives Text, Key, Text.
    keysDown.push_back(mapped);
    TextInputEvent e;
    e.kind = TextInputEvent::Kind::Key;
    e.key = mapped;
    textEvents.push_back(std::move(e));
}

void Input::AddText(std::string_view text) {
    if (text.empty()) {
        return;
    }
    // Consecutive text of one frame is kept as one piece.
    if (!textEvents.empty() && textEvents.back().kind == TextInputEvent::Kind::Text) {
        textEvents.back().text.append(text);
    } else {
        TextInputEvent e;
        e.kind = TextInputEvent::Kind::Text;
        e.text = std::string(text);
        textEvents.push_back(std::move(e));
    }
    // Committed text takes the place of what was being composed, so the preview must go or it
    // would show beside it.
    composition.clear();
}

// Key events are skipped, not applied: "ab", Backspace, "c" gives "abc". An editing field needs
// TextEvents() instead.
std::string Input::TextThisFrame() const {
    std::string all;
    for (const auto& e : textEvents) {
        if (e.kind == TextInputEvent::Kind::Text) {
            all += e.text;
        }
    }
    return all;
}

bool Input::GetKeyDown(InputKey key) const {
    return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end();
}

// synthetic input

SDL_Event Input::MakeMouseButton(bool down, glm::vec2 at) {
    SDL_Event e;
    // SDL_Event is a union, so clearing all of it gives the fields not set below a defined value.
    std::memset(&e, 0, sizeof(e));
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.timestamp = SDL_GetTicks();
    // Must differ from SDL_TOUCH_MOUSEID, or Feed would drop the event as a copy of a touch.
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(at.x));
    e.button.y = static_cast<Sint32>(std::lround(at.y));
    return e;
}

SDL_Event Input::MakeMouseMotion(glm::vec2 at) {
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = SDL_MOUSEMOTION;
    e.motion.timestamp = SDL_GetTicks();
    e.motion.which = 0;
    e.motion.x = static_cast<Sint32>(std::lround(at.x));
    e.motion.y = static_cast<Sint32>(std::lround(at.y));
    return e;
}

SDL_Event Input::MakeText(std::string_view utf8) {
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = SDL_TEXTINPUT;
    e.text.timestamp = SDL_GetTicks();
    // Takes only what fits in one event and leaves out the rest; InjectText does the splitting for
    // longer text. n is at most kTextChunk, which leaves room for the terminator.
    const std::size_t n = Utf8Prefix(utf8, kTextChunk);
    std::memcpy(e.text.text, utf8.data(), n);
    e.text.text[n] = '\0';
    return e;
}

// Builds a key press with no matching release. OnKey looks only at the key code and the modifiers.
SDL_Event Input::MakeKey(SDL_Keycode key, std::uint16_t modifiers) {
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = SDL_KEYDOWN;
    e.key.timestamp = SDL_GetTicks();
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = modifiers;
    return e;
}

void Input::InjectPointerDown(glm::vec2 at) {
    if (Finite(at)) {
        // The motion goes first, as with a real mouse, so the pointer is in place before the
        // button changes.
        Feed(MakeMouseMotion(at));
        Feed(MakeMouseButton(true, at));
    }
}

void Input::InjectPointerMove(glm::vec2 at) {
    if (Finite(at)) {
        Feed(MakeMouseMotion(at));
    }
}

// Lifts only a press that came from the mouse or InjectPointerDown; during a finger's hold both
// events are ignored.
void Input::InjectPointerUp(glm::vec2 at) {
    if (Finite(at)) {
        Feed(MakeMouseMotion(at));
        Feed(MakeMouseButton(false, at));
    }
}

// Needs StartTextInput first, or Feed drops the text. The pieces end up as one Text event, because
// AddText joins neighbouring text.
void Input::InjectText(std::string_view utf8) {
    while (!utf8.empty()) {
        const std::size_t n = Utf8Prefix(utf8, kTextChunk);
        Feed(MakeText(utf8.substr(0, n)));
        utf8.remove_prefix(n);
    }
}

// SDLK_v with KMOD_CTRL takes the paste path and reads the system clipboard.
void Input::InjectKey(SDL_Keycode key, std::uint16_t modifiers) {
    Feed(MakeKey(key, modifiers));
}

}  // namespace Engine
