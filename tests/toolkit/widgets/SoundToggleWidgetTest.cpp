/*
 * Exercises the sound toggle against a real audio manager, with an interface component and a mixer
 * of two groups and four snapshots behind it. The fixture publishes the manager through the
 * facade, and the tests then set and read the switches there. The widget gets two plain objects as
 * its on and off visuals, so a test can check the stored switches and the active visual together.
 */
#include "toolkit/widgets/SoundToggleWidget.h"
#include "core/facade/Zirodadu.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioInterface.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioSoundList.h"
#include "toolkit/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using VTCore::Zirodadu;

class SoundToggleWidgetTest : public toolkittest::ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        auto mixer = engine::AudioMixer::Create("GameMixer");
        mixer->AddGroup("Music");
        mixer->AddGroup("SFX");
        auto all = mixer->AddSnapshot("All"), none = mixer->AddSnapshot("None");
        auto music = mixer->AddSnapshot("Music"), sfx = mixer->AddSnapshot("SFX");
        auto* object = engine::GameObject::Create("Audio");
        auto* delegate = object->AddComponent<VTAudio::AudioInterface>(
            mixer, all, none, music, sfx, std::make_shared<VTAudio::AudioSoundList>());
        m_audio = std::make_unique<VTAudio::AudioManager>();
        m_audio->Initialise(delegate);
        // The facade gets a bare pointer while m_audio keeps ownership, so the manager has to
        // outlive its registration.
        Zirodadu::InitialiseAudioZirodadu(m_audio.get());

        auto* button = engine::GameObject::Create("SoundToggle");
        on = engine::GameObject::Create("On");
        off = engine::GameObject::Create("Off");
        widget = button->AddComponent<DEZarudiza::SoundToggleWidget>();
        widget->m_on = on;
        widget->m_off = off;
    }

    void TearDown() override
    {
        // Clear the facade before the manager is destroyed, or it would hold a dangling pointer
        // during the rest of the teardown.
        Zirodadu::InitialiseAudioZirodadu(nullptr);
        m_audio.reset();
        ToolkitTest::TearDown();
    }

    std::unique_ptr<VTAudio::AudioManager> m_audio;
    DEZarudiza::SoundToggleWidget* widget = nullptr;
    engine::GameObject* on = nullptr;
    engine::GameObject* off = nullptr;
};

TEST_F(SoundToggleWidgetTest, APressSetsBothSoundsOppositeToTheMusic)
{
    struct Case
    {
        bool music, effects, after;
    };
    // The music switch alone decides the result. With music on and effects off, a press leaves
    // both off instead of swapping them; with music off and effects on, both end up on.
    for (const Case c : {Case{true, false, false}, Case{true, true, false}, Case{false, true, true}})
    {
        Zirodadu::Audio()->SetMusicEnabled(c.music);
        Zirodadu::Audio()->SetSFXEnabled(c.effects);
        widget->OnMusicTooglePressed();
        EXPECT_EQ(Zirodadu::Audio()->MusicEnabled(), c.after);
        EXPECT_EQ(Zirodadu::Audio()->SFXEnabled(), c.after);
        EXPECT_EQ(on->activeSelf(), c.after);
        EXPECT_EQ(off->activeSelf(), !c.after);
    }
}

TEST_F(SoundToggleWidgetTest, TheStartShowsTheMusicSwitch)
{
    // Set before the first step, so the widget meets a switch that is already off. No press
    // follows, so the visuals must come from the widget's own start.
    Zirodadu::Audio()->SetMusicEnabled(false);
    Step();
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
}

} // namespace
