/*
 * Binds the settings panel's controls to the player's profile and applies changes as they are
 * made. Prepare finds the parts if Awake has not yet done so, adds the listeners, then copies the
 * stored values into the controls. From then on the sliders and the toggle write straight into the
 * profile in memory, and SaveAndExit stores it. Arranging runs over one shared event, whose
 * listeners also decide whether its button is shown.
 */
#include "progress/settings/ui_settings.h"

#include "engine/audio/audio_device.h"
#include "engine/core/app_identity.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/localization/localization.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/find_extensions.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"

namespace {

using Parts = Utilities::FindExtensions;

// In a race the music belongs to the race: the panel only changes what the next menu will use.
bool InRace() {
    // With no settings manager, the scene name falls back to the default of a fresh GameSettings,
    // "Game".
    const SettingsManager* manager = SettingsManager::ins();
    const std::string game = manager ? manager->gameSettings.sceneGame : GameSettings().sceneGame;
    return Engine::SceneManager::ActiveSceneName() == game;
}

}  // namespace

// The static is created on the first call and belongs to no panel, so a layout can listen before a
// settings panel exists.
Engine::UI::UIEvent<>& UISettings::ArrangeRequested() {
    static Engine::UI::UIEvent<> requested;
    return requested;
}

void UISettings::Awake() {
    UIElement::Awake();
    FindParts();
}

// The listener count is read only here: a layout that starts listening while the panel is open
// shows the button at the next enable.
void UISettings::OnEnable() {
    UIElement::OnEnable();
    if (Engine::UI::Button* arrange = arrangeButton.Get()) {
        arrange->Owner().SetActive(ArrangeRequested().ListenerCount() > 0);
    }
}

void UISettings::FindParts() {
    Engine::Object& root = Owner();
    soundSlider = Parts::FindPart<Engine::UI::Slider>(root, kPanelName, "SoundSlider");
    musicSlider = Parts::FindPart<Engine::UI::Slider>(root, kPanelName, "MusicSlider");
    vibrationToggle = Parts::FindPart<Engine::UI::Toggle>(root, kPanelName, "VibrationToggle");
    exitButton = Parts::FindPart<Engine::UI::Button>(root, kPanelName, "ExitButton");
    contactUsButton = Parts::FindPart<Engine::UI::Button>(root, kPanelName, "ContactUsButton");
    arrangeButton = Parts::FindPart<Engine::UI::Button>(root, kPanelName, "ArrangeButton");
    versionText = Parts::FindPart<Engine::UI::Text>(root, kPanelName, "VersionText");
}

void UISettings::Prepare() {
    // The openers prepare the panel as it loads, while it is still inactive and before its Awake.
    if (!soundSlider) {
        FindParts();
    }
    // Guards against binding again when Prepare runs for a later opening; with doubled listeners,
    // one exit click would save twice.
    if (!bound) {
        bound = true;
        if (auto* slider = soundSlider.Get()) {
            slider->onValueChanged.AddListener([this](float value) { SetSound(value); });
        }
        if (auto* slider = musicSlider.Get()) {
            slider->onValueChanged.AddListener([this](float value) { SetMusic(value); });
        }
        if (auto* toggle = vibrationToggle.Get()) {
            toggle->onValueChanged.AddListener([this](bool value) { SetVibration(value); });
        }
        if (auto* button = exitButton.Get()) {
            button->onClick.AddListener([this] { SaveAndExit(); });
        }
        if (auto* button = contactUsButton.Get()) {
            button->onClick.AddListener([this] { ContactUsButtonClick(); });
        }
        if (auto* button = arrangeButton.Get()) {
            button->onClick.AddListener([this] { ArrangeButtonClick(); });
        }
    }
    // The sliders are set without notifying, so opening the panel does not run SetSound or
    // SetMusic and leaves the playing volumes alone.
    const PlayerSettings& settings = Player::ins().Settings;
    if (auto* slider = soundSlider.Get()) {
        slider->SetValueWithoutNotify(settings.SoundValue);
    }
    if (auto* slider = musicSlider.Get()) {
        slider->SetValueWithoutNotify(settings.MusicValue);
    }
    if (auto* toggle = vibrationToggle.Get()) {
        // Notifying, so the marks drawn from the toggle follow; the value set is the one stored.
        toggle->SetIsOn(settings.VibrationStatus);
    }
    if (auto* version = versionText.Get()) {
        version->SetText(
            Engine::Localization::Format(Engine::Localization::Main().Get(FirstRunNames::Terms::Version),
                                         {Engine::AppIdentity::Get().version}));
    }
}

void UISettings::SetSound(float value) {
    Player::ins().Settings.SoundValue = value;
    Engine::AudioDevice::SetMasterVolume(value);
}

// The profile takes the value before the race check, so a change made during a race is kept
// although the music playing does not follow it.
void UISettings::SetMusic(float value) {
    Player::ins().Settings.MusicValue = value;
    if (InRace()) {
        return;
    }
    if (auto* sound = Utilities::Audio::SoundManager::ins()) {
        sound->musicVolume = value;
        sound->SetMusicVolume(value);
    }
}

void UISettings::SetVibration(bool value) {
    Player::ins().Settings.VibrationStatus = value;
}

// The panel closes even when saving fails; the error is logged and the new values stay in the
// profile in memory.
void UISettings::SaveAndExit() {
    if (const Engine::PlatformStatus saved = Player::Save(false, false); !saved) {
        Engine::Logger::Error(std::string(kPanelName) +
                              ": the settings could not be saved: " + saved.message);
    }
    Hide();
}

void UISettings::ContactUsButtonClick() {
    const SettingsManager* manager = SettingsManager::ins();
    Engine::UrlOpener::Open(manager ? manager->settings.urlWebSite : Utilities::Settings().urlWebSite);
}

// Saving and hiding come first, so the panel has been told to close by the time the layout enters
// its edit mode.
void UISettings::ArrangeButtonClick() {
    SaveAndExit();
    ArrangeRequested().Invoke();
}
