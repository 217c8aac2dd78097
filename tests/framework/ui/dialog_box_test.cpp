/*
 * Opens dialogs through the UI manager, presses their buttons and checks what is shown, which
 * callbacks run and when the dialog is gone. A request needs a couple of frames before the parts
 * can be read through the singleton's lastDialog. Closing comes in two stages: dialogOpen turns
 * false first, while the instance stays under the manager until it has faded out. Most tests press
 * buttons directly; the last one goes through layout, raycast and pointer events.
 */
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "framework/core/find_extensions.h"
#include "framework/ui/ui_base.h"
#include "framework/ui/ui_dialog_box.h"
#include "framework/ui/ui_fixture.h"

namespace {

using Utilities::UI::UIDialogBox;

class DialogBoxTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        manager = &Manager({});
    }
    // The open dialog's part, or nullptr.
    Engine::Object* Part(const char* name) const {
        Utilities::UI::UIBase* dialog = UIDialogBox::ins()->lastDialog.Get();
        return dialog ? Utilities::FindExtensions::FindChild(&dialog->Owner(), name) : nullptr;
    }
    // The names are tried in a fixed order, so a test can compare the result with a plain list. A
    // button the template lacks is left out just like an inactive one.
    std::vector<std::string> ActiveButtons() const {
        std::vector<std::string> active;
        for (const char* name : {"BtnClose", "BtnYes", "BtnNo", "BtnAction"}) {
            if (Engine::Object* button = Part(name); button && button->ActiveSelf()) {
                active.emplace_back(name);
            }
        }
        return active;
    }
    static std::string TextOf(Engine::Object* object) {
        auto* text = object ? object->GetComponentInChildren<Engine::UI::Text>(true) : nullptr;
        return text ? text->text : "<none>";
    }
    // Taps a button of the open dialog as a player would, and lets its click animation finish.
    void Tap(const char* name, Engine::Object* dialog = nullptr) const {
        // The dialog argument is for tests where a newer dialog may have come up: Part() follows
        // the latest one, so it would no longer find the button of the one that is closing.
        Engine::Object* button = dialog ? Utilities::FindExtensions::FindChild(dialog, name) : Part(name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<Engine::UI::Button>()->Press();
        Seconds(0.3f);
    }
    // Dialog instances under the manager (open or closing).
    int Dialogs(const char* name = "Default") const { return CountNamed(manager->Owner(), name); }

    // Dialogs() counts under this one. A test that makes another manager keeps counting here
    // unless it reassigns the pointer.
    Utilities::UI::UIManager* manager = nullptr;
};

TEST_F(DialogBoxTest, MessageWithATitleHasOnlyTheCloseButton) {
    std::vector<std::string> calls;
    // The callback notes whether the dialog still counted as open at the moment it ran, which the
    // check after the tap relies on.
    ASSERT_TRUE(manager->ShowMessage("Saved.", "Done", [&] {
        calls.push_back(UIDialogBox::ins()->dialogOpen ? "close while open" : "close after");
    }));
    Frames(2, kDt);
    ASSERT_NE(Part("Header"), nullptr);
    EXPECT_EQ(TextOf(Part("Header")), "Done");
    EXPECT_EQ(TextOf(Part("Message")), "Saved.");
    EXPECT_EQ(ActiveButtons(), (std::vector<std::string>{"BtnClose"}));
    EXPECT_TRUE(UIDialogBox::ins()->lastDialog->Owner().ActiveSelf());

    Tap("BtnClose");
    EXPECT_EQ(calls, (std::vector<std::string>{"close while open"})) << "the close callback runs first";
    EXPECT_FALSE(UIDialogBox::ins()->dialogOpen);
    EXPECT_EQ(Dialogs(), 1) << "still fading out";
    // The tap itself lasted 0.3 seconds, too short for the fade; one more second is enough for the
    // instance to be destroyed.
    Seconds(1.0f);
    EXPECT_EQ(Dialogs(), 0);
}

TEST_F(DialogBoxTest, EmptyTitleKeepsTheTemplateHeaderAndActionGetsItsLabel) {
    manager->ShowDialog(
        "Warning", "No connection", [] {}, "Retry");
    Frames(2, kDt);
    ASSERT_NE(Part("Header"), nullptr);
    EXPECT_EQ(TextOf(Part("Header")), "Warning") << "the template's own header";
    EXPECT_EQ(Dialogs("Warning"), 1) << "the shared template's instance takes the row's name";
    Engine::Object* bar = Part("HeaderBar");
    ASSERT_NE(bar, nullptr);
    const glm::vec4 colour = bar->GetComponent<Engine::UI::Image>()->color;  // the Warning row's #F2A93B
    // The bytes F2, A9 and 3B are 242, 169 and 59, and colours are kept from 0 to 1, hence the
    // division by 255.
    EXPECT_NEAR(colour.r, 242.0f / 255.0f, 1e-3f);
    EXPECT_NEAR(colour.g, 169.0f / 255.0f, 1e-3f);
    EXPECT_NEAR(colour.b, 59.0f / 255.0f, 1e-3f);
    EXPECT_EQ(TextOf(Part("BtnAction")), "Retry");
    EXPECT_EQ(ActiveButtons(), (std::vector<std::string>{"BtnClose", "BtnAction"}));
}

TEST_F(DialogBoxTest, WithoutCloseOrActionsOnlyCodeClosesIt) {
    UIDialogBox::ins()->DestroyLast();  // none open: nothing happens
    manager->ShowDialog("Default", "Please wait", "", {}, true);
    Frames(2, kDt);
    EXPECT_TRUE(ActiveButtons().empty());
    // With no active button there is nothing for the player to press. HideDialog clears dialogOpen
    // at once, and the instance follows after its fade.
    manager->HideDialog();
    EXPECT_FALSE(UIDialogBox::ins()->dialogOpen);
    Seconds(1.1f);
    EXPECT_EQ(Dialogs(), 0);
}

TEST_F(DialogBoxTest, YesRunsOnceAndMayOpenTheNextDialogWhileTheFirstFades) {
    int yes = 0;
    int no = 0;
    manager->ShowDialog(
        "Default", "Quit?",
        [&] {
            ++yes;
            // Requests made while a dialog is open are dropped, as the next test shows, so the
            // first one must have stopped counting as open for this one to come up.
            manager->ShowMessage("Bye", "");
        },
        [&] { ++no; });
    Frames(2, kDt);
    EXPECT_EQ(ActiveButtons(), (std::vector<std::string>{"BtnClose", "BtnYes", "BtnNo"}));
    // Taken before the tap, because lastDialog moves on to the new dialog once the yes callback
    // has asked for it.
    Engine::Object* first = &UIDialogBox::ins()->lastDialog->Owner();
    Tap("BtnYes", first);
    // Comes 0.3 seconds after the first tap, while the old dialog is still fading and its button
    // still exists. The callback must not run again.
    Tap("BtnYes", first);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_EQ(Dialogs(), 2) << "the new one is up while the old one closes";
    EXPECT_EQ(TextOf(Part("Message")), "Bye");
    Seconds(1.0f);
    EXPECT_EQ(Dialogs(), 1);
}

TEST_F(DialogBoxTest, RequestsWhileOneIsOpenAreDroppedAndBadNamesFail) {
    manager->ShowMessage("One", "");
    // Asked for in the same frame, before the first dialog has had a step to appear, and already
    // dropped.
    manager->ShowMessage("Two", "");
    Frames(2, kDt);
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_EQ(TextOf(Part("Message")), "One");

    const auto result = manager->ShowDialog("Nope", "x", "y");
    EXPECT_FALSE(result);
    EXPECT_FALSE(Logged(Engine::LogLevel::Error, "'Nope' is not registered").empty());

    auto& empty = Manager({}, {{"dialogBoxes", nlohmann::json::array()}});
    EXPECT_FALSE(empty.ShowMessage("x", "y"));
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "no dialog").empty()) << "an empty registry does nothing";
}

TEST_F(DialogBoxTest, TemplateWithoutAPartFailsWithoutBlockingLaterDialogs) {
    // A template with no children, so none of the parts a dialog needs can be found in it.
    WriteAsset("Panels/Broken.json", {{"name", "Broken"}, {"components", {{{"type", "UIElement"}}}}});
    auto& broken = Manager({}, {{"dialogBoxes", {{{"name", "Default"}, {"reference", "Panels/Broken"}}}}});
    broken.ShowMessage("x", "y");
    Frames(2, kDt);
    EXPECT_FALSE(Logged(Engine::LogLevel::Error, "lacks Header, Message, BtnClose").empty());
    // A failed dialog must not leave this flag set, or later requests would be dropped as if one
    // were open.
    EXPECT_FALSE(UIDialogBox::ins()->dialogOpen);
    manager->ShowMessage("Works", "");
    Frames(2, kDt);
    EXPECT_EQ(TextOf(Part("Message")), "Works");

    UIDialogBox::ins()->Init(nullptr, "Panels/Dialog", "Default");
    // Closes the dialog that still shows "Works"; otherwise the next request could be dropped
    // because one is open, and the missing parent would not be reported.
    UIDialogBox::ins()->DestroyLast();
    UIDialogBox::ins()->Show("Orphan", "", {}, false);
    EXPECT_EQ(Logged(Engine::LogLevel::Error, "Parent is null -> UIPopup.ins.Init(Transform parent);").size(),
              1u);
}

// The player's path: a screen canvas, the event system and pointer events, as the window loop feeds them.
TEST_F(DialogBoxTest, PlayerTapsOnTheShippedTemplateReachItsButtons) {
    const glm::vec2 screen{1080.0f, 1920.0f};
    Engine::Input::Main().Reset();
    // The window has the same size as the UI screen and the canvas uses constant pixels, so a
    // point in the layout is also the pointer position to inject.
    Engine::Input::Main().SetWindowSize(1080, 1920);
    Engine::UI::UISystem::Reset();
    Engine::UI::UISystem::SetScreenSize(screen);
    Engine::Object::Create("EventSystem").AddComponent<Engine::UI::EventSystem>();
    Engine::Object& canvas = Engine::Object::Create("Canvas");
    canvas.AddComponent<Engine::UI::Canvas>().scaleMode = Engine::UI::ScaleMode::ConstantPixelSize;
    auto& ui = Manager({});
    ui.Owner().SetParent(&canvas, false);
    auto& rect = ui.Owner().AddComponent<Engine::UI::RectTransform>();
    // Anchors from 0 to 1 with no extra size stretch the manager over the whole canvas, which
    // gives the dialog the full screen to lay itself out in.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    manager = &ui;

    int yes = 0;
    int no = 0;
    ui.ShowDialog(
        "Default", "Leave the race?", [&] { ++yes; }, [&] { ++no; });
    // The step comes before BeginFrame, so pointer events injected ahead of the call are still
    // there when the step handles them.
    auto frame = [] {
        Engine::Runtime::Step(kDt);
        Engine::Input::Main().BeginFrame();
    };
    for (int i = 0; i < 30; ++i) {
        frame();  // shown, and its show animation done
    }
    // Where the yes button is drawn on screen.
    std::optional<glm::vec2> at;
    Engine::UI::UISystem::UpdateLayout();
    for (const auto& item : Engine::UI::UISystem::Collect()) {
        if (item.graphic->Owner().name == "BtnYes") {
            at = glm::vec2(item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2);
        }
    }
    ASSERT_TRUE(at) << "the yes button is drawn";
    // Asks what a pointer at the button's middle would hit. An element lying over the button would
    // be returned in its place.
    auto* hit = Engine::UI::UISystem::Raycast(*at);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Owner().name, "BtnYes") << at->x << "," << at->y;
    auto tap = [&] {
        // Down and up go into separate frames, as a real tap would, and the further frames give
        // the click time to play out.
        Engine::Input::Main().InjectPointerDown(*at);
        frame();
        Engine::Input::Main().InjectPointerUp(*at);
        frame();
        for (int i = 0; i < 20; ++i) {
            frame();
        }
    };
    tap();
    // The second tap falls on the spot where the first dialog was just answered, and the count
    // must stay at 1.
    tap();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    Engine::Input::Main().Reset();
    Engine::UI::UISystem::Reset();
}

}  // namespace
