#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/ui/ui_base.h"
#include "progress/levelup/level_up_feed_sources.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

class UIFakeLevelUp;

// One toast of the level-up feed: a bot's avatar, flag, name and the level it "reached". It hides
// after 3 seconds and is gone a second later.
class UIFakeLevelUpItem : public Utilities::UI::UIElement {
public:
    static constexpr float kShownSeconds = 3.0f;
    static constexpr float kHideSeconds = 1.0f;

    Engine::Ref<Engine::UI::Image> profilePic;
    Engine::Ref<Engine::UI::Image> countryImage;
    Engine::Ref<Engine::UI::Text> botName;
    Engine::Ref<Engine::UI::Text> botLevel;
    FeedBot bot;
    Engine::RoutineHandle removeRoutine;

    // Picks the bot, its level, flag and avatar, and starts the removal.
    void Prepare(UIFakeLevelUp& feed);

    void Awake() override;

private:
    Engine::Routine RemoveAfterShowing(Engine::Ref<UIFakeLevelUp> feed);
};
