#include "BootFixture.h"

#include "ads/AdsAccess.h"
#include "ads/AdsManager.h"
#include "ads/mediation/AdsProviderMediation.h"
#include "ads/systems/AdSystemBase.h"
#include "core/json/JsonSerializer.h"
#include "engine/net/WebRequest.h"
#include "game/ads/AdsLocation.h"
#include "game/ads/InterstitialManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "platform/ads/MediationSdk.h"
#include "server/BackendAddresses.h"
#include "support/StandInBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace
{

using namespace std::chrono_literals;
using Sdk = platform::ads::MediationSdk;
using VTCore::Zirodadu;

// The names tie the parts together: the test asks for the location New_Cafe and waits for the
// units int-1 and rv-1. The banner list is empty, so no banner unit is configured.
const std::string AD_SETTINGS = R"({"object_id":"settings","object_type":"game","gameID":"tazzaroll",
    "adPlacementProviderWaterfall":{"interstitial":["MEDIATION"],"reward":["MEDIATION"],"banner":["MEDIATION"],
                                    "native":["MEDIATION"]},
    "adSettings":{"interstitialLocationSettings":[{"location":"New_Cafe","canShow":true}],
        "waterfallDataSettings":{"android":{"interstitial":[{"ad_unit":"int-1","enable":true}],
                                            "reward":[{"ad_unit":"rv-1","enable":true}],"banner":[]}}}})";

// The game's boot against the stand-in backend over HTTPS on loopback, serving ad settings, with
// the mediation stand-in filling every ad unit a second after it is asked.
class AdsBootTest : public boottest::BootTest
{
protected:
    void SetUp() override
    {
        // Has to come first: it sets the device to unreachable, which would undo the reachability
        // set below.
        BootTest::SetUp();
        ::setenv(VTAds::AdsProviderMediation::SDK_KEY_VARIABLE, (std::string(80, 'k') + "-_0A9z").c_str(), 1);
        Sdk::SetRunDefaults(true, Sdk::ShowOutcome::Finished);
        backend.SetGameSettings(VTCore::JsonSerializer::JsonDecode(AD_SETTINGS));
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::WebRequest::SetCaBundle(backend.caPath());
        ASSERT_TRUE(VTServer::BackendAddresses::Override(backend.baseUri(), backend.baseUri()));
    }
    void TearDown() override
    {
        // These settings reach beyond the fixture object, so they are taken back here to keep them
        // out of later tests.
        Sdk::ClearRunDefaults();
        ::unsetenv(VTAds::AdsProviderMediation::SDK_KEY_VARIABLE);
        engine::WebRequest::SetCaBundle("");
        BootTest::TearDown();
    }
    // Real loopback I/O: frames are stepped until the condition holds; only a hang meets the bound.
    bool StepUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        // The condition is tested before the deadline, so one that already holds returns true
        // without running a frame.
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(100us);
        }
        return true;
    }

    testsupport::StandInBackend backend;
};

TEST_F(AdsBootTest, TheAdsStartAtTheirQueueTurnAndServeTheCafe)
{
    Boot();
    ASSERT_TRUE(
        StepUntil([&] { return Boots()->adsManager() && Boots()->adsManager()->AdSystemsInitialised(); }));
    EXPECT_EQ(Boots()->adsManager()->GetProvidersInProject().size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return Tazzaroll::InterstitialManager::instance.Get() != nullptr; }));
    // The settings must allow the location, and the unit must have been requested and filled.
    // Calling CheckShowAd sooner could find no ad to show.
    ASSERT_TRUE(StepUntil(
        [&]
        {
            return Zirodadu::Ads()->CanShowInterstitialAd("New_Cafe") &&
                   !Sdk::CallsNamed("LoadInterstitial").empty() && Sdk::IsInterstitialReady("int-1");
        }));

    bool completed = false;
    Tazzaroll::InterstitialManager::instance->CheckShowAd(
        Tazzaroll::AdsLocation::InterstitialLocation::NEW_CAFE, [&] { completed = true; });
    // No frame runs in between, so the SDK must be asked to show the ad within CheckShowAd itself.
    EXPECT_EQ(Sdk::CallsNamed("ShowInterstitial").size(), 1u);
    EXPECT_TRUE(Zirodadu::Ads()->IsAdShowing());
    ASSERT_TRUE(StepUntil([&] { return completed; }));
    EXPECT_FALSE(Zirodadu::Ads()->IsAdShowing());
    EXPECT_FALSE(Tazzaroll::InterstitialManager::instance->showingAd);

    ASSERT_TRUE(StepUntil([&] { return Sdk::IsRewardedAdReady("rv-1"); }));
    // Empty until the callback runs, which tells "not answered yet" apart from every real result.
    std::optional<VTAds::VideoResult> result;
    Zirodadu::Ads()->ShowRewardAd(Tazzaroll::AdsLocation::RewardLocation::EARNINGS_RV,
                                  [&](VTAds::VideoResult r) { result = r; });
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, VTAds::VideoResult::Finished);
    EXPECT_FALSE(Zirodadu::Ads()->IsAdShowing());
}

} // namespace
