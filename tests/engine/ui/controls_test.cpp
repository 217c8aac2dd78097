/*
 * Exercises the toggle, slider, dropdown and input field by simulated pointer, text and key input,
 * and by direct calls. Each test builds its control from rectangles on the fixture's canvas, with
 * child rectangles given relative to their parent. Where a control refers to other objects by
 * path, those children are made first, then Deserialize passes the paths and Awake follows.
 * Listeners append to vectors, so the tests check how often a control notifies and in which order,
 * as well as its final state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace Engine::UI {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::UITest;

class ControlsTest : public UITest {};

TEST_F(ControlsTest, ToggleFlipsOnClickAndNotifiesOnlyOnChange) {
    Image& back = Panel("Sound", {0, 0, 100, 100});
    Image& check = Panel("Checkmark", {10, 10, 80, 80}, &back.Owner());
    auto& toggle = back.Owner().AddComponent<Toggle>();
    toggle.SetCheckGraphic(&check);
    std::vector<bool> changes;
    // Only the two taps reach this listener. The toggle starts on, so each tap turns it off, and
    // the change back to on in between is silent; hence two false entries and no true.
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    EXPECT_TRUE(toggle.IsOn());
    Tap({50, 50});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.Enabled());
    toggle.SetIsOn(false);  // no change
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check.Enabled());
    Tap({50, 50});
    EXPECT_THAT(changes, ElementsAre(false, false));
}

TEST_F(ControlsTest, SliderClampsRoundsAndMovesItsFill) {
    Object& bar = Box("Volume", {100, 0, 400, 40});
    Object& area = Box("Fill Area", {0, 0, 400, 40}, &bar);
    Object& fill = Box("Fill", {0, 0, 0, 40}, &area);
    auto& fillRect = *fill.GetComponent<RectTransform>();
    fillRect.anchorMin = {0, 0};
    fillRect.anchorMax = {0, 1};
    // With no size of its own, the fill takes its width from its anchors alone, so moving
    // anchorMax.x resizes it.
    fillRect.sizeDelta = {0, 0};
    fillRect.SetAnchoredPosition({0, 0});
    bar.AddComponent<Image>();
    auto& slider = bar.AddComponent<Slider>();
    slider.Deserialize({{"minValue", 0}, {"maxValue", 10}, {"fillRect", "Fill Area/Fill"}});
    slider.Awake();
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });

    struct Case {
        bool whole;
        float set;
        float expected;
    };
    // Each expected value differs from the one before it, so each case adds exactly one entry to
    // values. The whole-number cases round to the nearest: 3.4 gives 3 and 3.6 gives 4.
    for (const Case c : {Case{false, 2.5f, 2.5f}, Case{false, -4.0f, 0.0f}, Case{false, 99.0f, 10.0f},
                         Case{true, 3.4f, 3.0f}, Case{true, 3.6f, 4.0f}}) {
        slider.wholeNumbers = c.whole;
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected) << c.set;
    }
    slider.SetValue(4.0f);  // unchanged: no call
    EXPECT_THAT(values, ElementsAre(2.5f, 0.0f, 10.0f, 3.0f, 4.0f));
    // Value 4 in the range 0 to 10 is 0.4 of the way along.
    EXPECT_FLOAT_EQ(fillRect.anchorMax.x, 0.4f);

    // With whole numbers still on, the 7.5 expected below would be rounded.
    slider.wholeNumbers = false;
    // The bar starts at x 100 and is 400 wide: (400 - 100) / 400 = 0.75, which is 7.5 out of 10.
    Down({400, 20});  // three quarters along the fill area
    EXPECT_NEAR(slider.Value(), 7.5f, 1e-3f);
    Move({200, 20});
    // This lies 100 pixels left of the bar, a fraction of -0.25, which clamps to the minimum.
    Move({0, 20});  // past the start
    Up({0, 20});
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    // The slider changes anchors; the screen rectangle is read after a layout pass has applied
    // them.
    UISystem::UpdateLayout();
    EXPECT_NEAR(UISystem::ScreenRect(fill)->width, 0.0f, 1e-3f);
    slider.SetNormalizedValue(0.5f);
    UISystem::UpdateLayout();
    EXPECT_NEAR(UISystem::ScreenRect(fill)->width, 200.0f, 1e-3f);
}

TEST_F(ControlsTest, DropdownOptionsValueAndItsList) {
    Image& box = Panel("Country", {100, 100, 300, 60});
    Object& label = Box("Label", {0, 0, 300, 60}, &box.Owner());
    label.AddComponent<Text>();
    auto& dropdown = box.Owner().AddComponent<Dropdown>();
    dropdown.itemHeight = 50.0f;
    dropdown.Deserialize({{"captionText", "Label"}});
    dropdown.Awake();
    std::vector<int> values;
    dropdown.onValueChanged.AddListener([&](int v) { values.push_back(v); });

    // Value 0 already selects the first option, so the caption fills in without a notification:
    // the first entry in values is the 2 from SetValue.
    dropdown.AddOptions(std::vector<std::string>{"Türkiye", "Deutschland", "France"});
    EXPECT_EQ(dropdown.CaptionText()->text, "Türkiye");
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.Value(), 2) << "clamped to the last option";
    EXPECT_EQ(dropdown.CaptionText()->text, "France");

    Tap({200, 130});
    ASSERT_TRUE(dropdown.IsExpanded());
    ASSERT_EQ(dropdown.ListItems().size(), 3u);
    // The control spans y 100 to 160 and the list starts at its lower edge. Items are 50 high, so
    // the second covers 210 to 260 and 235 is its middle.
    Tap({200, 160 + 50 + 25});  // the second item, below the control
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(dropdown.CaptionText()->text, "Deutschland");
    EXPECT_FALSE(dropdown.IsExpanded());

    Tap({200, 130});
    ASSERT_TRUE(dropdown.IsExpanded());
    Tap({900, 450});  // outside the list: the blocker closes it
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);

    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(dropdown.CaptionText()->text, "");
    EXPECT_THAT(values, ElementsAre(2, 1)) << "clearing does not notify";
}

// Sets up an input field with separate Text children for the typed text and the placeholder. It
// records value changes and finished edits in two lists, since the tests compare them separately.
class InputFieldTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Image& back = Panel("Name", {0, 0, 400, 80});
        Object& shown = Box("Text", {0, 0, 400, 80}, &back.Owner());
        shown.AddComponent<Text>();
        Object& hint = Box("Placeholder", {0, 0, 400, 80}, &back.Owner());
        hint.AddComponent<Text>().text = "Your name";
        field = &back.Owner().AddComponent<InputField>();
        field->Deserialize({{"textComponent", "Text"}, {"placeholder", "Placeholder"}});
        field->Awake();
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    }
    // Runs one frame after injecting, so the field has handled the whole string when this returns.
    // Text goes to whatever has focus, which is why tests tap the field first.
    void Type(std::string_view text) {
        Input::Main().InjectText(text);
        Frame();
    }
    void Key(SDL_Keycode key) {
        Input::Main().InjectKey(key);
        Frame();
    }
    // Gives the text on display, which differs from GetText when the content type masks it.
    std::string Shown() const { return field->TextComponent()->text; }

    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, PressingFocusesThenTypingAndEditingKeysChangeTheText) {
    Type("ignored");  // not focused yet
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(field->Placeholder()->Enabled());
    Tap({200, 40});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::Main().IsTextInputActive());
    EXPECT_EQ(field->TextComponent()->caretPosition, 0);
    Type("Ayşe");
    // The string is five bytes in UTF-8, since ş takes two, yet the caret stands at 4.
    EXPECT_EQ(field->TextComponent()->caretPosition, 4) << "the caret counts letters";
    EXPECT_FALSE(field->Placeholder()->Enabled());
    Key(SDLK_BACKSPACE);
    // Home and End make the next insertions land at the front and back: Ayş becomes the tag plus
    // Ayş, then gains the exclamation mark.
    Key(SDLK_HOME);
    Type("<color=#FF0000>");
    Key(SDLK_END);
    Type("!");
    EXPECT_EQ(field->GetText(), "<color=#FF0000>Ayş!");
    EXPECT_EQ(Shown(), field->GetText());
    EXPECT_FALSE(field->TextComponent()->richText) << "typed tags are shown as typed";
    // A single injected string makes one change carrying all its letters, not one change per
    // letter.
    EXPECT_EQ(changes.front(), "Ayşe");
    Key(SDLK_RETURN);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::Main().IsTextInputActive());
    // A caret position of -1 goes with an unfocused field; 0 is a real position, before the first
    // letter.
    EXPECT_EQ(field->TextComponent()->caretPosition, -1);
    EXPECT_THAT(ends, ElementsAre("<color=#FF0000>Ayş!"));
}

TEST_F(InputFieldTest, EscapeRestoresTheTextAndPressingElsewhereEndsTheEdit) {
    field->SetTextWithoutNotify("Ali");
    Tap({200, 40});
    Type("can");
    // Escape goes back to the text held when focus was gained, and onEndEdit still fires with that
    // restored text. This explains the first entry, Ali, in ends.
    Key(SDLK_ESCAPE);
    EXPECT_EQ(field->GetText(), "Ali");
    EXPECT_FALSE(field->IsFocused());
    Tap({200, 40});
    Type("ye");
    Tap({900, 400});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_THAT(ends, ElementsAre("Ali", "Aliye"));
}

TEST_F(InputFieldTest, LimitCountsCharactersAndContentTypesFilterAndMask) {
    // The first four letters take seven bytes in UTF-8, so a byte limit would cut the text much
    // earlier.
    field->characterLimit = 4;
    Tap({200, 40});
    Type("ğüşiöç");
    EXPECT_EQ(field->GetText(), "ğüşi") << "four letters, not four bytes";
    Key(SDLK_LEFT);
    // A full field refuses a letter in the middle too; it does not push the last one out.
    Type("x");
    EXPECT_EQ(field->GetText(), "ğüşi");

    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* text;
        const char* shown;
    };
    // Password keeps the real text and shows one star per letter, so şifre gives five stars for
    // six bytes. The e-mail type drops the space, the second @ and the second of two dots, and
    // also ä, but keeps the plus sign. Standard drops the tab.
    const Case cases[] = {
        {InputField::ContentType::Password, "s3cr3t", "s3cr3t", "******"},
        {InputField::ContentType::Password, "şifre", "şifre", "*****"},
        {InputField::ContentType::EmailAddress, "a b@c@d..e", "ab@cd.e", "ab@cd.e"},
        {InputField::ContentType::EmailAddress, "ä+x@y.com", "+x@y.com", "+x@y.com"},
        {InputField::ContentType::Standard, "tab\there", "tabhere", "tabhere"},
    };
    // Zero lifts the limit; a limit of 4 would cut most of the cases below.
    field->characterLimit = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->contentType = c.type;
        // Clears the text while the field keeps the focus from the tap above, so no new tap is
        // needed per case.
        field->SetText("");
        Type(c.typed);
        EXPECT_EQ(field->GetText(), c.text);
        EXPECT_EQ(Shown(), c.shown);
    }
}

}  // namespace
}  // namespace Engine::UI
