#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine::UI {

class Text;

// A one-line text entry. Pressing it gives it the keyboard (engine/input's text entry); typed text goes in
// at the caret, the editing keys move and delete, Enter ends the edit and Escape ends it with the text as
// it was before. onValueChanged fires with every change, onEndEdit when the field loses the keyboard.
// characterLimit counts characters (code points), not bytes. The text component shows the text verbatim
// (never as rich text, so typed tags stay text), masked for passwords; the placeholder shows while empty.
class InputField : public Selectable {
public:
    enum class ContentType {
        Standard,      // any printable text
        EmailAddress,  // letters, digits, one '@', no two dots in a row, and the address specials
        Password,      // any printable text, shown as asteriskChar
    };

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    ContentType contentType = ContentType::Standard;
    // 0 = unlimited.
    int characterLimit = 0;
    char32_t asteriskChar = U'*';

    const std::string& GetText() const { return text; }
    // Applies the limit and the content type's rules; notifies when the text changes.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    // What the text component shows (masked for passwords).
    std::string DisplayText() const;
    int CaretPosition() const { return caret; }

    bool IsFocused() const { return focused; }
    void ActivateInputField();
    // Ends the edit (onEndEdit fires) and gives the keyboard back.
    void DeactivateInputField();

    Text* TextComponent() const;
    Text* Placeholder() const;

    unsigned HandledEvents() const override { return Selectable::HandledEvents() | kClick; }
    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    // fields: Selectable's, "text", "characterLimit", "contentType" ("Standard"/"EmailAddress"/"Password"),
    // "textComponent", "placeholder" (paths of Text objects)
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    // The characters of `value` this field accepts at `at` of `current`, within the limit.
    std::u32string Filter(std::u32string_view value, std::u32string current, std::size_t at) const;
    bool Accepts(char32_t c, const std::u32string& current, std::size_t at) const;
    void Replace(std::u32string value, bool notify);
    void Refresh();

    std::string text;
    std::u32string chars;
    std::string originalText;
    int caret = 0;
    bool focused = false;
    Ref<Object> textObject;
    Ref<Object> placeholderObject;
    std::string textPath;
    std::string placeholderPath;
};

}  // namespace Engine::UI
