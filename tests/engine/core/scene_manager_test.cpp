/*
 * Checks scene switching, both direct and in the background, with two small registered scenes. A
 * request only takes effect at the end of a frame, so each test asks first, runs frames and then
 * looks at the active scene, the surviving objects and the operation's progress. Background loads
 * run preparation pieces within a time budget, hold at 0.9 and switch once activation is allowed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/probe_component.h"
#include "engine/core/scene_manager.h"

namespace EngineTest {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

using SceneManagerTest = EngineFixture;

// Logs nothing; it exists to be found by type.
class Marker : public Engine::Component {};

class SceneManagerWithScenes : public EngineFixture {
protected:
    void SetUp() override {
        // The base reset comes first, so that the scenes and listener are registered on a fresh
        // runtime.
        EngineFixture::SetUp();
        for (const char* name : {"Start", "Menu"}) {
            Engine::SceneManager::RegisterScene(name, [this, name](Engine::Scene& scene) {
                EXPECT_EQ(scene.Name(), name);
                Engine::Object::Create(std::string(name) + " root").AddComponent<Probe>(log, name);
            });
        }
        Engine::SceneManager::AddActivatedListener(
            [this](const std::string& name) { activated.push_back(name); });
        // The menu takes four pieces of preparation, one a frame.
        Engine::SceneManager::SetPreparationBudget(0.0);
        // The outer function makes a new counter for each load. Each call does one piece and
        // returns the finished share: 0.25, 0.5, 0.75, then 1.
        Engine::SceneManager::RegisterPreparer(
            "Menu", [] { return [pieces = 0]() mutable { return static_cast<float>(++pieces) / 4.0f; }; });
    }
    void TearDown() override {
        // Budget and preparer are put back by hand, so that later tests do not inherit the slow
        // menu.
        Engine::SceneManager::SetPreparationBudget(0.008);
        Engine::SceneManager::RegisterPreparer("Menu", nullptr);
        EngineFixture::TearDown();
    }
    CallLog activated;
};

TEST_F(SceneManagerWithScenes, SwitchHappensAtFrameEndAndKeepsPersistentObjects) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Start"));
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "") << "switches wait for the end of the frame";
    Frames(1);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Start");

    Engine::Object& keeper = Engine::Object::Create("keeper");
    Engine::Object& kept = Engine::Object::Create("kept child", &keeper);
    kept.AddComponent<Marker>();
    Engine::SceneManager::DontDestroyOnLoad(kept);  // moves its root with it
    // Held as a reference because the object is destroyed by the switch and a plain pointer would
    // dangle.
    Engine::Ref<Engine::Object> startRoot(Engine::SceneManager::FindObject("Start root"));
    ASSERT_TRUE(startRoot);

    log->clear();
    Engine::SceneManager::LoadScene("Menu");
    Frames(1);
    EXPECT_FALSE(startRoot);
    // The filter leaves out the update calls that the old scene still gets in its last frame.
    EXPECT_THAT(Only("Start:On"), ElementsAre("Start:OnDisable", "Start:OnDestroy"));
    // The new scene is built at the end of the frame, so its components are awake but have not
    // started yet.
    EXPECT_THAT(Only("Menu:"), ElementsAre("Menu:Awake", "Menu:OnEnable"));
    EXPECT_EQ(Engine::SceneManager::FindObject("keeper"), &keeper);
    EXPECT_EQ(&keeper.GetScene(), &Engine::SceneManager::PersistentScene());
    EXPECT_NE(Engine::SceneManager::FindObjectOfType<Marker>(), nullptr)
        << "search covers the persistent set";
    // Only the menu's probe is left; the one in the first scene went with it.
    EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_THAT(activated, ElementsAre("Start", "Menu"));

    // An unknown scene is refused at once, and the current one stays active.
    EXPECT_FALSE(Engine::SceneManager::LoadScene("Missing"));
    Frames(1);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu");
}

TEST_F(SceneManagerWithScenes, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    auto operation = Engine::SceneManager::LoadSceneAsync("Menu");
    ASSERT_NE(operation, nullptr);
    operation->allowSceneActivation = false;
    bool completed = false;
    operation->OnCompleted([&] { completed = true; });

    std::vector<float> progress;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        progress.push_back(operation->Progress());
    }
    // Progress is 0.9 times the finished share, so one piece of four gives 0.225. Even a budget of
    // zero runs one piece a frame, and after the fourth the load waits at 0.9.
    EXPECT_THAT(progress, Pointwise(FloatNear(1e-6f),
                                    std::vector<float>{0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "");

    operation->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_THAT(activated, ElementsAre("Menu"));

    EXPECT_EQ(Engine::SceneManager::LoadSceneAsync("Missing"), nullptr);

    // A scene without preparation is ready in one frame.
    auto start = Engine::SceneManager::LoadSceneAsync("Start");
    start->allowSceneActivation = false;
    Frames(1);
    // With no preparer there is nothing to wait for, so one frame reaches the holding point.
    EXPECT_FLOAT_EQ(start->Progress(), 0.9f);
}

TEST_F(SceneManagerWithScenes, PreparationRunsPiecesWithinTheFrameBudget) {
    // Pieces of at least 2 ms with a 5 ms budget: never more than three a frame.
    Engine::SceneManager::SetPreparationBudget(0.005);
    int pieces = 0;
    Engine::SceneManager::RegisterPreparer("Start", [&pieces] {
        return [&pieces] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            // Thirty pieces are far more than one frame can run, so the load is still in progress
            // when it is checked.
            return static_cast<float>(++pieces) / 30.0f;
        };
    });
    auto operation = Engine::SceneManager::LoadSceneAsync("Start");
    Frames(1);
    EXPECT_GE(pieces, 1);
    // A third piece can begin after 4 ms, but a fourth could not begin before 6 ms. A slow sleep
    // may allow only one.
    EXPECT_LE(pieces, 3);
    EXPECT_NEAR(operation->Progress(), 0.9f * static_cast<float>(pieces) / 30.0f, 1e-5f);
    // The preparer refers to a local counter, and the fixture's teardown removes only the menu's.
    Engine::SceneManager::RegisterPreparer("Start", nullptr);
}

TEST_F(SceneManagerWithScenes, LoadingSceneIsDestroyedWithTheRoutineThatLoadsTheTarget) {
    // The loading screen pattern: a routine in one scene loads the next and dies with its scene.
    struct Loader : Engine::Component {
        // Shared with the routine and the test, so the values can still be read after the loader
        // is destroyed.
        std::shared_ptr<std::vector<float>> seen = std::make_shared<std::vector<float>>();
        void Start() override {
            StartCoroutine([](std::shared_ptr<std::vector<float>> s) -> Engine::Routine {
                auto op = Engine::SceneManager::LoadSceneAsync("Menu");
                op->allowSceneActivation = false;
                while (op->Progress() < 0.9f) {
                    s->push_back(op->Progress());
                    co_await Engine::NextFrame();
                }
                // The switch follows at the end of this frame, which destroys the loader and the
                // routine suspended below.
                op->allowSceneActivation = true;
                while (true) {
                    co_await Engine::NextFrame();
                    s->push_back(-1.0f);  // never reached: the scene switch stops the routine
                }
            }(seen));
        }
    };
    Engine::SceneManager::RegisterScene(
        "Loading", [](Engine::Scene&) { Engine::Object::Create("loader").AddComponent<Loader>(); });
    Engine::SceneManager::LoadScene("Loading");
    Frames(1);
    // Copied now, while the loader exists; it has not started yet, since its scene was built at
    // the end of the last frame.
    auto seen = Engine::SceneManager::FindObjectOfType<Loader>()->seen;
    // Four frames record 0, 0.225, 0.45 and 0.675, the fifth sees 0.9 and allows the switch, and
    // the sixth would add -1 if the routine were still alive.
    Frames(6);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_THAT(*seen, Pointwise(FloatNear(1e-6f), std::vector<float>{0.0f, 0.225f, 0.45f, 0.675f}));
}

}  // namespace
}  // namespace EngineTest
