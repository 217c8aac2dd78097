/*
 * Edits one line of text held twice: as code points, which the caret indexes, and as the UTF-8
 * string handed to listeners. Typed, pasted or assigned text passes through Filter, and changes to
 * the content go through Replace, which re-encodes, redraws and notifies. Activation starts
 * keyboard text entry and remembers the text for Escape; Update then consumes the text events
 * until the edit ends. Deserialize stores the paths of the Text objects and Awake resolves them.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <string_view>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/utf8.h"
#include "engine/ui/event_system.h"
#include "engine/ui/object_path.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"

namespace Engine::UI {

namespace {

// Writes each code point as one to four UTF-8 bytes: the lead byte holds the top bits and each
// following byte six more. For example, U+00E9 becomes C3 A9.
std::string Encode(std::u32string_view chars) {
    std::string out;
    for (char32_t c : chars) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

constexpr std::u32string_view kEmailSpecials = U"!#$%&'*+-/=?^_`{|}~";

}  // namespace

// Judges one character against the text around the insertion point, so the result depends on what
// has been accepted before it.
bool InputField::Accepts(char32_t c, const std::u32string& current, std::size_t at) const {
    if (c < 0x20 || c == 0x7F || c == 0xFFFD) {
        return false;  // control characters, line breaks and undecodable bytes
    }
    if (contentType != ContentType::EmailAddress) {
        return true;
    }
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    if (c == '@') {
        return current.find(U'@') == std::u32string::npos;
    }
    if (c == '.') {
        // A space stands in for a missing neighbour, so a dot is allowed at either end. In "a.b",
        // a dot at index 1 is refused because the character after it is already a dot.
        const char32_t before = at > 0 ? current[at - 1] : U' ';
        const char32_t after = at < current.size() ? current[at] : U' ';
        return before != '.' && after != '.';
    }
    return kEmailSpecials.find(c) != std::u32string_view::npos;
}

// Inserts each accepted character into its own copy of the current text, so later ones are checked
// against earlier ones: "a@b@c" typed into an empty email field yields "a@bc". Refused characters
// use up none of the limit. With a limit of 5 and 3 characters present, at most 2 more get in.
std::u32string InputField::Filter(std::u32string_view value, std::u32string current, std::size_t at) const {
    std::u32string accepted;
    for (char32_t c : value) {
        if (characterLimit > 0 && current.size() >= static_cast<std::size_t>(characterLimit)) {
            break;
        }
        if (Accepts(c, current, at)) {
            current.insert(current.begin() + static_cast<std::ptrdiff_t>(at), c);
            accepted += c;
            ++at;
        }
    }
    return accepted;
}

// Takes text that has already been filtered. Listeners run last, when characters, string, caret
// and display agree.
void InputField::Replace(std::u32string value, bool notify) {
    const std::string previous = text;
    chars = std::move(value);
    text = Encode(chars);
    // Update uses the caret as an unsigned index into chars, so it must stay between 0 and the
    // length.
    caret = std::clamp(caret, 0, static_cast<int>(chars.size()));
    Refresh();
    if (notify && text != previous) {
        onValueChanged.Invoke(text);
    }
}

void InputField::SetText(std::string_view value) {
    caret = 0;
    // The new text replaces the old one entirely, so it is filtered against an empty string.
    Replace(Filter(DecodeUtf8(value), {}, 0), true);
    caret = static_cast<int>(chars.size());
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    caret = 0;
    Replace(Filter(DecodeUtf8(value), {}, 0), false);
    caret = static_cast<int>(chars.size());
}

std::string InputField::DisplayText() const {
    if (contentType == ContentType::Password) {
        // One mask character per code point keeps the caret index valid for the masked text.
        return Encode(std::u32string(chars.size(), asteriskChar));
    }
    return text;
}

Text* InputField::TextComponent() const {
    Object* o = textObject.Get();
    return o != nullptr ? o->GetComponent<Text>() : nullptr;
}

Text* InputField::Placeholder() const {
    Object* o = placeholderObject.Get();
    return o != nullptr ? o->GetComponent<Text>() : nullptr;
}

void InputField::Refresh() {
    if (Text* shown = TextComponent()) {
        shown->richText = false;
        shown->text = DisplayText();
        // -1 stands for no caret while the field is not being edited.
        shown->caretPosition = focused ? caret : -1;
    }
    if (Text* placeholder = Placeholder()) {
        placeholder->SetEnabled(chars.empty());
    }
}

// A click and a selection can both arrive here; the focus check makes the second call do nothing,
// so originalText keeps the value from the start of the edit.
void InputField::ActivateInputField() {
    if (focused || !IsInteractable()) {
        return;
    }
    focused = true;
    originalText = text;
    caret = static_cast<int>(chars.size());
    Input::Main().StartTextInput();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused) {
        return;
    }
    // Cleared first so that Refresh hides the caret and a nested call from an onEndEdit listener
    // returns at once.
    focused = false;
    Input::Main().StopTextInput();
    Refresh();
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused) {
        return;
    }
    // A field that stops being interactable during an edit gives up the keyboard and ignores the
    // pending events.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    for (const TextInputEvent& event : Input::Main().TextEvents()) {
        // An earlier event, or a listener it called, may have ended the edit; the remaining events
        // are then dropped.
        if (!focused) {
            break;
        }
        std::u32string next = chars;
        const auto at = static_cast<std::size_t>(caret);
        if (event.kind == TextInputEvent::Kind::Text) {
            const std::u32string added = Filter(DecodeUtf8(event.text), chars, at);
            next.insert(at, added);
            // Moves by the number of characters accepted, not typed, and before Replace so that
            // the display shows the new position.
            caret += static_cast<int>(added.size());
            Replace(std::move(next), true);
            continue;
        }
        switch (event.key) {
            case InputKey::Backspace:
                if (caret > 0) {
                    // The caret sits between characters: Backspace removes the one before it and
                    // Delete the one after it, which leaves the caret in place.
                    next.erase(at - 1, 1);
                    --caret;
                    Replace(std::move(next), true);
                }
                break;
            case InputKey::Delete:
                if (at < chars.size()) {
                    next.erase(at, 1);
                    Replace(std::move(next), true);
                }
                break;
            case InputKey::Left:
                caret = std::max(0, caret - 1);
                break;
            case InputKey::Right:
                caret = std::min(static_cast<int>(chars.size()), caret + 1);
                break;
            case InputKey::Home:
                caret = 0;
                break;
            case InputKey::End:
                caret = static_cast<int>(chars.size());
                break;
            case InputKey::Escape:
                caret = 0;
                // Listeners hear of the restored text through onValueChanged if it differs, then
                // the Enter case ends the edit.
                Replace(Filter(DecodeUtf8(originalText), {}, 0), true);
                [[fallthrough]];
            case InputKey::Enter:
                if (EventSystem* events = EventSystem::Current();
                    events && events->CurrentSelected() == &Owner()) {
                    events->SetSelected(nullptr);  // deselecting ends the edit
                }
                // Covers a field that has the keyboard without being the selected object; if
                // deselecting already ended the edit, this does nothing.
                DeactivateInputField();
                break;
            default:
                break;
        }
    }
    // Arrow, Home and End keys change only the caret, without going through Replace, so the
    // display is brought up to date here.
    Refresh();
}

void InputField::Deserialize(const nlohmann::json& fields) {
    Selectable::Deserialize(fields);
    std::string initial = text;
    Fields::Read(fields, "InputField", "text", initial);
    Fields::Read(fields, "InputField", "characterLimit", characterLimit);
    if (characterLimit < 0) {
        Logger::Warning("InputField on \"" + Owner().name +
                        "\": characterLimit must be 0 (none) or more; using 0");
        characterLimit = 0;
    }
    Fields::ReadEnum(fields, "InputField", "contentType", contentType,
                     {{"Standard", ContentType::Standard},
                      {"EmailAddress", ContentType::EmailAddress},
                      {"Password", ContentType::Password}});
    Fields::Read(fields, "InputField", "textComponent", textPath);
    Fields::Read(fields, "InputField", "placeholder", placeholderPath);
    // Must come after the limit and content type are read, because Filter applies both to the
    // initial text. Loading does not fire onValueChanged.
    SetTextWithoutNotify(initial);
}

void InputField::Awake() {
    Selectable::Awake();
    // An empty path means the part is not used. A path that leads to no Text is warned about and
    // treated the same, and Refresh skips that part.
    auto resolve = [&](const std::string& path, const char* what) -> Object* {
        if (path.empty()) {
            return nullptr;
        }
        Object* o = FindByPath(Owner(), path);
        if (o == nullptr || o->GetComponent<Text>() == nullptr) {
            Logger::Warning("InputField on \"" + Owner().name + "\": no Text at " + what + " \"" + path +
                            "\"");
            return nullptr;
        }
        return o;
    };
    textObject = resolve(textPath, "textComponent");
    placeholderObject = resolve(placeholderPath, "placeholder");
    Refresh();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling in mid-edit stops text entry and still fires onEndEdit.
    DeactivateInputField();
}

}  // namespace Engine::UI
