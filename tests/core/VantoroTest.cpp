/*
 * Calls the static shortcuts of Vantoro and looks for their effect in the services behind them:
 * save store, popups, sound log, random state, timers, progress events, texts and analytics. The
 * fixture builds these services at boot and registers them in Zirodadu, where both the shortcuts
 * and the tests find them. Ads are registered without a manager, so a reward ad requested online
 * fails at once. Popups and timers advance only when a test steps the engine, which makes waiting
 * times countable in frames.
 */
#include "SaveStoreFixture.h"
#include "support/CoreUIScene.h"
#include "support/RecordingAnalytics.h"

#include "ads/AdsAccess.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/RewardAdOfferedSchema.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Vantoro.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/progress/ProgressManager.h"
#include "core/save/buckets/BucketUseStats.h"
#include "core/save/project/BucketGameplaySubmodule.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/CorePopupTemplates.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/PopUpInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioChannel.h"
#include "services/audio/AudioInterface.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioSoundList.h"
#include "services/localisation/LocalisationAccess.h"
#include "services/localisation/TextManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using VTAudio::AudioClipReference;
using VTAudio::AudioManager;
using VTCore::PopUpBase;
using VTCore::PopUpInfo;
using VTCore::Vantoro;
using VTCore::Zirodadu;
using VTGameCore::ProgressManager;
using Keys = Tazzaroll::BucketGameplaySubmodule;

// One frame at 60 per second, so 60 steps make one second.
constexpr float kDt = 1.f / 60.f;
// The expected wording is spelled out here, so the popup and the text table are both compared with
// something independent.
constexpr const char* NO_AD_TEXT = "There is no ad to show right now. Please try again later.";

// The main scene's services as boot phase two leaves them: save store, use statistics, core UI
// with its popup templates, progress, audio and texts; ads and analytics without managers.
class VantoroTest : public savetest::SaveStoreTest
{
protected:
    void Boot() override
    {
        SaveStoreTest::Boot();
        m_stats = std::make_unique<VTCore::UseStatsManager>();
        // The use statistics read and write the store, so they come right after it.
        m_stats->Initialise(m_save.get());

        // The popup templates are registered before the core UI is created.
        VTCore::CorePopupTemplates::Register();
        m_coreUI = testsupport::CreateCoreUI();
        // The registry receives raw pointers; the fixture's unique pointers keep ownership.
        // Services that play no part in these tests are passed as null.
        Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, m_stats.get(), nullptr, nullptr,
                                         m_coreUI.get(), nullptr, nullptr, nullptr, nullptr);

        m_progress = std::make_unique<ProgressManager>();
        Zirodadu::InitialiseGameCoreZirodadu(nullptr, m_progress.get(), nullptr);
        // The sink writes into a member of the fixture, so each event can be examined after the
        // call that caused it.
        ProgressManager::SetLevelProgressEventSink([this](const ProgressManager::LevelProgressEvent& event)
                                                   { m_progressEvents.push_back(event); });

        m_texts = std::make_unique<VTLocalisation::TextManager>();
        m_texts->Initialise();
        Zirodadu::InitialiseLocalisationZirodadu(m_texts.get());

        BootAudio();
        // Registering a null manager is not the same as registering nothing: the ads access then
        // exists and answers Failed, while an unregistered service throws, as the last test shows.
        Zirodadu::InitialiseAdsZirodadu(nullptr);
        m_analytics = std::make_unique<testsupport::RecordingAnalytics>();
    }

    void BootAudio()
    {
        auto mixer = engine::AudioMixer::Create("GameMixer");
        mixer->AddGroup("Music");
        mixer->AddGroup("SFX");
        auto all = mixer->AddSnapshot("All"), none = mixer->AddSnapshot("None"),
             music = mixer->AddSnapshot("Music"), sfx = mixer->AddSnapshot("SFX");
        auto sounds = std::make_shared<VTAudio::AudioSoundList>();
        auto* object = engine::GameObject::Create("Audio");
        auto* audioInterface =
            object->AddComponent<VTAudio::AudioInterface>(mixer, all, none, music, sfx, sounds);
        m_audio = std::make_unique<AudioManager>();
        // A null result means there are no project audio settings.
        m_audio->SetAudioSettingsSource([]() -> const VTGameSettings::AudioSettings* { return nullptr; });
        m_audio->Initialise(audioInterface);
        Zirodadu::InitialiseAudioZirodadu(m_audio.get());
        // Three clips give the random picks something to choose between.
        for (const char* name : {"tap", "pop", "chime"})
            m_clips.push_back({engine::AudioClip::FromSeconds(name, 0.5f), 1.f});
    }

    void ShutDown() override
    {
        // The registry is emptied first so that it holds no pointer to a destroyed service. The
        // services then go in the reverse of their creation order, with the statistics last, just
        // before the store they point to.
        Zirodadu::Reset();
        m_analytics.reset();
        m_audio.reset();
        m_texts.reset();
        m_progress.reset();
        m_coreUI.reset();
        m_stats.reset();
        SaveStoreTest::ShutDown();
    }

    // This is a reference to the live log, so tests copy its size before a call and compare
    // afterwards.
    const std::deque<engine::AudioPlayRecord>& PlayLog()
    {
        return Engine().System<engine::AudioSystem>().playLog();
    }
    // These are pointers into m_clips, valid only until that vector grows, and booting again adds
    // to it.
    Vantoro::Clips ClipPointers() const
    {
        Vantoro::Clips out;
        for (const auto& clip : m_clips)
            out.push_back(&clip);
        return out;
    }

    static std::vector<PopUpInfo*> InfoPopups() { return engine::FindObjectsOfType<PopUpInfo>(); }
    // Presses the popup's okay button and lets its outro play out.
    void Dismiss(PopUpInfo* popup)
    {
        auto* okay =
            popup->transform()->Find("Panel/OkayButton")->gameObject()->GetComponent<engine::Button>();
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(okay->Click());
        // One second of frames. Until the outro has run, the popup still counts as active.
        Step(60, kDt);
    }

    std::unique_ptr<VTCore::UseStatsManager> m_stats;
    std::unique_ptr<VTCore::CoreUI> m_coreUI;
    std::unique_ptr<ProgressManager> m_progress;
    std::unique_ptr<testsupport::RecordingAnalytics> m_analytics;
    std::unique_ptr<VTLocalisation::TextManager> m_texts;
    std::unique_ptr<AudioManager> m_audio;
    std::vector<AudioClipReference> m_clips;
    std::vector<ProgressManager::LevelProgressEvent> m_progressEvents;
};

TEST_F(VantoroTest, RewardAdOfflineAsksForNoAdAndFailsOnlyOnceTheInfoPopupCloses)
{
    // Set before the request, because it decides which way the request goes: offline, no ad is
    // asked for.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    int successes = 0, fails = 0;
    Vantoro::ShowRewardAd(
        "shop", [&] { ++successes; }, [&] { ++fails; });

    // The ads access without its manager would answer Failed at once: a second popup.
    const auto popups = InfoPopups();
    // Stops the test here if the count is wrong, since popups[0] is used next.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->m_bodyText->text(), m_texts->Get(VTCore::CorePopupTemplates::KEY_NO_CONNECTION))
        << "the popup's own text";
    // Half a second passes with the popup open, which shows that the fail callback waits for the
    // closing and not for a timer.
    Step(30, kDt);
    EXPECT_EQ(fails, 0);
    Dismiss(popups[0]);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);

    // Without a fail callback the popup still shows and closes cleanly.
    Vantoro::ShowRewardAd("shop", [&] { ++successes; }, {});
    // An empty callback must be checked before it is called; calling an empty std::function would
    // throw when the popup closes.
    ASSERT_EQ(InfoPopups().size(), 1u);
    Dismiss(InfoPopups()[0]);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_EQ(successes, 0);
}

TEST_F(VantoroTest, RewardAdFailedShowsTheNoAdTextAndFailsAtOnce)
{
    // Both kinds of connection count as online and must behave alike.
    for (auto reachability : {engine::NetworkReachability::ReachableViaLocalAreaNetwork,
                              engine::NetworkReachability::ReachableViaCarrierDataNetwork})
    {
        engine::Application::SetInternetReachability(reachability);
        int successes = 0, fails = 0;
        // The ads access has no manager, so the ad ends with Failed.
        Vantoro::ShowRewardAd(
            "shop", [&] { ++successes; }, [&] { ++fails; });
        // This is the opposite order to the offline case: the callback has already run while the
        // popup is still open, so closing it must not run it again.
        EXPECT_EQ(fails, 1) << "before the popup closes";
        const auto popups = InfoPopups();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0]->m_bodyText->text(), NO_AD_TEXT);
        // The popup could show the right words from a fallback; this checks that the text table
        // holds them under the key as well.
        EXPECT_EQ(m_texts->Get(Vantoro::KEY_NO_AD_TO_SHOW), NO_AD_TEXT);
        Dismiss(popups[0]);
        EXPECT_EQ(fails, 1) << "closing the popup calls nothing more";
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    }
}

TEST_F(VantoroTest, SoundEffectSwitchGatesOnlyPlaySFXAndPlayOneShotSFX)
{
    const AudioClipReference* clip = &m_clips[0];
    const Vantoro::Clips clips = ClipPointers();
    struct Case
    {
        const char* name;
        std::function<void()> play;
        bool gated;
    };
    // The last field says whether the effects switch silences the call. Music and both random
    // forms stay audible with effects off, although the random ones play on the effects channel.
    const std::vector<Case> cases = {
        {"PlaySFX", [&] { Vantoro::PlaySFX(clip, 0, true, false, {}, AudioManager::CHANNEL_SFX, 1.f); },
         true},
        {"PlayOneShotSFX", [&] { Vantoro::PlayOneShotSFX(clip, 1.f, AudioManager::CHANNEL_SFX, 1.f); }, true},
        {"PlayMusic", [&] { Vantoro::PlayMusic(clip, 0, true, false, {}, AudioManager::CHANNEL_MUSIC, 1.f); },
         false},
        {"PlayRandomOneShotSFX",
         [&] { Vantoro::PlayRandomOneShotSFX(clips, 1.f, AudioManager::CHANNEL_SFX, 1.f); }, false},
        {"PlayRandomOneShotSFX ranges",
         [&] { Vantoro::PlayRandomOneShotSFX(clips, 0.5f, 1.f, AudioManager::CHANNEL_SFX, 0.9f, 1.1f); },
         false},
    };
    for (bool enabled : {true, false})
    {
        Zirodadu::Audio()->SetSFXEnabled(enabled);
        ASSERT_EQ(Zirodadu::Audio()->SFXEnabled(), enabled);
        for (const auto& c : cases)
        {
            const std::size_t before = PlayLog().size();
            c.play();
            // With effects off, PlaySFX must add 0 entries and PlayMusic 1; with effects on, each
            // call adds exactly 1.
            const bool plays = enabled || !c.gated;
            EXPECT_EQ(PlayLog().size(), before + (plays ? 1u : 0u)) << c.name << " with effects " << enabled;
        }
    }
    const std::size_t before = PlayLog().size();
    // An empty list has to be caught before an index is drawn, in the fixed form and in the one
    // with ranges.
    Vantoro::PlayRandomOneShotSFX({}, 1.f, AudioManager::CHANNEL_SFX, 1.f);
    Vantoro::PlayRandomOneShotSFX({}, 0.f, 1.f, AudioManager::CHANNEL_SFX, 1.f, 1.f);
    EXPECT_EQ(PlayLog().size(), before) << "no clips: nothing to play";
}

TEST_F(VantoroTest, RandomOneShotDrawsClipThenVolumeThenPitchFromTheEngineRandom)
{
    const Vantoro::Clips clips = ClipPointers();
    // A fixed seed makes the 60 picks the same in each run.
    engine::Random::InitState(17);
    std::vector<int> seen(clips.size(), 0);
    for (int i = 0; i < 60; ++i)
    {
        // The state is saved so that the draws can be replayed after the call. Equal results then
        // prove the same number of draws, kinds and order.
        const auto state = engine::Random::state();
        Vantoro::PlayRandomOneShotSFX(clips, 0.25f, 0.75f, AudioManager::CHANNEL_SFX, 0.5f, 2.f);
        const auto after = engine::Random::state();
        // The same draws, in the same order, from the same state.
        engine::Random::set_state(state);
        // The integer form excludes its upper bound, so three clips give 0 to 2, which fits both
        // the clip list and the counters.
        const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
        const float volume = engine::Random::Range(0.25f, 0.75f);
        const float pitch = engine::Random::Range(0.5f, 2.f);
        // Puts back the state the shortcut left, so the next round goes on from there whatever the
        // replay did.
        engine::Random::set_state(after);

        ++seen[static_cast<std::size_t>(index)];
        EXPECT_EQ(PlayLog().back().clip, clips[static_cast<std::size_t>(index)]->audioClip->name());
        EXPECT_FLOAT_EQ(PlayLog().back().volume, volume);
        // The pitch is read from the channel's audio source, which still carries the value of the
        // latest call.
        EXPECT_FLOAT_EQ(Vantoro::GetChannel(AudioManager::CHANNEL_SFX)->GetAudioSource()->pitch(), pitch);
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_GT(seen[i], 0) << "clip " << i << " never picked";

    // The fixed form draws the clip only.
    const auto state = engine::Random::state();
    Vantoro::PlayRandomOneShotSFX(clips, 0.6f, AudioManager::CHANNEL_SFX, 1.5f);
    // The value drawn right after the call is the evidence: after rewinding and replaying a single
    // index draw, the next value must be the same. An extra draw for volume or pitch would shift
    // it.
    const float next = engine::Random::value();
    engine::Random::set_state(state);
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    EXPECT_EQ(PlayLog().back().clip, clips[static_cast<std::size_t>(index)]->audioClip->name());
    EXPECT_FLOAT_EQ(PlayLog().back().volume, 0.6f);
    EXPECT_EQ(engine::Random::value(), next);
}

TEST_F(VantoroTest, IncrementAndSetIntStartsFromTheDefaultOfAnAbsentKey)
{
    struct Case
    {
        const char* subKey;
        int defaultValue, increment, expected;
    };
    // The default counts only while the key is absent: 5 + 2 = 7 at first, then 7 + 2 = 9, not 7
    // again. The rows therefore depend on their order. Each sub-key starts afresh, so _b gives 5 -
    // 1 = 4.
    for (const Case& c : {Case{"", 5, 2, 7}, Case{"", 5, 2, 9}, Case{"_b", 5, -1, 4}, Case{"_c", 0, 0, 0}})
    {
        EXPECT_EQ(Vantoro::IncrementAndSetInt(Keys::BEST_SCORE, c.defaultValue, c.subKey, c.increment),
                  c.expected)
            << c.subKey;
        // The default of -100 is unlike any expected value, so the row that ends at 0 also proves
        // that the zero was written.
        EXPECT_EQ(Zirodadu::Core()->GetInt(Keys::BEST_SCORE, -100, c.subKey), c.expected) << c.subKey;
    }
}

TEST_F(VantoroTest, SaveStoreShortcutsReachTheCoreAccessUnderTheSameKeyAndSubKey)
{
    auto* core = Zirodadu::Core();
    struct Case
    {
        const char* name;
        std::function<void()> set;
        std::function<bool()> readBack;    // through the core access
        std::function<bool()> readDefault; // an unset sub-key answers the default
    };
    // Each row writes under _s and asks for _t, which nothing writes. The defaults differ from the
    // type's zero value, so a shortcut that dropped its default would be noticed. Lists and
    // dictionaries take no default and come back empty.
    const std::vector<Case> cases = {
        {"int", [] { Vantoro::SetInt(Keys::CURRENT_XP, 42, "_s"); },
         [&] {
             return core->GetInt(Keys::CURRENT_XP, 0, "_s") == 42 &&
                    Vantoro::GetInt(Keys::CURRENT_XP, 0, "_s") == 42;
         },
         [] { return Vantoro::GetInt(Keys::CURRENT_XP, -3, "_t") == -3; }},
        {"float", [] { Vantoro::SetFloat(Keys::UPGRADE_DECAY, 2.5f, "_s"); },
         [&]
         {
             // Exact comparison works because 2.5 and 0.25 have exact binary forms.
             return core->GetFloat(Keys::UPGRADE_DECAY, 0, "_s") == 2.5f &&
                    Vantoro::GetFloat(Keys::UPGRADE_DECAY, 0, "_s") == 2.5f;
         },
         [] { return Vantoro::GetFloat(Keys::UPGRADE_DECAY, 0.25f, "_t") == 0.25f; }},
        {"bool", [] { Vantoro::SetBool(Keys::UPGRADE_PURCHASED, true, "_s"); },
         [&]
         {
             return core->GetBool(Keys::UPGRADE_PURCHASED, false, "_s") &&
                    Vantoro::GetBool(Keys::UPGRADE_PURCHASED, false, "_s");
         },
         [] { return Vantoro::GetBool(Keys::UPGRADE_PURCHASED, true, "_t"); }},
        {"long", [] { Vantoro::SetLong(Keys::WHILE_AWAY_TIME_STAMP, 1700000000123LL, "_s"); },
         [&]
         {
             // The value does not fit into 32 bits, so a narrowing on the way would show.
             return core->GetLong(Keys::WHILE_AWAY_TIME_STAMP, 0, "_s") == 1700000000123LL &&
                    Vantoro::GetLong(Keys::WHILE_AWAY_TIME_STAMP, 0, "_s") == 1700000000123LL;
         },
         [] { return Vantoro::GetLong(Keys::WHILE_AWAY_TIME_STAMP, 9, "_t") == 9; }},
        {"string", [] { Vantoro::SetString(Keys::CURRENT_COSMETIC, "hat", "_s"); },
         [&]
         {
             return core->GetString(Keys::CURRENT_COSMETIC, "", "_s") == "hat" &&
                    Vantoro::GetString(Keys::CURRENT_COSMETIC, "", "_s") == "hat";
         },
         [] { return Vantoro::GetString(Keys::CURRENT_COSMETIC, "none", "_t") == "none"; }},
        {"list",
         [] {
             Vantoro::SetList<int>(Keys::UNLOCKED_ITEMS, {3, 1, 2}, "_s");
         },
         [&]
         {
             // The unsorted list shows that the order is kept.
             return core->GetList<int>(Keys::UNLOCKED_ITEMS, "_s") == std::vector<int>{3, 1, 2} &&
                    Vantoro::GetList<int>(Keys::UNLOCKED_ITEMS, "_s") == std::vector<int>{3, 1, 2};
         },
         [] { return Vantoro::GetList<int>(Keys::UNLOCKED_ITEMS, "_t").empty(); }},
        {"dictionary",
         [] {
             Vantoro::SetDictionary<std::string, int>(Keys::EQUIPED_ITEMS, {{"cup", 2}}, "_s");
         },
         [&]
         {
             return core->GetDictionary<std::string, int>(Keys::EQUIPED_ITEMS, "_s") ==
                        std::map<std::string, int>{{"cup", 2}} &&
                    Vantoro::GetDictionary<std::string, int>(Keys::EQUIPED_ITEMS, "_s").size() == 1;
         },
         [] { return Vantoro::GetDictionary<std::string, int>(Keys::EQUIPED_ITEMS, "_t").empty(); }},
    };
    for (const auto& c : cases)
    {
        c.set();
        EXPECT_TRUE(c.readBack()) << c.name;
        EXPECT_TRUE(c.readDefault()) << c.name;
    }

    Vantoro::Save();
    // The restart replaces the core access, so the pointer taken at the top must not be used from
    // here on; the checks go through the shortcuts.
    Restart();
    EXPECT_EQ(Vantoro::GetInt(Keys::CURRENT_XP, 0, "_s"), 42) << "Save wrote the buckets to disk";
    EXPECT_EQ(Vantoro::GetString(Keys::CURRENT_COSMETIC, "", "_s"), "hat");
}

TEST_F(VantoroTest, InvokeWaitsInGameOrRealTime)
{
    engine::Time::SetTimeScale(0.5f);
    struct Case
    {
        bool ignoreTimeScale;
        double expectedRealSeconds;
    };
    // At half speed, one second of game time takes 1 / 0.5 = 2 real seconds. Ignoring the time
    // scale gives 1 real second.
    for (const Case& c : {Case{false, 2.0}, Case{true, 1.0}})
    {
        const double start = engine::Time::realtimeSinceStartupAsDouble();
        double calledAt = -1;
        int calls = 0;
        const auto handle = Vantoro::Invoke(
            [&]
            {
                ++calls;
                calledAt = engine::Time::realtimeSinceStartupAsDouble() - start;
            },
            1.f, c.ignoreTimeScale);
        EXPECT_TRUE(handle);
        // Three seconds outlast the longer wait, so the callback runs while the locals it refers
        // to still exist, and a second call would be counted.
        StepSeconds(3.0, 0.125f);
        EXPECT_EQ(calls, 1) << c.ignoreTimeScale;
        // Timers are only looked at once per frame, so the call may come up to one frame of 0.125
        // s off; the small extra absorbs rounding.
        EXPECT_NEAR(calledAt, c.expectedRealSeconds, 0.125 + 1e-6) << c.ignoreTimeScale;
    }

    int calls = 0;
    const auto handle = Vantoro::Invoke([&] { ++calls; }, 1.f, false);
    // Stopped before the first step, so the wait has not begun to elapse.
    VTCore::CoroutineHelper::Instance()->Stop(handle);
    StepSeconds(3.0, 0.125f);
    EXPECT_EQ(calls, 0) << "stopped through its handle";
}

TEST_F(VantoroTest, InvokeRepeatingCallsThreeTimesFirstAfterTheDelayThenEveryRepeatRate)
{
    struct Case
    {
        const char* name;
        float timeScale;
        bool ignoreTimeScale;
        std::vector<double> expected; // real seconds after the start
    };
    // At half speed the waits double: 1 s becomes 2 s and each 0.5 s becomes 1 s, giving 2, 3, 4.
    // In the last row the flag applies to the repeats only, so the first call still comes at 2 s
    // and the others follow 0.5 s apart.
    const std::vector<Case> cases = {
        {"game time", 1.f, false, {1.0, 1.5, 2.0}},
        {"game time at half speed", 0.5f, false, {2.0, 3.0, 4.0}},
        {"first wait in game time, repeats in real time", 0.5f, true, {2.0, 2.5, 3.0}},
    };
    for (const auto& c : cases)
    {
        engine::Time::SetTimeScale(c.timeScale);
        const double start = engine::Time::realtimeSinceStartupAsDouble();
        std::vector<double> calls;
        Vantoro::InvokeRepeating([&]
                                 { calls.push_back(engine::Time::realtimeSinceStartupAsDouble() - start); },
                                 1.f, 0.5f, 3, c.ignoreTimeScale);
        // The latest call is due at 4 s, so stepping 8 s leaves room for a fourth one to show up
        // if the count were not kept.
        StepSeconds(8.0, 0.125f);
        // The loop below indexes the expected times by call, so a wrong count has to stop the test
        // first.
        ASSERT_EQ(calls.size(), 3u) << c.name;
        for (std::size_t i = 0; i < calls.size(); ++i)
            EXPECT_NEAR(calls[i], c.expected[i], 0.125 + 1e-6) << c.name << " call " << i;
    }

    // Without a positive count it repeats until stopped.
    engine::Time::SetTimeScale(1.f);
    int calls = 0;
    const auto handle = Vantoro::InvokeRepeating([&] { ++calls; }, 0.f, 0.5f, 0, false);
    StepSeconds(10.0, 0.125f);
    // About 20 calls fit into 10 s. Even if each wait took one frame longer, 0.625 s, there would
    // be 16, so 15 is a lower bound that does not depend on frame rounding.
    EXPECT_GE(calls, 15);
    VTCore::CoroutineHelper::Instance()->Stop(handle);
    // The count is taken after the stop, and two more seconds, four repeat periods, must not
    // change it.
    const int stoppedAt = calls;
    StepSeconds(2.0, 0.125f);
    EXPECT_EQ(calls, stoppedAt);
}

TEST_F(VantoroTest, StageShortcutsUseTheProgressManagersCurrentStageAndNoLevelId)
{
    Zirodadu::GameCore()->ProgressManager()->OverrideLevel(4);
    Zirodadu::GameCore()->ProgressManager()->OverrideStage(1);
    Vantoro::StartStage(9);
    // Exactly one event: the two overrides above set the position without reporting anything.
    ASSERT_EQ(m_progressEvents.size(), 1u);
    EXPECT_EQ(m_progressEvents.back().level, 4);
    // The stage comes from the progress manager, so the 9 passed in is not seen in the event.
    EXPECT_EQ(m_progressEvents.back().stage, 1) << "the argument plays no part";
    EXPECT_EQ(m_progressEvents.back().state, ProgressManager::ProgressState::START);
    EXPECT_TRUE(m_progressEvents.back().levelId.empty());

    EXPECT_TRUE(Vantoro::CompleteStage(2, 10, -1)) << "stage 1 of a two-stage level ends the level";
    EXPECT_EQ(m_progressEvents.back().state, ProgressManager::ProgressState::COMPLETE);
    // Stages count from 0, so stage 1 is the last of two: completing it moves on to level 5 and
    // stage 0.
    EXPECT_EQ(Vantoro::CurrentLevel(), 5);
    EXPECT_EQ(Vantoro::CurrentStage(), 0);
    Vantoro::FailStage(3, -1);
    EXPECT_EQ(m_progressEvents.back().state, ProgressManager::ProgressState::FAIL);
    // The failure is reported for the level reached by the completion just before, not for level
    // 4.
    EXPECT_EQ(m_progressEvents.back().level, 5);
}

TEST_F(VantoroTest, TextsPlaysAndOffersGoThroughTheirServices)
{
    EXPECT_EQ(Vantoro::GetLocalisedText("RatingWidget.Rate"), "Rate");
    EXPECT_EQ(Vantoro::GetLocalisedText("RatingWidget.Title", {"Tazzaroll"}), "Enjoying Tazzaroll?");
    // With no arguments the placeholder stays in the text as it is, and nothing is thrown.
    EXPECT_EQ(Vantoro::GetLocalisedText("RatingWidget.Title", {}), "Enjoying {0}?");

    Vantoro::RecordNewPlay();
    Vantoro::RecordNewPlay();
    // Read from the statistics bucket through the store, so this also shows that the plays reached
    // the registered statistics and were written.
    EXPECT_EQ(Vantoro::GetInt(VTCore::BucketUseStats::TOTAL_NUMBER_OF_PLAYS, 0), 2);

    // Each offer counts into the one open reward-offered event.
    Vantoro::IncreaseRewardAdOfferedCount();
    Vantoro::IncreaseRewardAdOfferedCount();
    // Joining returns the event that is already open, so reading it here neither starts a new one
    // nor resets the count of 2.
    auto* joined = Zirodadu::Analytics()->GetOrJoinEvent<VTAnalytics::Analytics::RewardAdOfferedSchema>();
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->OfferedCount(), 2);
    VTAnalytics::Analytics::RewardAdOfferedSchema offered;
    EXPECT_EQ(offered.EventName(), "ad_reward_offered");
    // A schema built directly is separate from the open event and starts at 0.
    EXPECT_EQ(offered.OfferedCount(), 0);
    offered.SetOfferedCount(offered.OfferedCount() + 1);
    ASSERT_NE(offered.DataDict().Find("app_ad_value"), nullptr);
    // The count is kept in the event's data under this name, so the setter has to update the
    // dictionary too.
    EXPECT_EQ(offered.DataDict().Find("app_ad_value")->AsInt(), 1);

    EXPECT_TRUE(Vantoro::ShowIAPS());
}

TEST_F(VantoroTest, ShortcutsBeforeTheirServiceExistThrowInsteadOfCrashing)
{
    // Only the registry is emptied; the services themselves live on in the fixture. ShutDown
    // resets it a second time, so Reset has to accept being repeated.
    Zirodadu::Reset();
    const AudioClipReference* clip = &m_clips[0];
    // The clip is valid, so the exception can only come from the absent audio service. The calls
    // below do the same for the store, progress, rating and texts.
    EXPECT_THROW(Vantoro::PlayOneShotSFX(clip, 1.f, AudioManager::CHANNEL_SFX, 1.f), std::logic_error);
    EXPECT_THROW(Vantoro::GetInt(Keys::BEST_SCORE, 0), std::logic_error);
    EXPECT_THROW(Vantoro::StartStage(0), std::logic_error);
    EXPECT_THROW(Vantoro::ShowRateUs(), std::logic_error);
    EXPECT_THROW(Vantoro::GetLocalisedText("RatingWidget.Rate"), std::logic_error);
}

} // namespace
