/*
 * Ties hooks that the menu, level-up feed and connection check leave open to the game's settings,
 * social session, bots and flag pictures. Install fills them in once from the options; AfterFrame
 * then opens the console at start when asked, and ConsoleKey toggles it on demand.
 */
#include "app/first_run_link.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/command_line.h"
#include "engine/assets/asset_root.h"
#include "engine/core/scene_manager.h"
#include "engine/localization/text_case.h"
#include "engine/render/scene/render_context.h"
#include "engine/ui/sprites.h"
#include "framework/core/check_internet_manager.h"
#include "framework/scenes/fader.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/data/bot_data.h"
#include "progress/console/console_manager.h"
#include "progress/levelup/level_up_feed_sources.h"
#include "progress/menu/menu_hooks.h"
#include "progress/policy/first_run_components.h"
#include "progress/settings/ui_settings.h"
#include "social/session/vemra_social.h"

namespace {

// Set once the start-up opening has worked, so AfterFrame doesn't toggle the console again on
// later frames.
bool consoleOpened = false;

// The flag picture of a country code (tools/images draws them), else the neutral one; loaded into the
// renderer the first time a window shows it.
std::string FlagSprite(const std::string& country) {
    // Upper case first, so "us" finds Flag_US.png. Only two letters A to Z go on to the file test;
    // "usa" or an empty code gets the neutral flag.
    std::string code = Engine::TextCase::ToUpperInvariant(country);
    const bool letters = code.size() == 2 &&
                         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    std::string sprite = "Flag_" + code;
    if (!letters || !std::filesystem::exists(Engine::AssetRoot::Get() / "Images" / (sprite + ".png"))) {
        sprite = "Flag__Default";
    }
    // Without a current renderer nothing is loaded and just the name is returned.
    if (Engine::Renderer* renderer = Engine::RenderContext::Current();
        renderer != nullptr && !Engine::UI::Sprites::Find(sprite)) {
        Engine::UI::Sprites::Load(*renderer, sprite);
    }
    return sprite;
}

}  // namespace

void FirstRunLink::Register() {
    RegisterFirstRunComponents();
}

void FirstRunLink::Install(const AppOptions& options) {
    MenuHooks::prepareSettings = [](Engine::Object* panel) {
        if (UISettings* settings = panel ? panel->GetComponent<UISettings>() : nullptr) {
            settings->Prepare();
        }
    };
    LevelUpFeedSources::isAuthenticated = [] {
        // No social object counts as not signed in.
        const Vemra::SocialApi::VemraSocial* social = Vemra::SocialApi::VemraSocial::ins();
        return social != nullptr && social->isAuthenticated;
    };
    LevelUpFeedSources::pickBot = []() -> std::optional<FeedBot> {
        const BotData* bots = Engine::SceneManager::FindObjectOfType<BotData>(true);
        const std::optional<Bot> bot = bots ? bots->PickBot() : std::nullopt;
        if (!bot) {
            return std::nullopt;
        }
        return FeedBot{bot->user_name, bot->gender, bot->country};
    };
    LevelUpFeedSources::loadFlag = [](const std::string& country, LevelUpFeedSources::FlagLoaded loaded) {
        // Answers before the call returns, so the receiver must be ready for that.
        loaded(FlagSprite(country));
    };
    // A headless run watches the connection only when a probe address was given for it (the tests'
    // local server).
    const char* probe = std::getenv("WORDRACE_URL_WEBSITE");
    // A window always watches; headless, an unset or empty variable turns the watch off.
    Utilities::CheckInternetManager::watchEnabled = !options.headless || (probe != nullptr && *probe != '\0');
}

void FirstRunLink::AfterFrame(const AppOptions& options) {
    // Waits until the fade overlay is fully clear.
    if (!options.console || consoleOpened || Utilities::Fader::OverlayColour().a > 0.0f) {
        return;
    }
    if (Utilities::UI::UIManager::ins() != nullptr) {
        // A false result leaves the flag down, and the next frame tries again.
        consoleOpened = ConsoleManager::Toggle();
    }
}

void FirstRunLink::ConsoleKey() {
    ConsoleManager::Toggle();
}
