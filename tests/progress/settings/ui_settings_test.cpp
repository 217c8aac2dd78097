/*
 * Drives the settings panel by tapping its drawn controls and compares the control's value, the
 * player's settings in memory and the stored save text. The fixture sets up a music source the
 * sliders can reach, and hands out panels that were prepared before they show. Much of the state
 * is static (music pointers, listeners, master volume), so tear-down puts it back. A test that
 * starts another scene has to add the music again before it opens the panel.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app_identity.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/audio/sound_manager.h"
#include "progress/policy/first_run_fixture.h"
#include "progress/settings/settings_manager.h"
#include "progress/settings/ui_settings.h"

namespace {

// The settings panel over the menu or the race, with the scene's sound manager playing music.
class SettingsPanelTest : public FirstRunFixture {
protected:
    void SetUp() override {
        // The base comes first, since AddMusic asks for managers and runs a frame. A failed ASSERT
        // in here makes gtest skip the test body, but TearDown still runs.
        FirstRunFixture::SetUp();
        AddMusic();
    }
    void TearDown() override {
        // These pointers are static and outlive the fixture; left set, they would carry this
        // test's music into the next one.
        Utilities::Audio::SoundManagerBase::musicSource = nullptr;
        Utilities::Audio::SoundManagerBase::musicObject = nullptr;
        // A test that leaves early through an ASSERT never reaches its own RemoveListener. Its
        // listener captures a local by reference, so it must not stay registered.
        UISettings::ArrangeRequested().RemoveAllListeners();
        // The sound slider changes the device's master volume, which is not part of the fixture.
        Engine::AudioDevice::SetMasterVolume(1.0f);
        FirstRunFixture::TearDown();
    }

    // The scene's managers, as the game has them: the persistent settings manager has started.
    void AddMusic() {
        ASSERT_NE(SettingsManager::ins(), nullptr);
        Frame();
        Engine::Object::Create("Sound").AddComponent<Utilities::Audio::SoundManager>();
        Engine::Object& music = Engine::Object::Create("Music");
        source = &music.AddComponent<Engine::AudioSource>();
        // Half volume is the mark the race test looks for later: still 0.5 means the slider did
        // not reach the source.
        source->SetVolume(0.5f);
        Utilities::Audio::SoundManagerBase::musicObject = &music;
        Utilities::Audio::SoundManagerBase::musicSource = source;
    }

    // Opens the panel as the settings buttons do: prepared as it loads, before it first shows.
    UISettings* OpenSettings() {
        // The callback may get a null object or one without the component; Prepare is then
        // skipped, and callers check the returned panel themselves.
        UISettings* panel = Open<UISettings>("UISettings", [](Engine::Object* loaded) {
            if (auto* settings = loaded ? loaded->GetComponent<UISettings>() : nullptr) {
                settings->Prepare();
            }
        });
        Frame();
        return panel;
    }

    // A tap at a fraction of the named control's width, on its middle line.
    static void TapAcross(const std::string& name, float fraction) {
        Engine::Object* object = Engine::SceneManager::FindObject(name);
        // A failed ASSERT returns from this helper alone. The test goes on without the tap, and
        // its next expectation shows the control unmoved.
        ASSERT_NE(object, nullptr) << name;
        // The rectangle is read from the layout, so the layout is brought up to date first.
        Engine::UI::UISystem::UpdateLayout();
        const auto rect = Engine::UI::UISystem::ScreenRect(*object);
        ASSERT_TRUE(rect) << name << " is drawn";
        // A control at x 100, y 50, 200 wide and 40 high, tapped at fraction 0.9, gets the point
        // (280, 70).
        PointerTaps::TapAt({rect->x + rect->width * fraction, rect->y + rect->height / 2}, Frame);
    }

    // Belongs to the scene's music object; each AddMusic points it at the new one.
    Engine::AudioSource* source = nullptr;
};

TEST_F(SettingsPanelTest, SlidersChangeTheVolumesAtOnceAndOnlyExitSaves) {
    UISettings* panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->musicSlider->Value(), 0.5f) << "a new profile's music value";
    EXPECT_EQ(TextOf(panel->Owner(), "VersionText"), "Version " + Engine::AppIdentity::Get().version);

    TapAcross("MusicSlider", 0.9f);
    // The tap need not land on exactly 0.9, so the value the slider took is read once and serves
    // as the reference for all later checks, the restart included.
    const float music = panel->musicSlider->Value();
    EXPECT_GT(music, 0.8f);
    EXPECT_FLOAT_EQ(source->Volume(), music) << "the music follows the slider at once";
    TapAcross("SoundSlider", 0.1f);
    const float sound = panel->soundSlider->Value();
    EXPECT_LT(sound, 0.2f);
    // Sound goes to the device's master volume, while music goes to its own source.
    EXPECT_FLOAT_EQ(Engine::AudioDevice::GetMasterVolume(), sound);
    ASSERT_TRUE(Tap("VibrationToggle"));
    EXPECT_FALSE(Player::ins().Settings.VibrationStatus);
    EXPECT_TRUE(Utilities::FindExtensions::FindChild(&panel->Owner(), "Off")->ActiveSelf())
        << "the off mark shows while vibration is off";

    EXPECT_EQ(Engine::StoredSettings::Default().GetString("SaveData").find("\"VibrationStatus\":false"),
              std::string::npos)
        << "moving the controls saves nothing";
    ASSERT_TRUE(Tap("ExitButton"));
    // Gives the closing a second to finish before asking what is shown.
    Wait(1.0);
    EXPECT_EQ(Shown<UISettings>(), nullptr) << "exit closes the panel";

    // A restart: the stored values come back on the controls.
    StartScene("Menu");
    AddMusic();
    // Read before the panel opens again, so the values can come from storage and not from the
    // controls.
    EXPECT_FLOAT_EQ(Player::ins().Settings.MusicValue, music);
    EXPECT_FLOAT_EQ(Player::ins().Settings.SoundValue, sound);
    EXPECT_FALSE(Player::ins().Settings.VibrationStatus);
    UISettings* again = OpenSettings();
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->musicSlider->Value(), music);
    EXPECT_FLOAT_EQ(again->soundSlider->Value(), sound);
    EXPECT_FALSE(again->vibrationToggle->IsOn());
}

TEST_F(SettingsPanelTest, InARaceTheMusicSliderOnlyChangesTheStoredValue) {
    StartScene(GameSettings().sceneGame);
    AddMusic();
    UISettings* panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    TapAcross("MusicSlider", 0.9f);
    EXPECT_GT(Player::ins().Settings.MusicValue, 0.8f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f) << "the race's music keeps its volume";
    // Closing without exit keeps the change in memory, unsaved.
    panel->Hide();
    Wait(1.0);
    EXPECT_GT(Player::ins().Settings.MusicValue, 0.8f);
    // Drops the player held in memory. The next ins() builds it from storage, and 0.5, the value
    // of a new profile, shows that 0.9 was not written.
    Player::Unload();
    EXPECT_FLOAT_EQ(Player::ins().Settings.MusicValue, 0.5f);
}

TEST_F(SettingsPanelTest, ContactOpensTheWebSiteInTheBrowser) {
    ASSERT_NE(OpenSettings(), nullptr);
    ASSERT_TRUE(Tap("ContactUsButton"));
    // Must hold before opened[0] is read.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], SettingsManager::ins()->settings.urlWebSite);
}

TEST_F(SettingsPanelTest, ArrangeIsOfferedOnlyWhileALayoutListens) {
    UISettings* panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Tap("ArrangeButton")) << "no arrangeable screen: no entry";
    // Closed and opened again below, so that the panel is prepared once without a listener and
    // once with one.
    panel->Hide();
    Wait(1.0);

    int requests = 0;
    const int listener = UISettings::ArrangeRequested().AddListener([&] {
        ++requests;
        // Checked inside the callback, at the moment of the request: a save that came after the
        // event would fail here.
        EXPECT_NE(Engine::StoredSettings::Default().GetString("SaveData"), "") << "saved before arranging";
    });
    ASSERT_NE(OpenSettings(), nullptr);
    ASSERT_TRUE(Tap("ArrangeButton"));
    Wait(1.0);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(Shown<UISettings>(), nullptr) << "the panel gives way to the layout";
    UISettings::ArrangeRequested().RemoveListener(listener);
}

}  // namespace
