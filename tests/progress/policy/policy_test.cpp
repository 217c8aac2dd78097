/*
 * Drives the policy screen from the tap on its button to the menu, and checks the order and timing
 * of cover, save, event and menu load. OpenPolicy swaps the screen's two hooks for recorders that
 * note when they ran and what the profile held at that moment. One test leaves the hooks unset to
 * follow the route through the scene loader instead, and another drags the long text by pointer
 * events.
 */
#include <gtest/gtest.h>

#include "engine/core/app_identity.h"
#include "engine/ui/rect_transform.h"
#include "first_run_fixture.h"
#include "framework/scenes/scene_loader.h"
#include "progress/policy/ui_policy.h"

namespace {

class PolicyTest : public FirstRunFixture {
protected:
    // The cloud fetch and the accepted event are static, so they would carry over into the next
    // test. The listeners also refer to locals of a test body that has ended.
    void TearDown() override {
        UIPolicy::SetCloudFetch({});
        UIPolicy::OnPolicyAccepted().RemoveAllListeners();
        FirstRunFixture::TearDown();
    }

    // Opens the policy as the menu does: with its loading cover and its menu load.
    UIPolicy* OpenPolicy() {
        // The hooks are set in the loaded callback, so they are in place before Open returns and
        // before a test can tap.
        return Open<UIPolicy>("UIPolicy", [this](Engine::Object* panel) {
            auto* policy = panel->GetComponent<UIPolicy>();
            ASSERT_NE(policy, nullptr);
            policy->showLoadingCover = [this] {
                // Stored relative to tappedAt. A test that never sets tappedAt gets times counted
                // from zero and should look only at how many there are.
                covers.push_back(Engine::Time::UnscaledTime() - tappedAt);
                coverPolicy = Player::ins().Policy;
            };
            policy->loadMenu = [this] {
                menuLoads.push_back(Engine::Time::UnscaledTime() - tappedAt);
                menuCoins = Player::GetCoin();
            };
        });
    }

    double tappedAt = 0.0;
    std::vector<double> covers;
    std::vector<double> menuLoads;
    // Starts as true, so the later check for false can pass only if the cover ran and found the
    // policy not yet accepted.
    bool coverPolicy = true;
    int menuCoins = -1;
};

TEST_F(PolicyTest, TwoTapsOnContinueCoverSaveAndLoadTheMenuOnce) {
    int accepted = 0;
    UIPolicy::OnPolicyAccepted().AddListener([&] {
        ++accepted;
        EXPECT_TRUE(Player::ins().Policy) << "the acceptance is in place when the tour hears of it";
        EXPECT_TRUE(menuLoads.empty()) << "the tour hears before the menu loads";
    });
    UIPolicy* policy = OpenPolicy();
    ASSERT_NE(policy, nullptr);
    Frame();
    EXPECT_EQ(TextOf(policy->Owner(), "VersionText"), "Version " + Engine::AppIdentity::Get().version);
    EXPECT_EQ(TextOf(policy->Owner(), "Title"), "Your privacy");

    tappedAt = Engine::Time::UnscaledTime();
    ASSERT_TRUE(Tap("ContinueButton"));
    // The second tap must still land on the button, yet the counts below stay at one: the screen
    // takes the input but does not start over.
    ASSERT_TRUE(Tap("ContinueButton"));
    Wait(5.0);
    EXPECT_FALSE(Tap("ContinueButton")) << "the screen gives way to the menu";
    EXPECT_EQ(Shown<UIPolicy>(), nullptr);

    ASSERT_EQ(covers.size(), 1u);
    // The cover comes about 0.5 s after the tap and the menu about 3.5 s after it, so 3 s lie
    // between them. The tolerance of 0.1 s is six frames.
    EXPECT_NEAR(covers[0], 0.5, 0.1);
    EXPECT_FALSE(coverPolicy) << "the acceptance is saved only after the covered wait";
    ASSERT_EQ(menuLoads.size(), 1u);
    EXPECT_NEAR(menuLoads[0], 3.5, 0.1);
    EXPECT_EQ(accepted, 1);
    // Without dropping the copy in memory, the next line would read the value just set and prove
    // nothing about storage.
    Player::Unload();
    EXPECT_TRUE(Player::ins().Policy) << "stored, so a restart skips the policy";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PolicyTest, ACloudCopyReplacesTheNewProfileBeforeTheMenu) {
    // Stands in for a download that finishes at once: it replaces the whole profile, then calls
    // completion. The 777 coins seen by the loadMenu hook show that the replacement came first.
    UIPolicy::SetCloudFetch([](std::function<void()> completion) {
        Player copy;
        copy.Coin = 777;
        copy.Policy = true;
        Player::SetPlayer(copy.ToJson());
        completion();
    });
    ASSERT_NE(OpenPolicy(), nullptr);
    ASSERT_TRUE(Tap("ContinueButton"));
    Wait(4.0);
    ASSERT_EQ(menuLoads.size(), 1u);
    EXPECT_EQ(menuCoins, 777);
}

TEST_F(PolicyTest, WithoutTheMenusLoadTheMenuSceneStartsAgain) {
    int menuStarts = 0;
    // Registered after the fixture has already loaded its own "Menu", so the counter sees only the
    // start caused by the policy.
    Engine::SceneManager::RegisterScene("Menu", [&](Engine::Scene&) { ++menuStarts; });
    // A loading scene that goes straight on to what it is asked for.
    Engine::SceneManager::RegisterScene("Loading", [](Engine::Scene&) {
        Engine::SceneManager::LoadScene(Utilities::SceneLoader::targetScene);
    });
    // Opened without OpenPolicy, so neither hook is set and the policy has to go through the
    // loading scene.
    UIPolicy* policy = Open<UIPolicy>("UIPolicy");
    ASSERT_NE(policy, nullptr);
    ASSERT_TRUE(Tap("ContinueButton"));
    Wait(6.0);
    EXPECT_EQ(menuStarts, 1);
    EXPECT_TRUE(Player::ins().Policy);
}

TEST_F(PolicyTest, TheLongTextScrollsUnderTheFinger) {
    UIPolicy* policy = OpenPolicy();
    ASSERT_NE(policy, nullptr);
    Engine::Object* content = Utilities::FindExtensions::FindChild(&policy->Owner(), "Content");
    Engine::Object* view = Utilities::FindExtensions::FindChild(&policy->Owner(), "PolicyScroll");
    ASSERT_TRUE(content && view);
    auto* contentRect = content->GetComponent<Engine::UI::RectTransform>();
    auto* viewRect = view->GetComponent<Engine::UI::RectTransform>();
    // Brings the sizes up to date before they are compared; the test means something only if the
    // content is taller than its view.
    Engine::UI::UISystem::UpdateLayout();
    ASSERT_GT(contentRect->Size().y, viewRect->Size().y) << "the whole text does not fit at once";
    const float before = contentRect->AnchoredPosition().y;

    const std::optional<glm::vec2> at = PointerTaps::DrawnAt("PolicyIntro");
    ASSERT_TRUE(at);
    Engine::Input& input = Engine::Input::Main();
    input.InjectPointerDown(*at);
    Frame();
    // Ten moves of 40 pixels, one per frame, make a drag of 400. Pointer y grows downwards, so
    // subtracting moves the finger up. The check asks for just over 100, which leaves room for
    // distance used up before scrolling starts.
    for (int step = 1; step <= 10; ++step) {
        input.InjectPointerMove(*at - glm::vec2(0.0f, 40.0f * static_cast<float>(step)));
        Frame();
    }
    input.InjectPointerUp(*at - glm::vec2(0.0f, 400.0f));
    Frame();
    EXPECT_GT(contentRect->AnchoredPosition().y, before + 100.0f) << "dragging up moves the text up";
}

}  // namespace
