/*
 * Fills one toast and takes it away again. Awake finds the picture and text parts, then the feed
 * calls Prepare, which picks a bot, writes its details and starts the removal routine. That
 * routine waits, schedules the destruction and hides the toast, so its whole life is 3 + 1 = 4
 * seconds.
 */
#include "progress/levelup/ui_fake_level_up_item.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/find_extensions.h"
#include "framework/core/mono_extensions.h"
#include "progress/levelup/level_up_feed_rules.h"
#include "progress/levelup/ui_fake_level_up.h"
#include "progress/profile/player.h"

namespace {

constexpr const char* kItem = "UIFakeLevelUpItem";

}  // namespace

void UIFakeLevelUpItem::Awake() {
    UIElement::Awake();
    using Parts = Utilities::FindExtensions;
    profilePic = Parts::FindPart<Engine::UI::Image>(Owner(), kItem, "profilePic");
    countryImage = Parts::FindPart<Engine::UI::Image>(Owner(), kItem, "countryImage");
    botName = Parts::FindPart<Engine::UI::Text>(Owner(), kItem, "botName");
    botLevel = Parts::FindPart<Engine::UI::Text>(Owner(), kItem, "botLevel");
}

void UIFakeLevelUpItem::Prepare(UIFakeLevelUp& feed) {
    Engine::Random& random = Engine::Random::Default();
    if (LevelUpFeedSources::pickBot) {
        // With no source or no bot picked, the bot member keeps its earlier values, and the steps
        // below work with those.
        if (const std::optional<FeedBot> picked = LevelUpFeedSources::pickBot()) {
            bot = *picked;
        }
    }
    if (Engine::UI::Text* name = botName.Get()) {
        name->SetText(bot.user_name);
    }
    if (Engine::UI::Text* level = botLevel.Get()) {
        level->SetText(std::to_string(LevelUpFeedRules::PickLevel(Player::LevelCount(), random)));
    }
    if (LevelUpFeedSources::loadFlag) {
        // The flag may arrive after the toast is destroyed, so the callback holds a reference to
        // the image and checks it instead of using this object.
        Engine::Ref<Engine::UI::Image> flag = countryImage;
        LevelUpFeedSources::loadFlag(bot.country, [flag](const std::string& sprite) {
            if (Engine::UI::Image* image = flag.Get()) {
                image->sprite = sprite;
            }
        });
    }
    if (const std::optional<int> avatar = LevelUpFeedRules::PickAvatar(feed.avatars, bot.gender, random)) {
        if (Engine::UI::Image* picture = profilePic.Get()) {
            // The index refers to the feed's own avatar list, the same one passed to PickAvatar.
            // With no pick, the template's picture stays.
            picture->sprite = feed.avatars[static_cast<std::size_t>(*avatar)];
        }
    }
    removeRoutine = StartCoroutine(RemoveAfterShowing(Engine::Ref<UIFakeLevelUp>(&feed)));
}

Engine::Routine UIFakeLevelUpItem::RemoveAfterShowing(Engine::Ref<UIFakeLevelUp> feed) {
    co_await Engine::WaitForSeconds(kShownSeconds);
    // The hide may deactivate the toast, which would stop this routine: the removal is a delayed call,
    // which still fires then.
    Utilities::MonoExtensions::_Invoke(
        *this, "remove",
        [this, feed] {
            // The feed may be gone by now; the toast is destroyed either way. It leaves the list
            // first, while its pointer can still be compared.
            if (UIFakeLevelUp* owner = feed.Get()) {
                owner->Remove(this);
            }
            Engine::Destroy(&Owner(), 0.0f);
        },
        kHideSeconds);
    Hide();
}
