/*
 * Checks how text resources, prefab templates and data scenes are read from an asset folder and
 * turned into live objects. The fixture makes a fresh folder on disk and points the asset root at
 * it; each test writes its own JSON there and then calls the loaders. Label is the probe
 * component: templates fill its fields, and it notes what it saw on waking. Warnings and errors
 * logged on the way land in a list on the fixture, which tests read to check the messages. Async
 * loads and scene changes are followed by stepping frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_root.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/prefabs.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_data.h"
#include "engine/core/layer_mask.h"
#include "engine/core/logger.h"
#include "engine/core/probe_component.h"
#include "engine/core/scene_manager.h"

namespace EngineTest {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// A component with fields read from templates; it records what it saw when it woke.
class Label : public Engine::Component {
public:
    std::string text;
    int size = 0;
    std::string seenAtAwake;
    // Stays at -1 until Awake runs, which stores 0 or more.
    int siblingsAtAwake = -1;

    void Deserialize(const nlohmann::json& fields) override {
        // A missing key leaves the field as it was, since the present value is passed as the
        // default.
        text = fields.value("text", text);
        size = fields.value("size", size);  // throws on a wrong type; the loader reports it
    }
    // Copies text at this moment, so a later change cannot hide fields that were read too late.
    // The count covers the parent's children, this object included; a root gives 0.
    void Awake() override {
        seenAtAwake = text;
        siblingsAtAwake = Owner().Parent() ? Owner().Parent()->ChildCount() : 0;
    }
};

class AssetsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = fs::temp_directory_path() / ("wr_assets_" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "Resources" / "Settings");
        fs::create_directories(root / "Prefabs" / "UI");
        fs::create_directories(root / "Scenes");
        // A sibling whose path begins with the root's own string, as wr_assets_7_outside does with
        // wr_assets_7, so comparing bare string prefixes would take it for inside.
        outside = root.string() + "_outside";
        fs::create_directories(outside);
        Engine::AssetRoot::Set(root);
        Engine::ComponentRegistry::Register<Label>("Label");
        Engine::Logger::SetSink([this](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Warning) {
                problems.emplace_back(text);
            }
        });
    }
    // The sink captures this fixture, so it is removed before anything else. remove_all deletes
    // links without following them, hence the separate call for the outside folder.
    void TearDown() override {
        Engine::Logger::SetSink(nullptr);
        EngineFixture::TearDown();
        Engine::AssetRoot::Set({});
        Engine::ComponentRegistry::Clear();
        fs::remove_all(root);
        fs::remove_all(outside);
    }
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path root;
    fs::path outside;
    std::vector<std::string> problems;
};

// With both Settings files present the .json one wins; Words has only a .txt and is found by the
// same kind of name, without extension. A missing resource gives nullopt and a logged problem.
TEST_F(AssetsTest, TextResourcesPreferJsonThenText) {
    Write(root / "Resources/Settings/Settings.json", R"({"DebugLog": true})");
    Write(root / "Resources/Settings/Settings.txt", "ignored");
    Write(root / "Resources/Words.txt", "A\nB");
    EXPECT_EQ(Engine::Resources::LoadText("Settings/Settings"), R"({"DebugLog": true})");
    EXPECT_EQ(Engine::Resources::LoadText("Words"), "A\nB");
    EXPECT_EQ(Engine::Resources::LoadText("Missing"), std::nullopt);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.back().find("Missing"), std::string::npos) << "the message names the resource";
}

TEST_F(AssetsTest, PathsLeavingTheRootAreRefused) {
    // These files really exist, so for the paths that reach them a nullopt has to come from the
    // refusal and not from a missing file.
    Write(outside / "secret.json", "secret");
    Write(outside / "dir/secret.json", "secret");
    fs::create_symlink(outside / "secret.json", root / "Resources/linked.json");
    fs::create_directory_symlink(outside / "dir", root / "Resources/escape");
    // Joining an absolute path onto a folder with the filesystem's / operator discards the folder,
    // so a plain join would land straight on the outside file.
    const std::string absolute = (outside / "secret").string();
    const std::string cases[] = {
        "../../" + outside.filename().string() + "/secret",
        "Settings/../../../secret",
        "..",
        absolute,
        "linked",         // a file link pointing out
        "escape/secret",  // a folder link pointing out
        "",
    };
    for (const std::string& path : cases) {
        problems.clear();
        EXPECT_EQ(Engine::Resources::LoadText(path), std::nullopt) << path;
        EXPECT_FALSE(problems.empty()) << "a refusal is logged for " << path;
    }
    // Prefabs/.. is the root itself, and the second .. steps above it.
    EXPECT_FALSE(Engine::AssetRoot::Resolve("Prefabs/../../x"));
    // A link that stays inside the root is fine.
    Write(root / "Resources/real.json", "inside");
    fs::create_symlink(root / "Resources/real.json", root / "Resources/alias.json");
    EXPECT_EQ(Engine::Resources::LoadText("alias"), "inside");
}

TEST_F(AssetsTest, InstantiateBuildsTheTreeWithFieldsBeforeAwake) {
    Write(root / "Prefabs/UI/Panel.json", R"({
        "name": "Panel", "layer": "UI", "tag": "Screen",
        "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
        "components": [{"type": "Label", "fields": {"text": "Hello", "size": 12}}],
        "children": [
            {"name": "Title", "components": [{"type": "Label", "fields": {"text": "Title"}}]},
            {"name": "Hidden", "active": false, "components": [{"type": "Label"}]},
            {"prefab": "UI/Badge", "name": "Badge A"}
        ]})");
    // The layer is a number here and a name in Panel; both forms are accepted. This file only has
    // to exist by the time Panel is instantiated.
    Write(root / "Prefabs/UI/Badge.json", R"({"name": "Badge", "layer": 5,
        "components": [{"type": "Label", "fields": {"text": "badge"}}]})");

    Engine::Object& parent = Engine::Object::Create("Canvas");
    Engine::Object* panel = Engine::Prefabs::Instantiate("UI/Panel", &parent);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Parent(), &parent);
    EXPECT_EQ(parent.ChildCount(), 1);
    EXPECT_EQ(panel->Layer(), Engine::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(panel->tag, "Screen");
    EXPECT_NEAR(panel->localPosition.y, 2.0f, 1e-6);
    // Turning +z by 90 degrees about y gives +x, so x is 1. Were the template's numbers read as
    // radians, x would be the sine of 90 radians, about 0.89.
    const glm::vec3 forward = panel->localRotation * glm::vec3(0, 0, 1);  // 90 degrees about y
    EXPECT_NEAR(forward.x, 1.0f, 1e-5);
    EXPECT_NEAR(panel->localScale.x, 2.0f, 1e-6);

    auto* label = panel->GetComponent<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->size, 12);
    EXPECT_EQ(label->seenAtAwake, "Hello") << "fields are read before Awake";
    ASSERT_EQ(panel->ChildCount(), 3);
    // Title wakes with all three of Panel's children in place; building and waking them one by one
    // would give 1 here.
    EXPECT_EQ(panel->GetChild(0)->GetComponent<Label>()->siblingsAtAwake, 3)
        << "the whole tree exists when the first Awake runs";
    EXPECT_FALSE(panel->FindChild("Hidden")->ActiveSelf());
    EXPECT_FALSE(panel->FindChild("Hidden")->GetComponent<Label>()->IsAwake());
    Engine::Object* badge = panel->FindChild("Badge A");
    ASSERT_NE(badge, nullptr) << "keys beside a nested template override its root";
    EXPECT_EQ(badge->GetComponent<Label>()->text, "badge");
}

TEST_F(AssetsTest, MalformedTemplatesFailWithAMessageAndLeaveNothing) {
    struct Case {
        const char* file;
        const char* mention;
    };
    // E nests Bad in itself, as each case is saved as Bad.json. F is valid JSON followed by a
    // stray word, so it has to fail in parsing. G enters a template that contains itself, and the
    // build must stop with a message about depth instead of recursing without end.
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "Nope"}]})", "Nope"},
        {R"({"name": "B", "components": [{"type": "Label", "fields": {"size": "big"}}]})", "Label"},
        {R"({"name": "C", "transform": {"position": [1, 2]}})", "position"},
        {R"({"name": "D", "layer": 40})", "layer"},
        {R"({"name": "E", "children": [{"prefab": "Bad"}]})", "Bad"},
        {R"({"name": "F", "children": [{"prefab": "Bad"}]} trailing)", "JSON"},
        {R"({"name": "G", "children": [{"prefab": "Loop"}]})", "deep"},
    };
    Write(root / "Prefabs/Loop.json", R"({"children": [{"prefab": "Loop"}]})");
    for (const Case& c : cases) {
        // The same file is overwritten for each case, so Bad must be read anew each time; a kept
        // copy of case A would report Nope for case B.
        Write(root / "Prefabs/Bad.json", c.file);
        problems.clear();
        EXPECT_EQ(Engine::Prefabs::Instantiate("Bad"), nullptr) << c.file;
        std::string all;
        for (const auto& p : problems) {
            all += p + "\n";
        }
        EXPECT_NE(all.find(c.mention), std::string::npos) << all;
        // A frame gives objects queued for destruction the chance to go before the scene is
        // counted.
        Frames(1);
        EXPECT_EQ(Engine::SceneManager::ActiveScene().ObjectCount(), 0u) << c.file;
        EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Label>(true), nullptr);
    }
    EXPECT_EQ(Engine::Prefabs::Instantiate("Does/Not/Exist"), nullptr);
    EXPECT_EQ(Engine::Prefabs::Instantiate("../Resources/x"), nullptr);
}

TEST_F(AssetsTest, HandlesHoldTemplatesUntilTheLastRelease) {
    Write(root / "Prefabs/Cube.json", R"({"name": "Cube"})");
    Engine::AssetHandle first = Engine::Prefabs::Load("Cube");
    ASSERT_TRUE(first.IsValid());
    Engine::AssetHandle second = first;  // one more hold
    Engine::AssetHandle third = Engine::Prefabs::Load("Cube");
    EXPECT_EQ(first.Template(), third.Template()) << "one parsed template is shared";
    // Three holds become two, and the second Release must not take another. If it did, releasing
    // second would bring the count to zero, and the template would be gone at the IsLoaded check.
    first.Release();
    first.Release();  // releasing an empty handle does nothing
    EXPECT_FALSE(first.IsValid());
    second.Release();
    EXPECT_TRUE(Engine::Prefabs::IsLoaded("Cube"));
    third.Release();
    EXPECT_FALSE(Engine::Prefabs::IsLoaded("Cube"));
    {
        Engine::AssetHandle scoped = Engine::Prefabs::Load("Cube");
        EXPECT_TRUE(Engine::Prefabs::IsLoaded("Cube"));
    }
    EXPECT_FALSE(Engine::Prefabs::IsLoaded("Cube")) << "a handle going out of scope releases";
    Engine::AssetHandle failed = Engine::Prefabs::Load("Nothing");
    EXPECT_EQ(failed.GetStatus(), Engine::AssetHandle::Status::Failed);
    EXPECT_NE(failed.Error().find("Nothing"), std::string::npos);
}

TEST_F(AssetsTest, AsyncLoadsCompleteOnTheNextFrame) {
    Write(root / "Prefabs/Cube.json", R"({"name": "Cube", "components": [{"type": "Label"}]})");
    // Pending even though the file is already there, so a callback added after the call is not too
    // late.
    Engine::AssetHandle handle = Engine::Prefabs::LoadAsync("Cube");
    EXPECT_EQ(handle.GetStatus(), Engine::AssetHandle::Status::Pending);
    int completions = 0;
    handle.OnCompleted([&](const Engine::AssetHandle& done) {
        ++completions;
        EXPECT_TRUE(done.IsValid());
    });
    Engine::Object* instance = nullptr;
    bool called = false;
    Engine::Prefabs::InstantiateAsync("Cube", nullptr, [&](Engine::Object* made) {
        called = true;
        instance = made;
    });
    EXPECT_FALSE(called);
    Frames(1);
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(called);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->name, "Cube");
    // handle still holds the template, so no frame is needed this time.
    EXPECT_TRUE(Engine::Prefabs::LoadAsync("Cube").IsValid()) << "already loaded: complete at once";

    // A parent destroyed before completion: nothing is built.
    Engine::Object& parent = Engine::Object::Create("parent");
    Engine::Destroy(&parent);
    bool dropped = false;
    // The callback still runs, with null, so the caller learns that nothing was built.
    Engine::Prefabs::InstantiateAsync("Other", &parent,
                                      [&](Engine::Object* made) { dropped = made == nullptr; });
    Write(root / "Prefabs/Other.json", R"({"name": "Other"})");
    Frames(2);
    EXPECT_TRUE(dropped);
    EXPECT_EQ(Engine::SceneManager::FindObject("Other"), nullptr);
}

TEST_F(AssetsTest, ScenesCanBeData) {
    Write(root / "Scenes/Menu.json", R"({"objects": [
        {"name": "Manager", "components": [{"type": "Label", "fields": {"text": "menu"}}]},
        {"name": "Camera"}]})");
    // The name is registered before LoadScene uses it; the objects are looked for after one frame.
    Engine::SceneData::Register("Menu");
    Engine::SceneManager::LoadScene("Menu");
    Frames(1);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu");
    ASSERT_EQ(Engine::SceneManager::ActiveScene().RootObjects().size(), 2u);
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Label>()->text, "menu");

    // Valid JSON, but without an objects key, so Build reports failure.
    Write(root / "Scenes/Broken.json", R"({"things": []})");
    EXPECT_FALSE(Engine::SceneData::Build("Broken"));
}

}  // namespace
}  // namespace EngineTest
