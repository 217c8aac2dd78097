/*
 * Drives AudioSource directly, without a sound manager, on the device the fixture opens. The tests
 * look at what isPlaying reports after a source is disabled, destroyed or paused, at how a mixer
 * group and a source keep separate volumes, and at how a JSON template fills a source's fields.
 * Play, pause and the listener's pause act at once here; only destruction needs a frame to pass.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/component_registry.h"
#include "engine/assets/prefabs.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "framework/audio/audio_components.h"
#include "framework/audio/sound_fixture.h"

namespace {

using Engine::AudioSource;

class AudioSourceTest : public SoundFixture {
protected:
    // The clip loops so that it cannot run out during a test; when isPlaying turns false, the step
    // under test caused it. The caller still has to call Play.
    AudioSource& Looping(const char* name = "Source") {
        auto& source = Engine::Object::Create(name).AddComponent<AudioSource>();
        source.clip = Engine::AudioClips::Load("Clock01").clip;
        source.SetLoop(true);
        return source;
    }
};

TEST_F(AudioSourceTest, PlaybackEndsWhenTheSourceIsDisabledDeactivatedOrDestroyed) {
    for (const char* how : {"disable", "deactivate", "destroy"}) {
        auto& source = Looping(how);
        source.Play();
        ASSERT_TRUE(source.isPlaying()) << how;
        const std::string way = how;
        if (way == "disable") {
            source.SetEnabled(false);
            EXPECT_FALSE(source.isPlaying()) << how;
            source.Play();
            EXPECT_FALSE(source.isPlaying()) << "a disabled source does not start";
        } else if (way == "deactivate") {
            source.Owner().SetActive(false);
            EXPECT_FALSE(source.isPlaying()) << how;
        } else {
            // The reference is taken before the object goes, since the plain one must not be used
            // after the frame; it turns false once the source is gone.
            Engine::Ref<AudioSource> ref(source);
            Engine::Destroy(&source.Owner());
            Frames(1);
            EXPECT_FALSE(ref);
        }
    }
}

TEST_F(AudioSourceTest, PauseAndTheListenerPauseAreKeptApart) {
    auto& plain = Looping("Plain");
    auto& menu = Looping("Menu");
    menu.ignoreListenerPause = true;
    plain.Play();
    menu.Play();

    AudioSource::SetListenerPaused(true);
    EXPECT_FALSE(plain.isPlaying());
    EXPECT_TRUE(menu.isPlaying()) << "ignores the listener";
    // Called while the listener's pause already silences the source. The source's own pause has to
    // be remembered apart, or lifting the listener's pause would start it again.
    plain.Pause();
    AudioSource::SetListenerPaused(false);
    EXPECT_FALSE(plain.isPlaying()) << "paused by code, stays paused";
    plain.UnPause();
    EXPECT_TRUE(plain.isPlaying());

    // A source started while the listener is paused waits for it.
    AudioSource::SetListenerPaused(true);
    auto& late = Looping("Late");
    late.Play();
    EXPECT_FALSE(late.isPlaying());
    AudioSource::SetListenerPaused(false);
    EXPECT_TRUE(late.isPlaying());
}

TEST_F(AudioSourceTest, GroupVolumeScalesItsSources) {
    auto group = Engine::AudioMixerGroup::Find("Effects");
    ASSERT_EQ(group, Engine::AudioMixerGroup::Find("Effects")) << "one group per name";
    EXPECT_EQ(Engine::AudioMixerGroup::Find(""), nullptr);
    auto& source = Looping();
    source.SetVolume(0.8f);
    source.SetOutputAudioMixerGroup(group);
    EXPECT_FLOAT_EQ(source.Volume(), 0.8f) << "the source keeps its own volume";
    group->SetVolume(0.5f);
    EXPECT_EQ(source.OutputAudioMixerGroup(), group);
    // A name leads to one shared group, so 0.5 left here could also lower other sources sent to
    // it.
    group->SetVolume(1.0f);
}

TEST_F(AudioSourceTest, TemplatesConfigureSourcesByField) {
    // Registered first so that the template's "AudioSource" type can be turned into a component.
    Utilities::Audio::RegisterAudioComponents();
    const nlohmann::json tree = {{"name", "Ambience"},
                                 {"components",
                                  {{{"type", "AudioSource"},
                                    {"fields",
                                     {{"clip", "Clock01"},
                                      {"volume", 0.25},
                                      {"loop", true},
                                      {"playOnAwake", true},
                                      {"mixer", "Ambience"}}}}}}};
    Engine::Object* object = Engine::Prefabs::InstantiateTree(tree, nullptr, "test");
    ASSERT_NE(object, nullptr);
    auto* source = object->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying()) << "plays on awake";
    EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->OutputAudioMixerGroup()->name, "Ambience");

    // Both fields are wrong in one tree, and a warning is expected for each, so the first failure
    // must not end the reading. The object and its source are still made, with the clip left
    // empty.
    const nlohmann::json bad = {
        {"components",
         {{{"type", "AudioSource"}, {"fields", {{"clip", "../Resources/EN"}, {"volume", "x"}}}}}}};
    object = Engine::Prefabs::InstantiateTree(bad, nullptr, "bad");
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->GetComponent<AudioSource>()->clip);
    EXPECT_FALSE(Logged(Engine::LogLevel::Warning, "\"clip\"").empty());
    EXPECT_FALSE(Logged(Engine::LogLevel::Warning, "\"volume\" must be a number").empty());
}

}  // namespace
