/*
 * Drags buttons about with an injected pointer and checks where they end up and what is stored
 * about them. Open builds the screen anew while the stored settings stay open, so a second call in
 * the same test plays the part of a restart. The record under ui-gameplay holds the original
 * places and, apart from them, the saved ones, and Stored reads it back. One test replaces the
 * file store with functions over a map.
 */
#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/prefabs.h"
#include "engine/input/input.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/object_path.h"
#include "engine/ui/ui_system.h"
#include "framework/ui/ui_draggable.h"
#include "framework/ui/ui_draggable_manager.h"
#include "framework/ui/ui_fixture.h"

namespace {

using Utilities::UI::UIDraggable;
using Utilities::UI::UIDraggableManager;
using Utilities::UI::UIItems;

// A 720 x 1280 screen whose "Bar" holds draggable buttons, stored settings in the test's folder, and
// the pointer driven through engine/input.
class DraggableTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // The base SetUp has to run first, since the database lies in the root folder it provides.
        // A failed ASSERT here keeps the test body from running.
        ASSERT_TRUE(Engine::StoredSettings::Default().Open(root / "settings.db").ok);
        Engine::Input::Main().Reset();
        Engine::Input::Main().SetWindowSize(720, 1280);
        Engine::UI::UISystem::Reset();
        Engine::UI::UISystem::SetScreenSize({720.0f, 1280.0f});
    }
    void TearDown() override {
        // The file store is static, and the file test fills it with lambdas that refer to its
        // local map. Left in place they would point to a map that no longer exists.
        UIDraggableManager::fileStore = {};
        // Closed before the base TearDown, which looks after the folder the database file is in.
        Engine::StoredSettings::Default().Close();
        Engine::Input::Main().Reset();
        Engine::UI::UISystem::Reset();
        UIFixture::TearDown();
    }

    // The screen as a restart builds it: a bar with a button per id (left to right along the bottom).
    UIDraggableManager& Open(const std::vector<std::string>& ids,
                             nlohmann::json managerFields = nlohmann::json::object()) {
        // Removes the objects but not the stored settings, as a restart would. References obtained
        // from an earlier Open, to the manager or to a button, must not be used after this.
        Engine::Runtime::Reset();
        Engine::Object::Create("EventSystem").AddComponent<Engine::UI::EventSystem>();
        nlohmann::json buttons = nlohmann::json::array();
        // The middles lie at 100, 240, 380 and so on. With a width of 120 the left edges are at
        // 40, 180 and 320, the numbers the tests expect.
        float x = 100;
        for (const std::string& id : ids) {
            buttons.push_back({{"name", "Button-" + id},
                               {"components",
                                {{{"type", "RectTransform"},
                                  {"fields",
                                   {{"anchorMin", {0, 0}},
                                    {"anchorMax", {0, 0}},
                                    {"anchoredPosition", {x, 100}},
                                    {"sizeDelta", {120, 120}}}}},
                                 {{"type", "Image"}},
                                 {{"type", "Button"}},
                                 {{"type", "UIDraggable"}, {"fields", {{"id", id}}}}}}});
            x += 140;
        }
        nlohmann::json barTree = {
            {"name", "Bar"},
            {"components",
             {{{"type", "RectTransform"},
               {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}},
              {{"type", "UIDraggableManager"}, {"fields", managerFields}}}},
            {"children", buttons}};
        nlohmann::json screenTree = {
            {"name", "Screen"},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "Canvas"}, {"fields", {{"scaleMode", "ConstantPixelSize"}}}}}},
            {"children", nlohmann::json::array({barTree})}};
        Engine::Object* screen = Engine::Prefabs::InstantiateTree(screenTree, nullptr, "test screen");
        bar = Engine::UI::FindByPath(*screen, "Bar");
        // The manager reads or creates its record once the runtime is stepped, so these frames
        // come before anything is checked.
        Frames(2, kDt);
        return *bar->GetComponent<UIDraggableManager>();
    }
    Engine::Object& ButtonOf(const std::string& id) const {
        return *Engine::UI::FindByPath(*bar, "Button-" + id);
    }
    static Engine::Rect RectOf(const Engine::Object& o) {
        // The layout is brought up to date first, so a place changed since the last step is
        // already in the rectangle.
        Engine::UI::UISystem::UpdateLayout();
        return *Engine::UI::UISystem::ScreenRect(o);
    }
    static void Step() {
        Engine::Runtime::Step(kDt);
        Engine::Input::Main().BeginFrame();
    }
    // A press on the element's middle, a drag through `path` and a release at its end.
    static void Drag(const Engine::Object& element, std::initializer_list<glm::vec2> path) {
        const Engine::Rect r = RectOf(element);
        // Grabbing the exact middle means that the element's middle, and not some other point of
        // it, follows the pointer.
        glm::vec2 at{r.x + r.width / 2, r.y + r.height / 2};
        Engine::Input::Main().InjectPointerDown(at);
        Step();
        for (glm::vec2 point : path) {
            at = point;
            Engine::Input::Main().InjectPointerMove(at);
            // Each point gets a step of its own, so the element sees a series of moves and not
            // just the last one.
            Step();
        }
        Engine::Input::Main().InjectPointerUp(at);
        Step();
    }
    // A missing entry or one that does not parse comes back as an empty record, and the error text
    // is dropped; the size checks in the tests then fail on it.
    static UIItems Stored() {
        std::string error;
        return UIItems::FromJson(Engine::StoredSettings::Default().GetString("ui-gameplay"), error)
            .value_or(UIItems{});
    }

    Engine::Object* bar = nullptr;
};

TEST_F(DraggableTest, FirstRunNotesOriginalsAndLaterElementsJoinThemWithoutMovingAnything) {
    Open({"a", "b"});
    const UIItems first = Stored();
    ASSERT_EQ(first.originals.size(), 2u);
    EXPECT_EQ(first.originals[0].id, "a");
    // Originals are noted on the first run, but saved places appear only when an edit has been
    // finished.
    EXPECT_TRUE(first.save.empty());
    const Engine::Rect b = RectOf(ButtonOf("b"));
    EXPECT_NEAR(b.x, 240 - 60, 0.01f) << "nothing moves on a first run";

    Open({"a", "b", "c"});
    const UIItems later = Stored();
    ASSERT_EQ(later.originals.size(), 3u);
    EXPECT_EQ(later.originals[2].id, "c");
    // The second run adds an original for the new button and must not measure the known ones
    // again.
    EXPECT_EQ(later.originals[0].GetPosition(), first.originals[0].GetPosition());
}

TEST_F(DraggableTest, DuplicateIdsAreLoggedForEachElementAndTheFirstOneGetsThePlace) {
    Open({"a", "a"});
    EXPECT_EQ(Logged(Engine::LogLevel::Error, "has same id with another item!").size(), 2u);
    EXPECT_EQ(Stored().originals.size(), 1u);
}

TEST_F(DraggableTest, DraggedPastTheRightEdgeItPinsThereAndDoneKeepsItForTheNextRun) {
    UIDraggableManager& manager = Open({"a", "b"});
    Engine::Object& a = ButtonOf("a");
    // The left edge starts at 100 - 60 = 40 and must still be there after this drag, as edit mode
    // is off.
    Drag(a, {{300, 1100}});
    EXPECT_NEAR(RectOf(a).x, 40, 0.01f) << "outside edit mode nothing moves";

    manager.EditMode(true);
    EXPECT_FALSE(a.GetComponent<Engine::UI::Button>()->Enabled()) << "the controls inside stop reacting";
    // At 800 the right side would be at 860, beyond the 720 wide canvas, so the button is held at
    // the edge and stays there as the pointer goes on to 900.
    Drag(a, {{300, 1100}, {800, 1000}, {900, 1000}});
    Engine::Rect pinned = RectOf(a);
    EXPECT_NEAR(pinned.x + pinned.width, 720, 0.01f) << "its right side sits on the canvas edge";
    EXPECT_NEAR(pinned.y + pinned.height / 2, 1000, 0.01f) << "the other axis follows the pointer";
    manager.EditMode(false);
    EXPECT_TRUE(a.GetComponent<Engine::UI::Button>()->Enabled());
    // Leaving edit mode stores both buttons, although only one of them was moved.
    ASSERT_EQ(Stored().save.size(), 2u);

    Open({"a", "b"});
    // The button is looked up again, because the earlier reference belongs to the screen before
    // the restart.
    pinned = RectOf(ButtonOf("a"));
    EXPECT_NEAR(pinned.x + pinned.width, 720, 0.01f) << "the next run shows the stored layout";

    // Puts the button back to its original place at once and empties the saved places; opening the
    // screen again shows that the change was stored too.
    bar->GetComponent<UIDraggableManager>()->Reset();
    EXPECT_NEAR(RectOf(ButtonOf("a")).x, 40, 0.01f);
    EXPECT_TRUE(Stored().save.empty());
    Open({"a", "b"});
    EXPECT_NEAR(RectOf(ButtonOf("a")).x, 40, 0.01f);
}

TEST_F(DraggableTest, AStoredRecordThatDoesNotParseStartsANewOne) {
    // Four ways to be unreadable: no JSON at all, a wrong type at the top, a wrong type for a
    // list, and text where a position needs a number.
    for (const char* text :
         {"not json", "[1, 2]", R"({"originals": 3})", R"({"save": [{"id": "a", "posX": "x"}]})"}) {
        SCOPED_TRACE(text);
        // Written before Open, because the manager reads the record while the screen starts.
        Engine::StoredSettings::Default().SetString("ui-gameplay", text);
        Open({"a"});
        EXPECT_EQ(Stored().originals.size(), 1u);
        EXPECT_FALSE(Logged(Engine::LogLevel::Warning, "cannot be read").empty());
    }
}

TEST_F(DraggableTest, FileModeKeepsTheRecordInTheFileStoreAndRemoveDatasOnlyTheSettingsEntry) {
    std::map<std::string, std::string> files;
    // An absent key gives nullopt, which stands for a first run without a record.
    UIDraggableManager::fileStore.load = [&](const std::string& key) -> std::optional<std::string> {
        auto it = files.find(key);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    UIDraggableManager::fileStore.save = [&](const std::string& key, const std::string& text) {
        files[key] = text;
        return true;
    };
    UIDraggableManager& manager = Open({"a"}, {{"saveBinary", true}});
    EXPECT_FALSE(Engine::StoredSettings::Default().HasKey("ui-gameplay"));
    ASSERT_TRUE(files.contains("ui-gameplay"));
    // Calling rfind with position 0 tests for a prefix. It fixes the start of the stored text,
    // including the order of the keys and the lack of spaces.
    EXPECT_EQ(files["ui-gameplay"].rfind(R"({"originals":[{"id":"a","posX":)", 0), 0u)
        << files["ui-gameplay"];
    manager.RemoveDatas();
    EXPECT_TRUE(files.contains("ui-gameplay"));
}

}  // namespace
