/*
 * Exercises the audio manager end to end on a mixer built in code: channels per mixer group,
 * snapshots that mute music or effects, clip callbacks, fades and pauses. Calls go either to the
 * manager directly or through Zirodadu, which forwards to the same manager, and results are read
 * from the audio sources, the mixer's current snapshot and the engine's play log. Time moves only
 * when a test steps it, so waits and fades are checked just before and just after their expected
 * end.
 */
#include "ads/AdEvents.h"
#include "core/events/CoreEvents.h"
#include "core/ui/PopUpServices.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneManager.h"
#include "services/ServiceFixture.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioChannel.h"
#include "services/audio/AudioInterface.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioSoundList.h"
#include "settings/sections/AudioSettings.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>

using VTAudio::AudioClipReference;
using VTAudio::AudioManager;
using VTCore::Zirodadu;

namespace
{

class AudioTest : public servicetest::ServiceTest<>
{
protected:
    // The mixer and sound list must exist before CreateManager, which hands them to the interface
    // that the manager builds its channels from.
    void SetUp() override
    {
        ServiceTest::SetUp();
        BuildMixer();
        CreateManager();
    }

    void BuildMixer()
    {
        mixer = engine::AudioMixer::Create("GameMixer");
        mixer->AddGroup("Music");
        mixer->AddGroup("SFX");
        mixer->AddGroup("Ambience");
        mixer->AddGroup("MoneyIn");
        // Channel numbers follow group order: Master is 0, then Music 1, SFX 2, Ambience 3 and
        // MoneyIn 4. Starting the stations at 5 makes each station's number equal its channel
        // number, up to 20. Inserting a group earlier would shift the numbers the tests use.
        for (int station = 5; station <= 20; ++station)
            mixer->AddGroup("Station" + std::to_string(station));
        all = mixer->AddSnapshot("All");
        none = mixer->AddSnapshot("None");
        music = mixer->AddSnapshot("Music");
        sfx = mixer->AddSnapshot("SFX");
        // A snapshot is named after what stays audible: None and SFX pull the Music group down to
        // -80 dB, None and Music do the same to the SFX group, and All overrides nothing.
        for (const auto& snapshot : {none, sfx})
            snapshot->SetGroupVolume("Master/Music", -80.f);
        for (const auto& snapshot : {none, music})
            snapshot->SetGroupVolume("Master/SFX", -80.f);

        sounds = std::make_shared<VTAudio::AudioSoundList>();
        sounds->buttonPositive = {engine::AudioClip::FromSeconds("buttonPositive", 0.5f), 0.8f};
        sounds->MusicMain = {engine::AudioClip::FromSeconds("MusicMain", 2.0f), 1.0f};
        sounds->ambience = {engine::AudioClip::FromSeconds("ambience", 1.0f), 0.5f};
        sounds->ButtonNegative = {engine::AudioClip::FromSeconds("ButtonNegative", 0.3f), 1.0f};
    }

    void CreateManager()
    {
        auto* object = engine::GameObject::Create("Audio");
        audioInterface = object->AddComponent<VTAudio::AudioInterface>(mixer, all, none, music, sfx, sounds);
        manager = std::make_unique<AudioManager>();
        // The lambda looks at remote on each call, so a test can swap or clear the section later
        // without rebuilding the manager. An empty optional becomes null, meaning no audio section
        // at all.
        manager->SetAudioSettingsSource([this]() -> const VTGameSettings::AudioSettings*
                                        { return remote ? &*remote : nullptr; });
        manager->Initialise(audioInterface);
        // Only a raw pointer is passed on; the fixture's unique_ptr keeps ownership, and tests may
        // destroy the manager early.
        Zirodadu::InitialiseAudioZirodadu(manager.get());
    }

    std::string Snapshot() const { return mixer->currentSnapshot() ? mixer->currentSnapshot()->name() : ""; }

    static VTGameSettings::AudioSettings Section(const char* json)
    {
        VTGameSettings::AudioSettings section;
        section.ParseResponse(VTCore::JsonSerializer::JsonDecode(json).AsTable(), true);
        return section;
    }

    // The log belongs to the engine and grows over the whole test, so tests compare its total size
    // or look at the last entry.
    const std::deque<engine::AudioPlayRecord>& PlayLog()
    {
        return Engine().System<engine::AudioSystem>().playLog();
    }

    std::shared_ptr<engine::AudioMixer> mixer;
    std::shared_ptr<engine::AudioMixerSnapshot> all, none, music, sfx;
    std::shared_ptr<VTAudio::AudioSoundList> sounds;
    VTAudio::AudioInterface* audioInterface = nullptr;
    std::unique_ptr<AudioManager> manager;
    std::optional<VTGameSettings::AudioSettings> remote;
};

TEST_F(AudioTest, EveryMixerGroupGetsANumberedChannelThatOutlivesSceneChanges)
{
    // Sixteen stations, four named groups and Master make 21, so valid channel numbers run from 0
    // to 20.
    ASSERT_EQ(manager->ChannelCount(), 21);
    EXPECT_NE(engine::GameObject::Find("Master Channel (0)"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Station20 Channel (20)"), nullptr);
    EXPECT_EQ(Zirodadu::Audio()->GetChannel(AudioManager::CHANNEL_SFX)->GetAudioMixerGroup()->name(), "SFX");
    EXPECT_EQ(manager->GetAudioSourceForChannel(1)->outputAudioMixerGroup()->path(), "Master/Music");
    EXPECT_EQ(manager->GetChannel(3)->gameObject()->sceneHandle(), engine::SceneManager::kDontDestroyOnLoad);
    EXPECT_EQ(Zirodadu::Audio()->AudioSoundList(), sounds.get());
    EXPECT_EQ(sounds->Find("ambience"), &sounds->ambience);
    EXPECT_EQ(sounds->Fields()[2].first, "sliderOn");
    EXPECT_EQ(sounds->Fields()[3].first, "sliderOff");
}

TEST_F(AudioTest, SnapshotFollowsThePlayersSwitchesAndTheRemoteSection)
{
    struct Case
    {
        const char* name;
        bool musicSwitch, sfxSwitch;
        const char* section; // null: no audio section
        const char* snapshot;
        bool musicEnabled, sfxEnabled;
    };
    // Music or effects count as enabled only if the player's switch is on and the section, when
    // there is one, allows it. In the last case the player turns music off and the section turns
    // effects off, so neither is left and the snapshot is None.
    const std::vector<Case> cases = {
        {"both on, no section", true, true, nullptr, "All", true, true},
        {"music off", false, true, nullptr, "SFX", false, true},
        {"effects off", true, false, nullptr, "Music", true, false},
        {"both off", false, false, nullptr, "None", false, false},
        {"remote allows both", true, true, R"({"enableMusic": true, "enableSFX": true})", "All", true, true},
        {"remote effects off", true, true, R"({"enableMusic": true, "enableSFX": false})", "Music", true,
         false},
        {"remote music off", true, true, R"({"enableMusic": false, "enableSFX": true})", "SFX", false, true},
        {"remote off, player off", false, true, R"({"enableMusic": true, "enableSFX": false})", "None", false,
         false},
    };
    for (const auto& c : cases)
    {
        // Assigning remote notifies nobody, so it has to happen before the two setters, which move
        // the mixer. Without the reset a section from an earlier case would leak into the next
        // one.
        if (c.section)
            remote = Section(c.section);
        else
            remote.reset();
        Zirodadu::Audio()->SetMusicEnabled(c.musicSwitch);
        Zirodadu::Audio()->SetSFXEnabled(c.sfxSwitch);
        EXPECT_EQ(Snapshot(), c.snapshot) << c.name;
        EXPECT_EQ(Zirodadu::Audio()->MusicEnabled(), c.musicEnabled) << c.name;
        EXPECT_EQ(Zirodadu::Audio()->SFXEnabled(), c.sfxEnabled) << c.name;
        // The default passed is the opposite of the expected value, so a key that was never
        // written fails the check instead of passing by luck.
        EXPECT_EQ(m_save->GetBool(AudioManager::SFX_ENABLED_KEY, "", !c.sfxSwitch), c.sfxSwitch)
            << c.name << ": the player's switch is stored, never the remote one";
    }
}

TEST_F(AudioTest, SilentUntilADocumentSwitchesSoundOn)
{
    // A section that has parsed nothing has both sounds off, unlike a missing section, which
    // leaves the decision to the player's switches.
    remote = VTGameSettings::AudioSettings(); // the freshly constructed document's section
    EXPECT_EQ(Snapshot(), "All") << "until the splash completes the mixer stays in its first snapshot";
    VTCore::Events::CoreEvents::SendOnSplashScreenCompleted(true);
    EXPECT_EQ(Snapshot(), "None");
    EXPECT_FALSE(Zirodadu::Audio()->MusicEnabled());
    EXPECT_FALSE(Zirodadu::Audio()->SFXEnabled());
    EXPECT_TRUE(manager->IsMusicGameSettingEnabled() == false && manager->IsSfxGameSettingEnabled() == false);

    remote = Section(R"({"enableMusic": true, "enableSFX": true})");
    // The enabled flags follow the new section at once because they are worked out when asked; the
    // mixer moves only on a trigger, here the end of an ad.
    EXPECT_TRUE(Zirodadu::Audio()->SFXEnabled());
    manager->HandleAdShown("any");
    EXPECT_EQ(Snapshot(), "All");
}

TEST_F(AudioTest, FullScreenAdsMuteEverythingUntilTheyEnd)
{
    // With music off the state to return to is SFX, so coming back after an ad cannot be confused
    // with the mixer's initial All.
    Zirodadu::Audio()->SetMusicEnabled(false);
    ASSERT_EQ(Snapshot(), "SFX");
    VTAds::AdEvents::AdStartedShow.Raise();
    EXPECT_EQ(Snapshot(), "None");
    VTAds::AdEvents::AdShown.Raise("level_end");
    EXPECT_EQ(Snapshot(), "SFX");
    VTAds::AdEvents::AdStartedShow.Raise();
    // A failed ad has to lift the mute just as a shown one does, or the game would stay silent.
    VTAds::AdEvents::AdFailedShow.Raise();
    EXPECT_EQ(Snapshot(), "SFX");
}

TEST_F(AudioTest, SwitchChangesAreRecordedAndKeptAcrossLaunches)
{
    Zirodadu::Audio()->SetMusicEnabled(false);
    Zirodadu::Audio()->SetSFXEnabled(true);
    // Effects were already on by default, so a call that leaves a switch unchanged is recorded as
    // well.
    EXPECT_EQ(Interactions(), (std::vector<std::string>{"Audio Music:TOGGLED=0", "Audio SFX:TOGGLED=1"}));

    // The manager goes before the restart, then mixer and manager are built afresh, so the
    // switches read below must come from the save.
    manager.reset();
    RestartProcess();
    BuildMixer();
    CreateManager();
    EXPECT_FALSE(Zirodadu::Audio()->MusicEnabled());
    EXPECT_TRUE(Zirodadu::Audio()->SFXEnabled());
    VTCore::Events::CoreEvents::SendOnSplashScreenCompleted(true);
    EXPECT_EQ(Snapshot(), "SFX");
    EXPECT_TRUE(Interactions().empty()) << "reading the switches records nothing";
}

TEST_F(AudioTest, CallbackFiresOnceAfterOneClipLengthEvenWhenLooping)
{
    int calls = 0;
    Zirodadu::Audio()->PlayMusic(
        &sounds->MusicMain, 0, true, true, [&] { ++calls; }, AudioManager::CHANNEL_MUSIC, 1.f);
    // The clip lasts 2 s: at 1.9 s the callback is still due, at 2.1 s it has run, and the 4 s
    // after that cover two more loops.
    StepSeconds(1.9, 0.05f);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.2, 0.05f);
    EXPECT_EQ(calls, 1);
    StepSeconds(4.0, 0.05f);
    EXPECT_EQ(calls, 1) << "a looping clip still calls back once";
    EXPECT_TRUE(manager->GetAudioSourceForChannel(1)->isPlaying());
}

TEST_F(AudioTest, PlayWithoutForceOnAPlayingChannelIsIgnoredWithItsCallback)
{
    std::vector<std::string> calls;
    manager->Play(
        &sounds->MusicMain, 1, 0, false, false, [&] { calls.push_back("first"); }, 1.f);
    manager->Play(
        &sounds->ambience, 1, 0, false, false, [&] { calls.push_back("second"); }, 1.f);
    EXPECT_EQ(manager->GetAudioSourceForChannel(1)->clip()->name(), "MusicMain");
    // Both clips would have ended by 2.2 s, the ignored one after 1 s, so its callback was dropped
    // and not merely postponed.
    StepSeconds(2.2, 0.05f);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(AudioTest, ALaterPlayStopOrPauseCancelsTheEarlierWait)
{
    std::vector<std::string> calls;
    manager->Play(
        &sounds->MusicMain, 1, 0, true, false, [&] { calls.push_back("first"); }, 1.f);
    StepSeconds(1.0, 0.05f);
    manager->Play(
        &sounds->MusicMain, 1, 0, true, false, [&] { calls.push_back("second"); }, 1.f);
    // Now at 2.5 s: the first wait would have ended at 2 s, while the second play, begun at 1 s,
    // ends at 3 s. The next step to 3.1 s passes that end.
    StepSeconds(1.5, 0.05f);
    EXPECT_TRUE(calls.empty())
        << "the first wait ended, but neither callback may run before the second clip ends";
    StepSeconds(0.6, 0.05f);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});

    calls.clear();
    manager->Play(
        &sounds->ambience, 3, 0, true, true, [&] { calls.push_back("stopped"); }, 1.f);
    Zirodadu::Audio()->Stop(3);
    manager->Play(
        &sounds->ambience, 4, 0, true, true, [&] { calls.push_back("paused"); }, 1.f);
    manager->PauseChannel(4, 0.f);
    // Two seconds are twice the length of the ambience clip, so a wait that survived the stop or
    // the pause would have called back.
    StepSeconds(2.0, 0.05f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(manager->GetAudioSourceForChannel(3)->isPlaying());
}

TEST_F(AudioTest, ChannelsOutsideTheListPlayOnceAtTheOriginWithoutCallback)
{
    bool called = false;
    // 21 is the first number past the last channel and 99 lies far beyond; both take the same path
    // as the one-shot constant. With the direct one-shot below that makes four log entries.
    for (int channel : {AudioManager::CHANNEL_ONESHOT, 21, 99})
        manager->Play(
            &sounds->buttonPositive, channel, 0, false, true, [&] { called = true; }, 2.f);
    manager->PlayOneShot(&sounds->buttonPositive, -1, 0.5f, 1.f);
    ASSERT_EQ(PlayLog().size(), 4u);
    for (const auto& record : PlayLog())
    {
        EXPECT_EQ(record.source, "One shot audio");
        EXPECT_FLOAT_EQ(record.volume, 1.f) << "volume, pitch and looping play no part there";
        EXPECT_FALSE(record.loop);
    }
    // Stopping a channel that does not exist must pass quietly, since sounds at the origin belong
    // to no channel.
    Zirodadu::Audio()->Stop(-1);
    Zirodadu::Audio()->Stop(50);
    StepSeconds(1.0, 0.05f);
    EXPECT_FALSE(called);

    // A reference without a clip and a null reference are both ignored even with force: nothing is
    // logged and the callback is dropped, not called early.
    AudioClipReference empty;
    manager->Play(
        &empty, 2, 0, true, false, [&] { called = true; }, 1.f);
    manager->Play(
        nullptr, 2, 0, true, false, [&] { called = true; }, 1.f);
    StepSeconds(1.0, 0.05f);
    EXPECT_FALSE(called);
    EXPECT_EQ(PlayLog().size(), 4u);
}

TEST_F(AudioTest, SilencedChannelKeepsOneShotsSilentUntilAPlaySetsItsVolume)
{
    Zirodadu::Audio()->SetChannelVolume(5, 0.f);
    // A one-shot is scaled by the channel source's current volume, so it is still logged, but at
    // 0.
    Zirodadu::Audio()->PlayOneShotSFX(&sounds->buttonPositive, 1.f, 5, 1.f);
    ASSERT_EQ(PlayLog().size(), 1u);
    EXPECT_FLOAT_EQ(PlayLog().back().volume, 0.f);
    EXPECT_TRUE(PlayLog().back().oneShot);

    // Sets the base volume that the next play multiplies by the clip's own: 0.5 x 0.8 = 0.4. That
    // play writes the source volume anew, which ends the silence.
    manager->GetChannel(5)->SetVolume(0.5f);
    Zirodadu::Audio()->PlaySFX(&sounds->buttonPositive, 0, true, false, {}, 5, 1.f);
    EXPECT_FLOAT_EQ(PlayLog().back().volume, 0.5f * 0.8f) << "base volume x clip volume";
    EXPECT_EQ(PlayLog().back().group, "Master/Station5");
}

TEST_F(AudioTest, ChannelVolumeFadesLinearlyOverScaledTime)
{
    engine::AudioSource* source = manager->GetAudioSourceForChannel(2);
    Zirodadu::Audio()->SetChannelVolumeInTime(2, 0.f, 1.0f);
    StepSeconds(0.5, 0.05f);
    // Half of a one-second fade from 1 to 0. The tolerance is slightly more than one 0.05 s step,
    // since the fade may be a step ahead or behind.
    EXPECT_NEAR(source->volume(), 0.5f, 0.06f);
    StepSeconds(0.6, 0.05f);
    EXPECT_FLOAT_EQ(source->volume(), 0.f);
    EXPECT_FLOAT_EQ(manager->GetChannel(2)->GetVolume(), 1.f) << "the base volume is not touched";
}

TEST_F(AudioTest, FadedPauseSilencesThenPausesAndUnpauseRaisesToTheBaseVolume)
{
    manager->Play(&sounds->ambience, 3, 0, true, true, {}, 1.f);
    engine::AudioSource* source = manager->GetAudioSourceForChannel(3);
    // The base volume is raised after the play began. The later unpause must climb to this 0.8 and
    // not to 0.4, the product with the clip's volume of 0.5.
    manager->GetChannel(3)->SetVolume(0.8f);
    manager->PauseChannel(3, 1.0f);
    // The channel counts as paused as soon as the fade begins, while the source itself pauses only
    // once it is silent.
    EXPECT_TRUE(manager->GetChannel(3)->GetChannelPaused());
    StepSeconds(1.1, 0.05f);
    EXPECT_FLOAT_EQ(source->volume(), 0.f);
    EXPECT_TRUE(source->isPaused());

    manager->UnpauseChannel(3, 1.0f);
    // No time has been stepped yet, so the source resumes within the call itself; otherwise the
    // rising volume would not be heard.
    EXPECT_FALSE(source->isPaused()) << "unpaused at the fade's first step";
    EXPECT_FALSE(manager->GetChannel(3)->GetChannelPaused());
    StepSeconds(0.5, 0.05f);
    // Halfway up to 0.8 is 0.4, and the bounds leave 0.2 on each side.
    EXPECT_GT(source->volume(), 0.2f);
    EXPECT_LT(source->volume(), 0.6f);
    StepSeconds(0.6, 0.05f);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    EXPECT_TRUE(source->isPlaying());

    manager->PauseChannel(3, 0.f);
    EXPECT_TRUE(source->isPaused()) << "at once for a time of 0";
}

TEST_F(AudioTest, PlayingFromTheLastPlaybackTimeKeepsThePosition)
{
    manager->Play(&sounds->MusicMain, 1, 0, true, true, {}, 1.f);
    StepSeconds(0.7, 0.05f);
    // Read just before the forced replay, with no step in between, so the two positions can be
    // compared exactly.
    const float position = Zirodadu::Audio()->GetPlaybackTime(1);
    ASSERT_GT(position, 0.5f);
    Zirodadu::Audio()->PlaySFXFromLastPlaybackTime(&sounds->MusicMain, 1, 0, true, true, {}, 1.f);
    EXPECT_FLOAT_EQ(Zirodadu::Audio()->GetPlaybackTime(1), position);
    EXPECT_FLOAT_EQ(Zirodadu::Audio()->GetTrackLength(&sounds->MusicMain), 2.f);
}

TEST_F(AudioTest, WithoutADelegateThereAreNoChannelsAndEveryPlayGoesToTheOrigin)
{
    AudioManager bare;
    bare.Initialise(nullptr);
    EXPECT_EQ(bare.ChannelCount(), 0);
    // With no channels even the effects channel number is outside the list, so the sound takes the
    // one-shot route instead of being lost.
    bare.Play(&sounds->buttonPositive, AudioManager::CHANNEL_SFX, 0, true, false, {}, 1.f);
    ASSERT_FALSE(PlayLog().empty());
    EXPECT_EQ(PlayLog().back().source, "One shot audio");
    bare.SetMusicEnabled(false);
    // The mixer looked at here belongs to the fixture's own manager, which the bare one must not
    // touch.
    EXPECT_EQ(Snapshot(), "All") << "no mixer to move";
    EXPECT_EQ(bare.GetAudioSoundList(), nullptr);
}

TEST_F(AudioTest, ChannelOperationsOutsideTheListAreRefused)
{
    // The capture has to exist before the calls, because the refusals show up as logged errors
    // besides the null and 0 answers.
    testsupport::LogCapture log;
    EXPECT_EQ(manager->GetChannel(30), nullptr);
    manager->SetChannelVolumeInTime(-2, 1.f, 0.f);
    EXPECT_EQ(manager->GetPlaybackTime(21), 0.f);
    EXPECT_TRUE(log.Contains("AudioManager.GetChannel", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("AudioManager.SetChannelVolumeInTime", engine::LogLevel::Error));
}

} // namespace

namespace
{
TEST_F(AudioTest, PopupsCloseWithTheNegativeButtonSoundOnTheInterfaceChannel)
{
    // The test registers no close sound itself; setting up the manager in the fixture is enough
    // for popups to find it.
    VTCore::PopUpServices::Current().PlayCloseSound();
    ASSERT_EQ(PlayLog().size(), 1u);
    EXPECT_EQ(PlayLog().back().clip, "ButtonNegative");
    EXPECT_EQ(PlayLog().back().group, "Master/SFX");
    EXPECT_FALSE(PlayLog().back().loop);

    // Popup services outlive the manager, so a close sound still tied to it would reach a
    // destroyed object. The log staying at one entry shows that nothing was played.
    manager.reset();
    VTCore::PopUpServices::Current().PlayCloseSound();
    EXPECT_EQ(PlayLog().size(), 1u) << "a gone audio manager takes its close sound with it";
}
} // namespace
