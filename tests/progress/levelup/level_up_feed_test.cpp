/*
 * Checks the feed of fake level-up toasts at two levels. The rule tests draw many times from
 * seeded random generators and look at the spread of avatars and levels. The fixture tests run the
 * real feed component frame by frame, with sign-in, bot and flag loading replaced by the static
 * hooks of LevelUpFeedSources. The feed reads the fixture's signedIn through a hook, so a test
 * turns toasts on and off by changing that field.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "progress/levelup/level_up_feed_rules.h"
#include "progress/levelup/level_up_feed_sources.h"
#include "progress/levelup/ui_fake_level_up.h"
#include "progress/levelup/ui_fake_level_up_item.h"
#include "progress/policy/first_run_fixture.h"

namespace {

const std::vector<std::string> kAvatars{"AvatarDefault", "AvatarMale1",   "AvatarMale2", "AvatarFemale1",
                                        "AvatarFemale2", "AvatarFemale3", "AvatarMale3"};

// PickAvatar answers an index into the list, or nothing. For "female" the matching entries are 3,
// 4 and 5; the first match, AvatarFemale1, must not turn up, which leaves entries 4 and 5 beside
// the shared entry 0.
TEST(LevelUpFeedRules, AvatarsFollowTheGenderAndSkipTheFirstOfIt) {
    Engine::Random random(7);
    std::set<std::string> female, male;
    int firstAvatar = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        // The test is on the optional and not on the index, because index 0 is a valid pick.
        if (const auto pick = LevelUpFeedRules::PickAvatar(kAvatars, "female", random)) {
            female.insert(kAvatars[*pick]);
            firstAvatar += *pick == 0;
        }
        if (const auto pick = LevelUpFeedRules::PickAvatar(kAvatars, "male", random)) {
            male.insert(kAvatars[*pick]);
        }
    }
    EXPECT_EQ(female, (std::set<std::string>{"AvatarDefault", "AvatarFemale2", "AvatarFemale3"}))
        << "a female bot never gets a picture without \"Female\" but the shared first one";
    EXPECT_EQ(male, (std::set<std::string>{"AvatarDefault", "AvatarMale2", "AvatarMale3"}));
    // Only the female draws are counted, so 2000 is the right divisor: about 400 hits are
    // expected, and 320 to 480 pass.
    EXPECT_NEAR(firstAvatar / 2000.0, 0.2, 0.04) << "rolls of 80 and above show the first avatar";

    for (int draw = 0; draw < 200; ++draw) {
        const auto other = LevelUpFeedRules::PickAvatar(kAvatars, "robot", random);
        EXPECT_TRUE(!other || *other == 0) << "another gender keeps the picture, or gets the first";
    }
    const std::vector<std::string> oneFemale{"AvatarDefault", "AvatarFemale1"};
    for (int draw = 0; draw < 50; ++draw) {
        const auto pick = LevelUpFeedRules::PickAvatar(oneFemale, "female", random);
        ASSERT_TRUE(pick);
        EXPECT_TRUE(*pick == 0 || *pick == 1) << "a single picture of the gender serves";
    }
}

TEST(LevelUpFeedRules, LevelsLieBetweenTwoAndTheOneBeforeTheLast) {
    Engine::Random random(11);
    // Both start values lie outside the expected range on the wrong side, so the first draw
    // replaces them.
    int low = 1'000'000, high = 0;
    for (int draw = 0; draw < 5000; ++draw) {
        const int level = LevelUpFeedRules::PickLevel(1260, random);
        low = std::min(low, level);
        high = std::max(high, level);
    }
    // Both ends must really be drawn, not merely respected. With 1258 possible levels, 5000 draws
    // from a fixed seed give the same outcome on each run.
    EXPECT_EQ(low, 2);
    EXPECT_EQ(high, 1259);
    EXPECT_EQ(LevelUpFeedRules::PickLevel(0, random), 2) << "an unknown table";
}

class LevelUpFeedTest : public FirstRunFixture {
protected:
    void SetUp() override {
        FirstRunFixture::SetUp();
        Player::SetLevelCount(1260);
        // The hook captures this fixture and is static, so TearDown has to clear it before the
        // fixture is gone.
        LevelUpFeedSources::isAuthenticated = [this] { return signedIn; };
        LevelUpFeedSources::pickBot = [] { return FeedBot{"ayse_k", "female", "TR"}; };
        // Answers at once, within the call, so the flag needs no extra frames.
        LevelUpFeedSources::loadFlag = [](const std::string& country, LevelUpFeedSources::FlagLoaded loaded) {
            loaded("Flag_" + country);
        };
        Engine::Object& object = Engine::Object::Create("LevelUpFeed");
        // Kept inactive while it is put together, so that the avatars are in place before the feed
        // is switched on.
        object.SetActive(false);
        object.SetParent(&ui->Owner(), false);
        object.AddComponent<Engine::UI::RectTransform>();
        feed = &object.AddComponent<UIFakeLevelUp>();
        feed->avatars = kAvatars;
        object.SetActive(true);
    }
    void TearDown() override {
        LevelUpFeedSources::isAuthenticated = {};
        LevelUpFeedSources::pickBot = {};
        LevelUpFeedSources::loadFlag = {};
        FirstRunFixture::TearDown();
    }
    // Frames until a toast is alive or `seconds` have passed; the time waited.
    double UntilToast(double seconds) {
        // Engine time, not wall time: it moves with Frame(). If a toast is already alive, no frame
        // runs and the answer is 0.
        const double start = Engine::Time::Elapsed();
        while (feed->spawnedList.empty() && Engine::Time::Elapsed() - start < seconds) {
            Frame();
        }
        return Engine::Time::Elapsed() - start;
    }

    bool signedIn = false;
    UIFakeLevelUp* feed = nullptr;
};

TEST_F(LevelUpFeedTest, NoToastWhileLoggedOutThenOneThreeToNineSecondsAfterLogin) {
    UntilToast(20.0);
    EXPECT_TRUE(feed->spawnedList.empty());
    signedIn = true;
    const double waited = UntilToast(12.0);
    ASSERT_EQ(feed->spawnedList.size(), 1u);
    // The lower bound allows for rounding in the summed frame times, the upper one for the toast
    // showing up on the next frame.
    EXPECT_GE(waited, 3.0 - 1e-3);
    EXPECT_LE(waited, 9.0 + 0.05);

    UIFakeLevelUpItem* toast = feed->spawnedList.front().Get();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(TextOf(toast->Owner(), "botName"), "ayse_k");
    const int level = std::stoi(TextOf(toast->Owner(), "botLevel"));
    // The fixture set 1260 levels, so the range is the one PickLevel gives for 1260.
    EXPECT_GE(level, 2);
    EXPECT_LE(level, 1259);
    EXPECT_EQ(toast->countryImage->sprite, "Flag_TR");
    EXPECT_NE(toast->profilePic->sprite.find("Female"), std::string::npos);

    // It leaves the list (and the screen) 4 seconds after it came; logged out, no new one follows.
    signedIn = false;
    Wait(4.1);
    EXPECT_TRUE(feed->spawnedList.empty());
    EXPECT_EQ(Utilities::FindExtensions::FindChild(&feed->Owner(), "UIFakeLevelUpItem"), nullptr);
}

TEST_F(LevelUpFeedTest, HidingTheFeedTakesItsToastsAway) {
    signedIn = true;
    UntilToast(12.0);
    ASSERT_EQ(feed->spawnedList.size(), 1u);
    feed->Owner().SetActive(false);
    // One frame lets the removal of the toast objects finish before they are looked for.
    Frame();
    EXPECT_TRUE(feed->spawnedList.empty());
    EXPECT_EQ(Utilities::FindExtensions::FindChild(&feed->Owner(), "UIFakeLevelUpItem"), nullptr);
    feed->Owner().SetActive(true);
    // 12 seconds is more than the longest pause of 9, so a feed that restarted must have shown its
    // toast by then.
    UntilToast(12.0);
    EXPECT_EQ(feed->spawnedList.size(), 1u) << "showing it again starts afresh";
}

}  // namespace
