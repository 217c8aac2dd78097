/*
 * Exercises loading, releasing and instantiating a template through an asset reference, against a
 * temporary asset root holding one prefab file. Loads finish on a later frame, so the tests step
 * the runtime before they look at results. Holds on the template are counted by effect: it stays
 * loaded until the last one is given up.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/asset_root.h"
#include "engine/assets/prefabs.h"
#include "engine/platform/test_temp_folder.h"
#include "framework/core/addressable_extensions.h"
#include "framework/core/framework_fixture.h"

namespace {

using Utilities::AddressableExtensions;
using Utilities::AssetReference;

// An asset root of its own with one template, "Box".
class AddressableTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        std::filesystem::create_directories(root.Path() / "Prefabs");
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before the asset root points to it.
        std::ofstream(root.Path() / "Prefabs" / "Box.json")
            << R"({"name": "Box", "children": [{"name": "Lid"}]})";
        Engine::AssetRoot::Set(root.Path());
    }
    void TearDown() override {
        // The runtime is emptied while the asset root is still set; the folder itself goes later,
        // with the fixture object.
        FrameworkFixture::TearDown();
        Engine::AssetRoot::Set({});
    }
    TestTempFolder root;
};

TEST_F(AddressableTest, LoadHoldsTheTemplateAndReleaseGivesTheHoldUp) {
    AssetReference box{"Box", {}};
    int loads = 0;
    // The callback runs in a later frame and writes to locals by reference, so those locals must
    // still be alive when the frame is stepped.
    AddressableExtensions::Load(box, [&](const Engine::AssetHandle& handle) {
        ++loads;
        EXPECT_TRUE(handle.IsValid());
    });
    EXPECT_EQ(loads, 0) << "the load completes on a later frame";
    Frames(1);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Engine::Prefabs::IsLoaded("Box"));

    // Loaded already: one more hold, handed over at once.
    Engine::AssetHandle extra;
    AddressableExtensions::Load(box, [&](const Engine::AssetHandle& handle) {
        ++loads;
        extra = handle;
    });
    EXPECT_EQ(loads, 2);

    // Two holds exist here, the reference's own and the one kept in extra. This gives up the
    // first, and the template is unloaded only when extra lets go as well.
    AddressableExtensions::Release(box);
    EXPECT_TRUE(Engine::Prefabs::IsLoaded("Box")) << "the caller's hold keeps it";
    extra.Release();
    EXPECT_FALSE(Engine::Prefabs::IsLoaded("Box"));
    AddressableExtensions::Release(box);  // nothing held: no effect
}

TEST_F(AddressableTest, InstantiateBuildsUnderTheParentAndSkipsFailures) {
    Engine::Object& parent = Engine::Object::Create("parent");
    AssetReference box{"Box", {}};
    Engine::Object* made = nullptr;
    AddressableExtensions::Instantiate(box, &parent, [&](Engine::Object* instance) { made = instance; });
    Frames(1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), &parent);
    EXPECT_NE(made->FindChild("Lid"), nullptr);

    AssetReference missing{"Nothing", {}};
    bool called = false;
    AddressableExtensions::Instantiate(missing, nullptr, [&](Engine::Object*) { called = true; });
    AddressableExtensions::Load(missing, [&](const Engine::AssetHandle&) { called = true; });
    // Both failing requests share one flag and get two frames to finish, so a late callback from
    // either would be seen.
    Frames(2);
    EXPECT_FALSE(called) << "a failed load calls nothing back";
}

}  // namespace
