/*
 * Gives ad-system tests a small running game whose ad providers follow a script. A test fills the
 * queues of a FakeProvider, hands it to an ad system and steps frames; the fake records a request
 * at once, while scripted failures and load results pass through DeferredCalls and come back
 * through the static handlers of AdsProviderBase. The AdSystemsTest fixture owns the services that
 * the Zirodadu facade receives as raw pointers, so it builds them from the save store upwards and
 * releases them in reverse order before the engine goes. Tests that use the real mediation adapter
 * feed settings first and then start it.
 */
#pragma once

#include "ads/AdsFixture.h"
#include "ads/popups/AdsInterface.h"
#include "ads/providers/AdsProviderBase.h"
#include "app/AdPopUpPrefabs.h"
#include "core/bank/LocalBank.h"
#include "core/facade/Zirodadu.h"
#include "core/queue/EventsQueue.h"
#include "core/save/SaveDataManager.h"
#include "core/save/buckets/BucketUseStats.h"
#include "core/save/project/ProjectSaveDataInterface.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/CorePopupTemplates.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "core/ui/PopUpInfo.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/MediationSdk.h"
#include "services/localisation/TextManager.h"
#include "settings/SettingsManagerFixture.h"
#include "settings/manager/GameSettingsManager.h"
#include "support/CoreUIScene.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adstest
{

// Calls a fake provider answers with, delivered at the start of the next frame as the SDK's
// callbacks are.
class DeferredCalls final : public engine::EngineSystem
{
public:
    int Order() const override { return -80; }
    // Takes the whole list out before running it. A call may lead to a new load and so to Later,
    // which would otherwise grow the vector during the loop; such a new call lands in the emptied
    // list and waits for the following frame.
    void OnFrameStart() override
    {
        auto due = std::move(m_calls);
        // A moved-from vector is valid but its contents are unspecified, so it is emptied
        // explicitly.
        m_calls.clear();
        for (auto& call : due)
            call();
    }
    // The call runs after the caller has returned, so a lambda passed here must capture by value
    // and not refer to the caller's locals.
    static void Later(std::function<void()> call)
    {
        engine::Engine::Instance().System<DeferredCalls>().m_calls.push_back(std::move(call));
    }

private:
    std::vector<std::function<void()>> m_calls;
};

// A provider on the contract whose answers the test scripts; it records what it is asked and
// when (in unscaled seconds).
class FakeProvider : public VTAds::AdsProviderBase
{
public:
    explicit FakeProvider(std::string name) : m_name(std::move(name)) {}

    // Rewarded videos: availability, and each show's failure code in turn (none: no answer).
    bool rewardAvailable = true;
    // Consumed from the front, one entry per show. With one entry the first show fails with that
    // code and a second show gets no answer.
    std::deque<int> showFailures;
    // Grows on each show whatever the scripted outcome, so its size is the number of shows asked
    // for.
    std::vector<double> rewardShows;
    // Banners: each load's outcome in turn (true loaded, false failed); none: no answer.
    std::deque<bool> bannerLoads;
    // Also filled for loads that have no scripted outcome left, so tests can count attempts beyond
    // the end of bannerLoads.
    std::vector<double> bannerLoadTimes;
    int bannerDestroys = 0;
    float bannerHeight = 0.f;
    // Native ads: each load fails when set.
    bool nativeLoadFails = false;
    std::vector<double> nativeLoadTimes;
    int nativeShows = 0;

    // Interstitials: readiness, and the placements shown.
    bool interstitialReady = false;
    std::vector<std::string> interstitialShows;
    int interstitialClears = 0;

    std::string GetProviderName() const override { return m_name; }
    bool IsInterstitialReady() override { return interstitialReady; }
    // The shown callback runs before this returns, without a frame in between. Readiness is left
    // as it was, so a test that wants a single interstitial has to clear interstitialReady itself.
    void ShowInterstitial(const std::string& location, Callback shown) override
    {
        interstitialShows.push_back(location);
        if (shown) shown();
    }
    bool IsRewardedVideoAvailable(const std::string&) override { return rewardAvailable; }
    // Reports the video as shown at once and, if a code is scripted, as failed one frame later. A
    // caller therefore sees both the callback and the failure, in that order.
    void ShowRewardedVideo(const std::string&, Callback shown) override
    {
        rewardShows.push_back(engine::Time::unscaledTimeAsDouble());
        if (shown) shown();
        if (showFailures.empty()) return;
        const int code = showFailures.front();
        showFailures.pop_front();
        // The code is copied because its queue entry is already gone. The handler is static and
        // the lambda does not capture the provider, so the call stays valid even if the fake is
        // destroyed before the next frame.
        DeferredCalls::Later([code] { VTAds::AdsProviderBase::OnRewardedVideoAdShowFailed(code, "failed"); });
    }
    // Records the time, then takes the next outcome from bannerLoads. Given {false, true}, the
    // first load reports "no fill" a frame later, the second reports success, and a third is
    // recorded but never answered.
    void LoadBanner() override
    {
        bannerLoadTimes.push_back(engine::Time::unscaledTimeAsDouble());
        if (bannerLoads.empty()) return;
        const bool loaded = bannerLoads.front();
        bannerLoads.pop_front();
        DeferredCalls::Later(
            [loaded]
            {
                if (loaded)
                    VTAds::AdsProviderBase::OnBannerAdLoaded();
                else
                    VTAds::AdsProviderBase::OnBannerAdLoadFailed("no fill");
            });
    }
    void DestroyBanner() override { ++bannerDestroys; }
    // Answers just the failing case. With nativeLoadFails unset the load stays silent, and a test
    // that needs a result raises the static handler itself, as with OnNativeAdFinished.
    void LoadNativeAd() override
    {
        nativeLoadTimes.push_back(engine::Time::unscaledTimeAsDouble());
        if (nativeLoadFails)
            DeferredCalls::Later([] { VTAds::AdsProviderBase::OnNativeAdLoadFailed("no fill"); });
    }
    // Counts the show and drops the callback, so a request stays open until a native-ad handler of
    // AdsProviderBase is raised.
    void ShowNativeAd(const std::string&, const std::any&, Callback) override { ++nativeShows; }
    void SetBannersVisible(bool) override {}
    float GetBannerHeight() override { return bannerHeight; }
    void ClearInterstitial() override { ++interstitialClears; }
    std::optional<VTAds::CoreMediatorImpressionData> GetCoreInterstitialImpressionData() override
    {
        return std::nullopt;
    }
    std::optional<VTAds::CoreMediatorImpressionData> GetCoreRewardImpressionData() override
    {
        return std::nullopt;
    }
    std::optional<VTAds::CoreMediatorImpressionData> GetCoreBannerImpressionData() override
    {
        return std::nullopt;
    }
    std::optional<VTAds::CoreMediatorImpressionData> GetCoreNativeImpressionData() override
    {
        return std::nullopt;
    }
    void SetCompetitorDataInterstitial(const VTAds::CoreCompetitorImpressionData&) override {}
    void SetCompetitorDataRewarded(const VTAds::CoreCompetitorImpressionData&) override {}
    void SetCompetitorDataBanner(const VTAds::CoreCompetitorImpressionData&) override {}
    void SetCompetitorDataNative(const VTAds::CoreCompetitorImpressionData&) override {}

private:
    std::string m_name;
};

// The services the ad systems find in the running game: the save store, the core UI with its
// info pop-up, texts, a local bank, recorded analytics, a settings manager fed by the test, the
// SDK key, the use statistics and the start-up queue (not opened), and the scene's ads interface
// with the game's ad templates. No ads manager.
class AdSystemsTest : public testsupport::EngineTest
{
protected:
    // Steps of a quarter second add up exactly.
    static constexpr float DT = 0.25f;

    // The order matters: the save manager needs its store, the statistics need the save manager,
    // and the facade is given pointers to objects that must already exist.
    void SetUp() override
    {
        EngineTest::SetUp();
        ::setenv(VTAds::AdsProviderMediation::SDK_KEY_VARIABLE, SDK_KEY.c_str(), 1);
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Engine().System<DeferredCalls>();
        m_saveInterface =
            engine::GameObject::Create("SaveData")->AddComponent<Tazzaroll::ProjectSaveDataInterface>();
        m_save = std::make_unique<VTCore::SaveDataManager>();
        m_save->Initialise(m_saveInterface);
        m_useStats = std::make_unique<VTCore::UseStatsManager>();
        m_useStats->Initialise(m_save.get());
        m_queue = std::make_unique<VTCore::EventsQueue>();

        // The paths assigned to adsInterface at the end of this method come from AdPopUpPrefabs,
        // so its templates are registered before anything can ask for them.
        VTCore::CorePopupTemplates::Register();
        Tazzaroll::AdPopUpPrefabs::Register();
        m_coreUI = testsupport::CreateCoreUI();
        VTCore::Zirodadu::InitialiseCoreZirodadu(m_save.get(), m_queue.get(), m_useStats.get(), nullptr,
                                                 nullptr, m_coreUI.get(), nullptr, nullptr, nullptr, nullptr);
        m_bank = std::make_unique<VTGameCore::LocalBank>();
        VTCore::Zirodadu::InitialiseGameCoreZirodadu(nullptr, nullptr, m_bank.get());
        m_texts = std::make_unique<VTLocalisation::TextManager>();
        m_texts->Initialise();
        VTCore::Zirodadu::InitialiseLocalisationZirodadu(m_texts.get());
        m_analytics = std::make_unique<testsupport::RecordingAnalytics>();
        m_settings = std::make_unique<VTGameSettings::GameSettingsManager>();
        // The fake server is constructed from the manager, so the manager has to exist before
        // Initialise can be given its server.
        m_settings->Initialise(nullptr, std::make_unique<settingstest::FakeSettingsServer>(*m_settings));
        VTCore::Zirodadu::InitialiseGameSettingsZirodadu(m_settings.get());

        adsInterface = engine::GameObject::Create("AdsInterface")->AddComponent<VTAds::AdsInterface>();
        adsInterface->m_prefabRewardAdBlocker = Tazzaroll::AdPopUpPrefabs::REWARD_AD_BLOCKER_PATH;
        adsInterface->m_prefabInterstitialClear = Tazzaroll::AdPopUpPrefabs::INTERSTITIAL_CLEAR_PATH;
        adsInterface->m_prefabBannerBackground = Tazzaroll::AdPopUpPrefabs::BANNER_BACKGROUND_PATH;
        adsInterface->m_prefabAdBreakPopup = Tazzaroll::AdPopUpPrefabs::AD_BREAK_POPUP_PATH;
    }

    // Releases the services in the reverse of their creation order, so that none outlives one it
    // was given a pointer to. The engine goes last because the scene objects belong to it, and the
    // key variable is removed so that it does not leak into later tests of the same process.
    void TearDown() override
    {
        adapter.reset();
        m_settings.reset();
        m_analytics.reset();
        m_texts.reset();
        m_bank.reset();
        m_coreUI.reset();
        m_queue.reset();
        m_useStats.reset();
        m_save.reset();
        ::unsetenv(VTAds::AdsProviderMediation::SDK_KEY_VARIABLE);
        EngineTest::TearDown();
    }

    // Parses the JSON and calls the manager's success handler directly, with no request made and
    // no frame stepped. May be called repeatedly; each call gets its own Answers object.
    void ReceiveSettings(std::string_view json)
    {
        auto document = settingstest::ParseSettings(json);
        document->objectID = "settings";
        m_answers.push_back(std::make_unique<settingstest::Answers>());
        m_settings->GetGameSettingsSuccess(m_answers.back()->With(document));
    }

    // The mediation adapter dealt the rewarded and banner formats, with the SDK initialised.
    VTAds::AdsProviderMediation& StartAdapter()
    {
        // Assigning a new adapter destroys the previous one, so references and pointers taken from
        // an earlier call become invalid. Interstitials are not dealt here, unlike the default in
        // AdsTest.
        adapter = std::make_unique<VTAds::AdsProviderMediation>();
        adapter->DealRewards();
        adapter->DealBanners();
        // The formats are dealt before Init, and one frame is stepped afterwards so that the SDK
        // has finished initialising when the caller gets the adapter.
        adapter->Init(nullptr);
        Step();
        return *adapter;
    }

    // The recorded events of that name.
    std::vector<testsupport::RecordedEvent> Events(const std::string& name) const
    {
        std::vector<testsupport::RecordedEvent> found;
        for (const auto& event : m_analytics->events)
            if (event.name == name) found.push_back(event);
        return found;
    }
    // A missing parameter gives "<absent>", which lets a test tell it apart from one that was sent
    // empty.
    static std::string Text(const testsupport::RecordedEvent& event, const char* key)
    {
        const auto* value = event.parameters.Find(key);
        return value ? std::string(value->AsString()) : std::string("<absent>");
    }
    static std::vector<VTCore::PopUpInfo*> InfoPopups()
    {
        return engine::FindObjectsOfType<VTCore::PopUpInfo>();
    }
    static std::string InfoText(VTCore::PopUpInfo* popup)
    {
        engine::Text* body = popup ? popup->m_bodyText.Get() : nullptr;
        return body ? body->text() : std::string("<none>");
    }
    double Now() const { return engine::Time::unscaledTimeAsDouble(); }
    // The use statistics' number of boots.
    void SetBoots(int boots) { m_save->SetInt(VTCore::BucketUseStats::STATS_BOOT_COUNT, "", boots); }

    // Owned by its scene object, not by the fixture, hence a raw pointer that TearDown does not
    // release.
    VTAds::AdsInterface* adsInterface = nullptr;
    std::unique_ptr<VTAds::AdsProviderMediation> adapter;
    std::unique_ptr<VTCore::SaveDataManager> m_save;
    std::unique_ptr<VTCore::UseStatsManager> m_useStats;
    std::unique_ptr<VTCore::EventsQueue> m_queue;
    std::unique_ptr<VTCore::CoreUI> m_coreUI;
    std::unique_ptr<VTGameCore::LocalBank> m_bank;
    std::unique_ptr<VTLocalisation::TextManager> m_texts;
    std::unique_ptr<testsupport::RecordingAnalytics> m_analytics;
    std::unique_ptr<VTGameSettings::GameSettingsManager> m_settings;

private:
    Tazzaroll::ProjectSaveDataInterface* m_saveInterface = nullptr;
    // Keeps the answers alive for the whole test. TearDown destroys the settings manager, while
    // this list lasts until the fixture itself is destroyed, so the manager never outlives them.
    std::vector<std::unique_ptr<settingstest::Answers>> m_answers;
};

} // namespace adstest
