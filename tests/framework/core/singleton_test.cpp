/*
 * Checks how two kinds of singleton find, create and forget their instance. The scene kind only
 * searches for an existing component and loses it with its scene; the persistent kind creates one
 * when none is found and keeps it in the persistent scene. The fixture registers two empty scenes
 * and enters the first, so a test can change scene by loading the second and stepping a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/scene_manager.h"
#include "framework/core/framework_fixture.h"
#include "framework/core/singleton.h"
#include "framework/core/singleton_dd.h"

namespace {

class SceneManagerProbe : public Utilities::Singleton<SceneManagerProbe> {};
class HiddenProbe : public Utilities::Singleton<HiddenProbe> {};
class PersistentProbe : public Utilities::SingletonDD<PersistentProbe> {};

class SingletonTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        for (const char* name : {"A", "B"}) {
            // The builder adds nothing, so an object count of zero in a test means that no
            // accessor created one.
            Engine::SceneManager::RegisterScene(name, [](Engine::Scene&) {});
        }
        Engine::SceneManager::LoadScene("A");
        // A requested scene becomes active only when a frame is stepped.
        Frames(1);
    }
};

TEST_F(SingletonTest, SceneInstanceIsFoundNeverCreatedAndForgottenWithItsObject) {
    EXPECT_EQ(SceneManagerProbe::ins(), nullptr);
    EXPECT_TRUE(SceneManagerProbe::IsNull());
    EXPECT_EQ(Engine::SceneManager::ActiveScene().ObjectCount(), 0u) << "the accessor must not create one";

    auto& probe = Engine::Object::Create("manager").AddComponent<SceneManagerProbe>();
    EXPECT_EQ(SceneManagerProbe::ins(), &probe);
    EXPECT_FALSE(SceneManagerProbe::IsNull());

    // A scene change ends a scene instance; the cache reads as none and the next access searches again.
    Engine::SceneManager::LoadScene("B");
    Frames(1);
    EXPECT_TRUE(SceneManagerProbe::IsNull());
    EXPECT_EQ(SceneManagerProbe::ins(), nullptr);
}

TEST_F(SingletonTest, InactiveInstancesAreFoundOnlyWhenAsked) {
    Engine::Object& holder = Engine::Object::Create("hidden");
    auto& probe = holder.AddComponent<HiddenProbe>();
    holder.SetActive(false);

    EXPECT_EQ(HiddenProbe::ins(), nullptr);
    HiddenProbe::searchDisableObjects = true;
    EXPECT_EQ(HiddenProbe::ins(), &probe);
    // The flag is static and outlives this test's objects, so it is put back by hand for whatever
    // runs next.
    HiddenProbe::searchDisableObjects = false;
}

TEST_F(SingletonTest, PersistentInstanceIsCreatedNamedAndSurvivesSceneChanges) {
    PersistentProbe* made = PersistentProbe::ins();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner().name, "PersistentProbe (Singleton)");
    EXPECT_EQ(PersistentProbe::ins(), made) << "a second access reuses the instance";

    Engine::SceneManager::LoadScene("B");
    Frames(1);
    EXPECT_EQ(PersistentProbe::ins(), made);
    EXPECT_EQ(&made->Owner().GetScene(), &Engine::SceneManager::PersistentScene());
}

TEST_F(SingletonTest, AfterQuittingTheFirstAccessIsNoneAndTheSecondSearchesAgain) {
    auto& scene = Engine::Object::Create("manager").AddComponent<SceneManagerProbe>();
    PersistentProbe* persistent = PersistentProbe::ins();
    // Fills the cache before quitting, so the empty result afterwards comes from the quit and not
    // from a first search.
    ASSERT_EQ(SceneManagerProbe::ins(), &scene);

    Engine::Application::Quit();

    EXPECT_EQ(SceneManagerProbe::ins(), nullptr);
    // IsNull reports the state without searching and does not use up an access: the next ins() is
    // the one that finds the object again.
    EXPECT_TRUE(SceneManagerProbe::IsNull());
    EXPECT_EQ(SceneManagerProbe::ins(), &scene);

    // The persistent type skips its own first access, whatever was asked of the other type before.
    EXPECT_EQ(PersistentProbe::ins(), nullptr);
    EXPECT_EQ(PersistentProbe::ins(), persistent) << "found again, not created a second time";
}

}  // namespace
