/*
 * Checks audio sources, the listener, clips and mixers through what they report while engine
 * frames move the audio clock. SetUp gives each test one source with a 2 s clip on an active
 * object. Sounds that start are entered in the audio system's play log, where tests read when a
 * sound began, from which object, through which group and how loud. Mixer blends are moved on by
 * the same frames.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{

// Frames of 1/8 s keep every sum exact.
constexpr float kFrame = 0.125f;

class AudioTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // 2 s are 16 frames at pitch 1, the number behind most frame counts below.
        clip = AudioClip::FromSeconds("coffeePour", 2.0f);
        channel = GameObject::Create("SFX Channel (2)");
        source = channel->AddComponent<AudioSource>();
        source->SetClip(clip);
    }

    // Entries add up over a whole test, so the expected sizes count each start since its
    // beginning.
    const std::deque<AudioPlayRecord>& Log() { return Engine().System<AudioSystem>().playLog(); }

    std::shared_ptr<AudioClip> clip;
    GameObject* channel = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, PlaybackEndsAtTheClipLengthScaledByPitch)
{
    struct Case
    {
        float pitch;
        bool loop;
        int framesPlaying; // frames after which it still plays; it ends on the next
    };
    // The end comes after 2 / 0.125 / pitch frames: 16, 8 and 32. The source's time is the
    // position in the clip and not the time elapsed: at pitch 2, 7 frames give 1.75.
    const Case cases[] = {{1.0f, false, 15}, {2.0f, false, 7}, {0.5f, false, 31}};
    for (const auto& c : cases)
    {
        source->SetPitch(c.pitch);
        source->SetLoop(c.loop);
        source->Play();
        Step(c.framesPlaying, kFrame);
        EXPECT_TRUE(source->isPlaying()) << "pitch " << c.pitch;
        EXPECT_FLOAT_EQ(source->time(), c.framesPlaying * kFrame * c.pitch);
        Step(1, kFrame);
        EXPECT_FALSE(source->isPlaying()) << "pitch " << c.pitch;
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
    }

    source->SetPitch(1.0f);
    source->SetLoop(true);
    source->Play();
    // 20 frames are 2.5 s; the loop wraps at 2 and leaves 0.5.
    Step(20, kFrame);
    EXPECT_TRUE(source->isPlaying()) << "a loop goes on";
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
}

TEST_F(AudioTest, AudioClockIsRealTime)
{
    Time::SetTimeScale(0.0f);
    source->Play();
    Step(4, kFrame);
    EXPECT_FLOAT_EQ(source->time(), 0.5f) << "sound goes on while the game is paused";
    EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), 0.5);
}

TEST_F(AudioTest, DelayedAndScheduledStartsAreLoggedWhenTheyHappen)
{
    auto mixer = AudioMixer::Create("Main");
    auto sfx = mixer->AddGroup("SFX");
    source->SetOutputAudioMixerGroup(sfx);
    // Moves the clock off 0, to 0.25. The start is then due at 0.25 + 0.5 = 0.75, four frames
    // after the call, and a delay counted from the clock's zero would show up as 0.5.
    Step(2, kFrame);
    // The argument is a delay in samples, 44100 to the second.
    source->Play(uint64_t{22050}); // half a second
    EXPECT_TRUE(source->isPlaying()) << "waiting counts as playing";
    EXPECT_TRUE(Log().empty());
    Step(3, kFrame);
    EXPECT_TRUE(Log().empty());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    Step(1, kFrame);
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_DOUBLE_EQ(Log()[0].dspTime, 0.75);
    EXPECT_EQ(Log()[0].clip, "coffeePour");
    EXPECT_EQ(Log()[0].source, "SFX Channel (2)");
    EXPECT_EQ(Log()[0].group, "Master/SFX");
    EXPECT_FALSE(Log()[0].oneShot);

    // A delay in seconds: 0.25 is two frames, so the new log entry comes with the second.
    source->PlayDelayed(0.25f);
    Step(1, kFrame);
    EXPECT_EQ(Log().size(), 1u);
    Step(1, kFrame);
    EXPECT_EQ(Log().size(), 2u);
    // Takes a moment on the audio clock and not a delay, hence the sum; 1 s ahead is eight frames.
    source->PlayScheduled(AudioSettings::dspTime() + 1.0);
    Step(7, kFrame);
    EXPECT_EQ(Log().size(), 2u);
    Step(1, kFrame);
    EXPECT_EQ(Log().size(), 3u);
    source->PlayScheduled(0.0); // in the past: now
    EXPECT_EQ(Log().size(), 4u);
}

TEST_F(AudioTest, OneShotsPlayBesideTheClipAndAreRecorded)
{
    auto lid = AudioClip::FromSeconds("lidOn", 0.5f);
    source->SetVolume(0.8f);
    source->PlayOneShot(lid, 0.5f);
    EXPECT_TRUE(source->isPlaying()) << "the one-shot sounds";
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_TRUE(Log()[0].oneShot);
    // The source's volume times the scale of the one-shot: 0.8 x 0.5.
    EXPECT_FLOAT_EQ(Log()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(source->time(), 0.0f) << "the clip itself did not start";
    // The lid lasts 0.5 s, four frames, so it still sounds after three.
    Step(3, kFrame);
    EXPECT_TRUE(source->isPlaying());
    Step(1, kFrame);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->PlayOneShot(lid);
    Step(4, kFrame);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f) << "a one-shot does not disturb the clip";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PausesHoldThePosition)
{
    source->Play();
    Step(2, kFrame);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Frames that pass during the pause are not made up for: playback goes on from 0.25, and two
    // more frames give 0.5.
    Step(4, kFrame);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->UnPause();
    Step(2, kFrame);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);

    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->SetClip(clip);
    music->SetIgnoreListenerPause(true);
    music->Play();
    // The listener's pause holds all sources except those told to ignore it, so over two frames
    // only the music moves on, to 0.25.
    AudioListener::SetPause(true);
    Step(2, kFrame);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    EXPECT_FLOAT_EQ(music->time(), 0.25f);
    AudioListener::SetPause(false);
    // Volumes above 1 are cut to 1.
    AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioTest, DisabledSourcesDoNotPlayAndBadInputIsRefused)
{
    testsupport::LogCapture log;
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying()) << "disabling stops";
    // Refused with a warning, not kept for the time when the source is enabled again.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("cannot Play while disabled", LogLevel::Warning));

    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("PlayOneShot without a clip", LogLevel::Warning));
    EXPECT_EQ(AudioClip::Find("missingSound"), nullptr);
    EXPECT_TRUE(log.Contains("AudioClip 'missingSound' is not registered", LogLevel::Warning));
    // The zero among the arguments rules the clip out, and Create returns null instead of a clip.
    EXPECT_EQ(AudioClip::Create("bad", 10, 0, 44100), nullptr);
    // Find knows only registered clips, and it hands back the same shared clip.
    AudioClip::Register(clip);
    EXPECT_EQ(AudioClip::Find("coffeePour"), clip);

    // Play on awake starts when the object becomes active.
    channel->SetActive(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());
    channel->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, ClipAtPointPlaysOnItsOwnObjectUntilItEnds)
{
    AudioSource::PlayClipAtPoint(AudioClip::FromSeconds("moneyIn", 0.25f), {1, 2, 3});
    GameObject* temp = GameObject::Find("One shot audio");
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->transform()->position(), Vector3(1, 2, 3));
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].clip, "moneyIn");
    // The clip lasts two frames. The object made for it is still there after the first and gone
    // after the second.
    Step(1, kFrame);
    EXPECT_NE(GameObject::Find("One shot audio"), nullptr);
    Step(1, kFrame);
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioTest, MixerGroupsSnapshotsAndExposedParameters)
{
    auto mixer = AudioMixer::Create("Main");
    auto music = mixer->AddGroup("Music");
    auto sfx = mixer->AddGroup("SFX");
    // The second argument is the parent's path; without it a group goes under Master. An unknown
    // parent, as below, gives null and adds nothing, so the count of 4 is Master and three groups.
    auto jingles = mixer->AddGroup("Jingles", "Master/Music");
    EXPECT_EQ(mixer->AddGroup("Orphan", "Master/Nowhere"), nullptr);
    EXPECT_EQ(jingles->path(), "Master/Music/Jingles");
    EXPECT_EQ(mixer->groups().size(), 4u);
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 4u);
    // Names match whole parts of a path: Music finds itself and Master/Music/Jingles, while Mus
    // finds nothing.
    EXPECT_EQ(mixer->FindMatchingGroups("Music").size(), 2u);
    EXPECT_EQ(mixer->FindMatchingGroups("Master/SFX").front(), sfx);
    EXPECT_TRUE(mixer->FindMatchingGroups("Mus").empty());

    auto all = mixer->AddSnapshot("All");
    auto none = mixer->AddSnapshot("None");
    none->SetGroupVolume("Master/Music", -80.0f);
    none->SetGroupVolume("Master/SFX", -80.0f);
    // The first snapshot added is the current one until a transition is asked for.
    EXPECT_EQ(mixer->currentSnapshot(), all.get());
    EXPECT_EQ(mixer->FindSnapshot("None"), none);
    EXPECT_EQ(mixer->FindSnapshot("Other"), nullptr);

    // The target counts as current from the start, while the volumes move in decibels: half of 1 s
    // takes 0 to -40.
    none->TransitionTo(1.0f);
    EXPECT_EQ(mixer->currentSnapshot(), none.get());
    Step(4, kFrame);
    EXPECT_TRUE(mixer->isTransitioning());
    EXPECT_FLOAT_EQ(music->volume(), -40.0f);
    EXPECT_FLOAT_EQ(jingles->volume(), 0.0f);
    // Gain is a linear factor that includes the parents: 10^(-40 / 20) = 0.01, although the
    // group's own volume is 0 dB.
    EXPECT_FLOAT_EQ(jingles->gain(), 0.01f) << "-40 dB from its parent";
    Step(4, kFrame);
    EXPECT_FALSE(mixer->isTransitioning());
    EXPECT_FLOAT_EQ(sfx->volume(), -80.0f);
    all->TransitionTo(0.0f);
    EXPECT_FLOAT_EQ(sfx->volume(), 0.0f) << "no time: at once";

    float value = 123.0f;
    // Before the name is exposed both calls fail, and the failed read leaves value as it was.
    EXPECT_FALSE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", -10.0f));
    EXPECT_FLOAT_EQ(value, 123.0f);
    ASSERT_TRUE(mixer->ExposeParameter("MusicVolume", music->volumeParameter()));
    EXPECT_FALSE(mixer->ExposeParameter("Nothing", "Master/Nowhere.volume"));
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -10.0f));
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -10.0f);
    none->TransitionTo(0.0f);
    EXPECT_FLOAT_EQ(music->volume(), -10.0f) << "an exposed value holds over snapshots";
    // Hands the volume back to the snapshot in force, here None with its -80.
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_FLOAT_EQ(music->volume(), -80.0f);
}

} // namespace
