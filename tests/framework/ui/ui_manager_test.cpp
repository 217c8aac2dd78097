/*
 * Drives the UI manager through the life of a panel: request, instance, show, hide and release.
 * Templates are written to disk first, the registry names them, and ShowPanel is followed by a few
 * frames so that its work can finish. Outcomes are read from three places: the manager's
 * loadedPanels, the children of its object, and the popup queue reached through UITasks::ins().
 * Animation and delay tests step the clock with Seconds and record events through listeners. An
 * Engine::Ref that turns false shows that an object has been destroyed.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/ui/panel_template.h"
#include "framework/ui/ui_base.h"
#include "framework/ui/ui_fixture.h"
#include "framework/ui/ui_tasks.h"

namespace {

using Utilities::UI::UIBase;
using Utilities::UI::UITasks;

// Popups leave the panels below them loaded and take a place in the queue, unless addToQueue is
// false.
const nlohmann::json kPopup = {{"isPopup", true}};

class UIManagerTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Empty fields leave the element at its defaults, which make it a full-screen panel that
        // replaces whatever is loaded.
        WritePanel("UIBoosters", nlohmann::json::object());
        WritePanel("UIMenu", nlohmann::json::object());
        WritePanel("PopA", kPopup);
        WritePanel("PopB", kPopup);
        WritePanel("Toast", {{"isPopup", true}, {"addToQueue", false}});
    }
    Utilities::UI::UIManager& Standard() {
        return Manager({"UIBoosters", "UIMenu", "PopA", "PopB", "Toast"});
    }
    // Gives null both when no live child has the name and when that child has no UIBase, so
    // callers assert on one result.
    static UIBase* Panel(const Engine::Object& under, const std::string& name) {
        Engine::Object* object = Named(under, name);
        return object ? object->GetComponent<UIBase>() : nullptr;
    }
};

TEST_F(UIManagerTest, RepeatedRequestOpensOnceUntilAReleaseClearsTheGuard) {
    auto& manager = Standard();
    manager.ShowPanel("UIBoosters");
    // No frame runs between the two requests, so the guard must already hold from the first
    // request and not only once the panel is visible.
    manager.ShowPanel("UIBoosters");
    Frames(3, kDt);
    EXPECT_EQ(CountNamed(manager.Owner(), "UIBoosters"), 1);
    ASSERT_EQ(manager.loadedPanels.size(), 1u);
    EXPECT_TRUE(manager.loadedPanels[0]->ActiveSelf()) << "shown";

    manager.ShowPanel("UIMenu");
    Frames(3, kDt);
    EXPECT_EQ(CountNamed(manager.Owner(), "UIBoosters"), 0) << "replaced by the full-screen menu";
    manager.ShowPanel("UIBoosters");
    Frames(3, kDt);
    EXPECT_EQ(CountNamed(manager.Owner(), "UIBoosters"), 1) << "the release cleared the guard";

    manager.ShowPanel("Missing");
    // A name the registry lacks is guarded too: two requests log one error.
    manager.ShowPanel("Missing");
    Frames(2, kDt);
    EXPECT_EQ(Logged(Engine::LogLevel::Error, "Missing Panel Not Found!").size(), 1u);

    auto names = manager.GetPanelNames();
    ASSERT_TRUE(names);
    // The names come back in alphabetical order, not in the registry's order, which starts with
    // UIBoosters.
    EXPECT_EQ(*names, (std::vector<std::string>{"PopA", "PopB", "Toast", "UIBoosters", "UIMenu"}));
    manager.data = nullptr;
    // Without a registry the result itself is empty, which differs from an empty list of names.
    EXPECT_FALSE(manager.GetPanelNames());
}

TEST_F(UIManagerTest, FullScreenPanelReleasesEverythingAndPopupsKeepIt) {
    auto& manager = Standard();
    int destroyed = 0;
    // The sixth argument, left empty here, is called with the new instance; the seventh is called
    // when the panel is released.
    manager.ShowPanel("UIMenu", 0, nullptr, 0, false, {}, [&] { ++destroyed; });
    Frames(2, kDt);
    manager.ShowPanel("PopA");
    Frames(2, kDt);
    EXPECT_EQ(manager.loadedPanels.size(), 2u) << "a popup keeps the menu";
    manager.ShowPanel("UIBoosters");
    Frames(2, kDt);
    // Menu and popup were both loaded, so the drop from 2 to 1 means that the new panel released
    // the two of them and added itself.
    ASSERT_EQ(manager.loadedPanels.size(), 1u);
    EXPECT_EQ(manager.loadedPanels[0]->name, "UIBoosters");
    EXPECT_EQ(CountNamed(manager.Owner(), "PopA"), 0) << "popups go too";
    EXPECT_EQ(destroyed, 1) << "the onDestroy callback runs with the release";
}

TEST_F(UIManagerTest, QueuedPopupTakesOverWhenTheVisibleOneHides) {
    auto& manager = Standard();
    manager.ShowPanel("PopA");
    Frames(2, kDt);
    manager.ShowPanel("PopB");
    Frames(2, kDt);
    UIBase* a = Panel(manager.Owner(), "PopA");
    UIBase* b = Panel(manager.Owner(), "PopB");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->Owner().ActiveSelf());
    EXPECT_FALSE(b->Owner().ActiveSelf()) << "waits its turn";
    // A reference to the live list, so the later size checks see each change without fetching it
    // again.
    auto& queue = UITasks::ins()->items;
    // The visible popup keeps its entry at the front while it is shown, so one visible and one
    // waiting popup make two.
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].Get(), a);

    manager.ShowPanel("Toast");
    Frames(2, kDt);
    UIBase* toast = Panel(manager.Owner(), "Toast");
    ASSERT_TRUE(toast);
    EXPECT_TRUE(toast->Owner().ActiveSelf()) << "outside the queue, shown at once";
    EXPECT_EQ(queue.size(), 2u);

    // Taken before the hide, because the raw pointer a must not be used once the popup is
    // destroyed, while the Ref then reads as false.
    Engine::Ref<UIBase> first(a);
    a->Hide();
    // PopA has no hide animation, so the handover happens inside Hide itself, with no frame in
    // between. Only the release of A needs the next frame.
    EXPECT_TRUE(b->Owner().ActiveSelf()) << "shown forced as A leaves";
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].Get(), b) << "queued again as the visible popup";
    Frames(1, kDt);
    EXPECT_FALSE(first) << "the hidden popup is released";
}

// The queue tells popups apart by name and not by address: the second object is a different one,
// yet it is dropped. Request then hands out the first and leaves nothing waiting.
TEST_F(UIManagerTest, PopupsWithOneNameQueueOnce) {
    auto& manager = Standard();
    Engine::Object& one = Engine::Object::Create("Same", &manager.Owner());
    Engine::Object& two = Engine::Object::Create("Same", &manager.Owner());
    auto& tasks = *UITasks::ins();
    tasks.Add(&one.AddComponent<Utilities::UI::UIElement>());
    tasks.Add(&two.AddComponent<Utilities::UI::UIElement>());
    EXPECT_EQ(tasks.items.size(), 1u);
    EXPECT_EQ(tasks.Request(), one.GetComponent<UIBase>());
    EXPECT_EQ(tasks.Request(), nullptr);
    EXPECT_FALSE(tasks.IsWaiting());
}

TEST_F(UIManagerTest, IndexLeavesOnlyThatChildActive) {
    nlohmann::json children = nlohmann::json::array();
    for (const char* name : {"Zero", "One", "Two", "Three"}) {
        // The children carry no UIElement, so the index works on plain objects.
        children.push_back({{"name", name}, {"components", {{{"type", "RectTransform"}}}}});
    }
    WritePanel("Tabs", nlohmann::json::object(), children);
    auto& manager = Manager({"Tabs"});
    // The second argument is the index of the child to leave active, counted from 0, so 2 selects
    // "Two".
    manager.ShowPanel("Tabs", 2);
    Frames(2, kDt);
    Engine::Object* tabs = Named(manager.Owner(), "Tabs");
    ASSERT_NE(tabs, nullptr);
    std::vector<bool> active;
    for (const Engine::Object* child : tabs->Children()) {
        active.push_back(child->ActiveSelf());
    }
    EXPECT_EQ(active, (std::vector<bool>{false, false, true, false}));
}

TEST_F(UIManagerTest, LoadingIndicatorDelaysTheShow) {
    WritePanel("Slow", {{"showLoading", true}});
    WriteAsset("Panels/Spinner.json", {{"name", "Spinner"}, {"components", {{{"type", "RectTransform"}}}}});
    struct Case {
        bool disableLoading;
        float expected;  // seconds from the instance to the show
    };
    // With the indicator, the loading time and the delay add up: 0.5 + 0.25 = 0.75 s. Disabling it
    // for the request leaves only the 0.25 s delay, although the panel itself asks for loading.
    for (const Case c : {Case{false, 0.5f + 0.25f}, Case{true, 0.25f}}) {
        auto& manager = Manager({"Slow"}, {{"loadingTime", 0.5}, {"loading", "Panels/Spinner"}});
        Engine::Object* instance = nullptr;
        // The callback gives the instance as soon as it is made and still inactive, so the wait is
        // measured from there and not from the request.
        manager.ShowPanel(
            "Slow", 0, nullptr, 0.25f, false, [&](Engine::Object* made) { instance = made; }, {},
            c.disableLoading);
        float waited = 0.0f;
        // Making the instance may take some frames; five is the limit, and the assertion after the
        // loop reports a panel that never came.
        for (int i = 0; i < 5 && instance == nullptr; ++i) {
            Frames(1, kDt);
        }
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(CountNamed(manager.Owner(), "Spinner"), c.disableLoading ? 0 : 1);
        // The 3 s limit ends the loop if the panel never shows, and the time check below then
        // fails instead of the test hanging.
        while (!instance->ActiveSelf() && waited < 3.0f) {
            Frames(1, kDt);
            waited += kDt;
        }
        // The tolerance is 2.5 frames, or 0.05 s, since neither 0.75 s nor 0.25 s is a whole
        // number of 0.02 s frames.
        EXPECT_NEAR(waited, c.expected, 2.5f * kDt) << "disableLoading " << c.disableLoading;
        Frames(1, kDt);
        EXPECT_EQ(CountNamed(manager.Owner(), "Spinner"), 0) << "the indicator is gone by then";
        // Removes this case's manager and panels, so the next case counts only its own; the extra
        // frame lets the destruction take effect.
        Engine::Destroy(&manager.Owner());
        Frames(1, kDt);
    }
}

TEST_F(UIManagerTest, ClickWithListedObjectsFiresOncePerObject) {
    WritePanel("Clicky",
               {{"onClickAnimation", true},
                {"clickAnimationSequence",
                 {{{"animation", "TestClick"}, {"disableSelf", true}, {"transforms", {"Left", "Right"}}}}}},
               {{{"name", "Left"}, {"components", {{{"type", "RectTransform"}}}}},
                {{"name", "Right"}, {"components", {{{"type", "RectTransform"}}}}}});
    auto& manager = Manager({"Clicky"});
    manager.ShowPanel("Clicky");
    Frames(2, kDt);
    UIBase* element = Panel(manager.Owner(), "Clicky");
    ASSERT_NE(element, nullptr);
    int fired = 0;
    // The animation runs on Left and Right, and the click event fires for each, so one press gives
    // 2. With disableSelf set, the element itself adds no third.
    element->clickEvent.AddListener([&] { ++fired; });
    auto* button = element->Owner().GetComponent<Engine::UI::Button>();
    ASSERT_NE(button, nullptr) << "a clickable element gets a button";
    button->Press();
    // Had this press counted, the total would be 4.
    button->Press();  // during the animation: ignored
    EXPECT_FALSE(element->interactable);
    // 15 frames, well past the 0.1 s click animation, after which the element accepts input again.
    Seconds(0.3f);
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(element->interactable);
}

TEST_F(UIManagerTest, FailingClickListenerIsLoggedAndTheElementStaysClickable) {
    WritePanel("Clicky",
               {{"onClickAnimation", true},
                {"clickAnimationSequence", {{{"animation", "TestClick"}, {"disableSelf", false}}}}});
    auto& manager = Manager({"Clicky"});
    manager.ShowPanel("Clicky");
    Frames(2, kDt);
    UIBase* element = Panel(manager.Owner(), "Clicky");
    ASSERT_NE(element, nullptr);
    element->clickEvent.AddListener([] { throw std::runtime_error("boom"); });
    // Called directly, without a button press. The listener throws only when the event fires after
    // the animation, so the exception arises during the frames below and must not escape from
    // them.
    element->OnClick();
    Seconds(0.3f);
    // The failure is logged as two entries: one with the element's name and the exception text,
    // the other with the object's path.
    EXPECT_EQ(Logged(Engine::LogLevel::Error, "Source: Clicky - boom").size(), 1u);
    EXPECT_EQ(Logged(Engine::LogLevel::Error, "UI/Clicky").size(), 1u)
        << "where it happened, as a second line";
    // The element is locked during the animation; an exception from a listener must not leave it
    // locked.
    EXPECT_TRUE(element->interactable);
}

TEST_F(UIManagerTest, ShowAndHideAnimationsFireTheirEventsAfterTheirDelays) {
    WritePanel("Animated",
               {{"isPopup", true},
                {"onEnableAnimation", true},
                {"enableAnimationSequence", {{{"animation", "TestShow"}, {"disableSelf", false}}}},
                {"eventDelay", 0.1},
                {"onDisableAnimation", true},
                {"disableAnimationSequence", {{{"animation", "TestShow"}, {"disableSelf", false}}}},
                {"eventDelayDisable", 0.1}});
    auto& manager = Manager({"Animated"});
    std::vector<std::string> events;
    // Listeners are added as soon as the instance exists, before it is shown; added after the
    // first frames, they would miss "begin".
    manager.ShowPanel("Animated", 0, nullptr, 0, false, [&](Engine::Object* panel) {
        auto* element = panel->GetComponent<UIBase>();
        element->animationOnBegin.AddListener([&] { events.push_back("begin"); });
        element->animationOnComplete.AddListener([&] { events.push_back("shown"); });
        element->animationHideOnComplete.AddListener([&] { events.push_back("hidden"); });
    });
    Frames(2, kDt);
    UIBase* element = Panel(manager.Owner(), "Animated");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
    // With the two frames above this reaches at most 0.26 s. The animation ends at 0.2 s and the
    // event is due at 0.3 s, so only "begin" has fired.
    Seconds(0.22f);
    EXPECT_EQ(events.size(), 1u) << "0.1 s after the 0.2 s show";
    // Now about 0.4 s in, past the 0.3 s at which the event is due.
    Seconds(0.14f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "shown"}));

    Engine::Ref<UIBase> ref(element);
    element->Hide();
    EXPECT_TRUE(element->Owner().ActiveSelf()) << "the hide animation plays first";
    // Past the 0.2 s hide animation, so the panel is inactive, but short of 0.3 s, when the hide
    // event is due. The next 0.14 s goes past that too.
    Seconds(0.24f);
    EXPECT_FALSE(element->Owner().ActiveSelf());
    Seconds(0.14f);
    EXPECT_EQ(events.back(), "hidden");
    // The release comes after the delayed event, so the listener is still called although the
    // panel was already inactive.
    EXPECT_FALSE(ref) << "a hidden popup is released";
}

TEST_F(UIManagerTest, OnEnableNavigationOpensAChildPanelAndDeactivationReleasesIt) {
    // On becoming active, the host asks for PopA itself; parentIsThis puts the new panel under the
    // host instead of under the manager's object.
    WritePanel("Host", {{"navigationType", "OnEnable"}, {"panelName", "PopA"}, {"parentIsThis", true}});
    auto& manager = Manager({"Host", "PopA"});
    manager.ShowPanel("Host");
    Frames(3, kDt);
    Engine::Object* host = Named(manager.Owner(), "Host");
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->ChildCount(), 1);
    Engine::Ref<Engine::Object> child(host->GetChild(0));
    EXPECT_EQ(child->name, "PopA");
    EXPECT_TRUE(child->ActiveSelf());
    // Opened as a child or not, a popup takes its place in the queue.
    EXPECT_EQ(UITasks::ins()->items.size(), 1u);

    // Deactivating the host takes its popup out of the queue within this call, so a later popup
    // does not wait behind one nobody can see. The object itself goes in the next frame.
    host->SetActive(false);
    EXPECT_FALSE(UITasks::ins()->IsWaiting()) << "taken out of the queue";
    Frames(1, kDt);
    EXPECT_FALSE(child) << "released with the host's deactivation";
    EXPECT_EQ(manager.loadedPanels.size(), 1u);
}

TEST_F(UIManagerTest, ToggleElementsReportTheNewValueAfterTheClick) {
    WritePanel("Switch",
               {{"onClickAnimation", true},
                {"elementType", "Toggle"},
                {"clickAnimationSequence", {{{"animation", "TestClick"}, {"disableSelf", false}}}}});
    auto& manager = Manager({"Switch"});
    manager.ShowPanel("Switch");
    Frames(2, kDt);
    UIBase* element = Panel(manager.Owner(), "Switch");
    ASSERT_NE(element, nullptr);
    std::vector<bool> values;
    int clicks = 0;
    element->toggleEvent.AddListener([&](bool value) { values.push_back(value); });
    element->clickEvent.AddListener([&] { ++clicks; });
    auto* toggle = element->Owner().GetComponent<Engine::UI::Toggle>();
    ASSERT_NE(toggle, nullptr) << "a toggle element gets a toggle";
    // Changing the value from code takes the same path as a click: the animation plays first, then
    // the toggle event reports the new value and the click event fires, once each.
    toggle->SetIsOn(false);
    Seconds(0.2f);
    EXPECT_EQ(values, (std::vector<bool>{false}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIManagerTest, HomePanelOnStartAndEverythingReleasedWithTheManager) {
    // Built by hand because the fixture's Manager turns showOnStart off, and this test needs the
    // start behaviour.
    Engine::Object& object = Engine::Object::Create("Scene UI");
    object.SetActive(false);
    auto& manager = object.AddComponent<Utilities::UI::UIManager>();
    manager.Deserialize({{"homePanel", "UIMenu"}});
    // Set before activation, since the home panel's name is looked up in this registry when the
    // manager starts.
    manager.data = Utilities::UI::UIPanelDataBase::FromJson(
        {{"panels", {{{"name", "UIMenu"}, {"reference", "Panels/UIMenu"}}}}}, "test");
    object.SetActive(true);
    Frames(3, kDt);
    ASSERT_EQ(manager.loadedPanels.size(), 1u);
    Engine::Ref<Engine::Object> menu(manager.loadedPanels[0].Get());
    EXPECT_TRUE(menu->ActiveSelf());
    // Destroying the manager's object must take the loaded panel with it; the Ref on the menu
    // shows that after one frame.
    Engine::Destroy(&object);
    Frames(1, kDt);
    EXPECT_FALSE(menu);
}

// Reads the copies in the temp root, so a row whose reference names a missing or broken template
// fails here. Expectations, not assertions, let the loop go on and report each bad row with its
// own error.
TEST_F(UIManagerTest, ShippedRegistryRowsLoadTheirTemplates) {
    const auto data = Utilities::UI::UIPanelDataBase::Load(Utilities::UI::UIPanelData::kDefaultName);
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->panels.empty());
    for (const auto* rows : {&data->panels, &data->dialogBoxes}) {
        for (const auto& row : *rows) {
            std::string error;
            EXPECT_TRUE(Utilities::UI::PanelTemplate::Load(row.reference, error))
                << row.name << ": " << error;
        }
    }
    for (const char* name : {"Default", "Warning"}) {
        EXPECT_NE(Utilities::UI::UIPanelDataBase::FindIn(data->dialogBoxes, name), nullptr) << name;
    }
}

TEST_F(UIManagerTest, IdleAnimationStartsOnceAfterEachShow) {
    WritePanel("Pulse", {{"onEnableAnimation", true},
                         {"enableAnimationSequence", {{{"animation", "TestShow"}, {"disableSelf", false}}}},
                         {"onIdleAnimation", true},
                         {"idleAnimation", "IdlePulse"}});
    auto& manager = Manager({"Pulse"});
    manager.ShowPanel("Pulse");
    Frames(2, kDt);
    UIBase* element = Panel(manager.Owner(), "Pulse");
    ASSERT_NE(element, nullptr);
    // Each pass waits 0.3 s for the 0.2 s show animation to end, counts, then switches the object
    // off and on to show it again. An idle loop that survived the switch would make the second
    // count 2.
    for (int show = 0; show < 3; ++show) {
        Seconds(0.3f);
        int running = 0;
        for (const auto& sequence : element->runningSequences) {
            // Only active sequences count, so a finished one still in the list does not disturb
            // the result.
            running += sequence.IsActive() ? 1 : 0;
        }
        EXPECT_EQ(running, 1) << "one idle loop after show " << show;
        element->Owner().SetActive(false);
        element->Owner().SetActive(true);
    }
}

TEST_F(UIManagerTest, TemplateEventActionsRunInOrder) {
    // Shared by the button's sequence below; the actions of clickEvent run after this 0.1 s
    // animation.
    const nlohmann::json click = {{"animation", "TestClick"}, {"disableSelf", false}};
    WritePanel("Closable", kPopup,
               {{{"name", "Badge"}, {"components", {{{"type", "RectTransform"}}}}},
                {{"name", "BtnClose"},
                 {"components",
                  {{{"type", "RectTransform"}},
                   {{"type", "UIElement"},
                    {"fields",
                     {{"onClickAnimation", true},
                      {"clickAnimationSequence", {click}},
                      {"clickEvent",
                       {{{"call", "SetActive"}, {"target", "^/Badge"}, {"value", false}},
                        {{"call", "SetActive"}, {"target", "Nope"}, {"value", true}},
                        {{"call", "Hide"}, {"target", "^"}},
                        {{"call", "Fly"}}}}}}}}}}});
    auto& manager = Manager({"Closable"});
    manager.ShowPanel("Closable");
    Frames(2, kDt);
    Engine::Ref<Engine::Object> panel(Named(manager.Owner(), "Closable"));
    ASSERT_TRUE(panel);
    // The unknown call "Fly" is reported while the panel is being built, before any press.
    EXPECT_FALSE(Logged(Engine::LogLevel::Warning, "each action needs a \"call\"").empty());
    // Paths start at the button: "^" is its parent, the panel, and "^/Badge" a sibling. "Nope"
    // matches nothing and is logged, but the list goes on, so the Hide after it still closes the
    // popup.
    panel->FindChild("BtnClose")->GetComponent<Engine::UI::Button>()->Press();
    Seconds(0.2f);
    EXPECT_FALSE(Logged(Engine::LogLevel::Warning, "no object \"Nope\"").empty())
        << "a missing target is logged";
    Frames(1, kDt);
    EXPECT_FALSE(panel) << "the close button hid its popup, which was released";
}

}  // namespace
