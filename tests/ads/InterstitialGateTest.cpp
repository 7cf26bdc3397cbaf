/*
 * Follows an interstitial request from the game's gate to the answer its caller gets, with the ads
 * manager running, not yet started or not there at all. The callbacks raise a counter, and the
 * "no_fill" events tell how many requests got as far as the ad layer. Comparing the two shows
 * whether the gate answered by itself or passed the request on. The start-up queue has to hear
 * that the splash screen is over before the ad systems run.
 */
#include "ads/AdEvents.h"
#include "ads/AdSystemsFixture.h"
#include "ads/AdsAccess.h"
#include "ads/AdsManager.h"
#include "engine/core/Time.h"
#include "game/ads/AdsLocation.h"
#include "game/ads/InterstitialManager.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Tazzaroll::AdsLocation;
using Tazzaroll::InterstitialManager;

// The game's gate over the facade's ads access. The settings name no placement, so each
// request that reaches the ad layer is refused with one "no_fill" and answered at once.
class InterstitialGateTest : public adstest::AdSystemsTest
{
protected:
    // Each step matters: without the queue call a request ends as NO_FILL, and without the last
    // line the gate finds no ads layer and answers its callers itself.
    void InstallAds()
    {
        manager = engine::GameObject::Create("AdsManager")->AddComponent<VTAds::AdsManager>();
        manager->Initialise(adsInterface);
        m_queue->OnSplashScreenCompleted(true);
        VTCore::Zirodadu::InitialiseAdsZirodadu(manager);
    }
    InterstitialManager* MakeGate()
    {
        return engine::GameObject::Create("Interstitial Manager")->AddComponent<InterstitialManager>();
    }
    std::size_t Asked() const { return Events("no_fill").size(); }

    VTAds::AdsManager* manager = nullptr;
    int completed = 0;
};

TEST_F(InterstitialGateTest, TheNoAdsGrantStopsTheGatesRequestsButNotTheRestockOne)
{
    InstallAds();
    InterstitialManager* gate = MakeGate();
    gate->CheckShowAd(AdsLocation::InterstitialLocation::NEW_CAFE, [this] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Asked(), 1u);
    EXPECT_FALSE(gate->showingAd);
    // Banners are switched on first, so that finding them off below can only be the work of
    // DisableAds.
    manager->EnableBannerAds(true);
    ASSERT_TRUE(manager->GetBannerAdsEnabled());
    gate->DisableAds();
    EXPECT_FALSE(manager->GetBannerAdsEnabled());
    gate->CheckShowAd(AdsLocation::InterstitialLocation::NEW_CAFE, [this] { ++completed; });
    // The caller is still answered, so the game goes on, but the count of requests in the ad layer
    // stays at 1.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Asked(), 1u);
    // This path takes no callback and does not look at the grant, so the count rises to 2.
    gate->ShowPostRestockCupAds();
    EXPECT_EQ(Asked(), 2u);
    EXPECT_EQ(Text(Events("no_fill")[1], "app_ad_rejection_cause_system"), "LOCATION_NOT_FOUND");
    EXPECT_FALSE(gate->showingAd);
}

// The facade answers before the start-up queue has started the ad systems: the request ends as
// no fill, and its caller goes on.
TEST_F(InterstitialGateTest, ARequestBeforeTheAdSystemsStartIsNoFill)
{
    // The same set-up as InstallAds, but without telling the queue that the splash screen is over.
    manager = engine::GameObject::Create("AdsManager")->AddComponent<VTAds::AdsManager>();
    manager->Initialise(adsInterface);
    VTCore::Zirodadu::InitialiseAdsZirodadu(manager);
    InterstitialManager* gate = MakeGate();
    gate->CheckShowAd(AdsLocation::InterstitialLocation::NEW_CAFE, [this] { ++completed; });
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(Asked(), 1u);
    EXPECT_EQ(Text(Events("no_fill")[0], "app_ad_rejection_cause_system"), "NO_FILL");
    EXPECT_FALSE(gate->showingAd);
    // Once they start, requests go through the pacing as always.
    m_queue->OnSplashScreenCompleted(true);
    gate->CheckShowAd(AdsLocation::InterstitialLocation::NEW_CAFE, [this] { ++completed; });
    EXPECT_EQ(completed, 2);
    ASSERT_EQ(Asked(), 2u);
    // The changed cause proves that the systems now run: the request got as far as the lookup of
    // its placement, which the settings do not have.
    EXPECT_EQ(Text(Events("no_fill")[1], "app_ad_rejection_cause_system"), "LOCATION_NOT_FOUND");
}

TEST_F(InterstitialGateTest, WithoutTheAdsLayerTheCallerGoesOnAtOnce)
{
    InterstitialManager* gate = MakeGate();
    gate->CheckShowAd(AdsLocation::InterstitialLocation::UNLOCK_MACHINE, [this] { ++completed; });
    // Answered inside the call, as no frame has been stepped since.
    EXPECT_EQ(completed, 1);
    gate->ShowPostRestockCupAds();
    EXPECT_FALSE(gate->showingAd);
}

TEST_F(InterstitialGateTest, ADelayedRequestWaitsWhileGameTimeIsStopped)
{
    InstallAds();
    InterstitialManager* gate = MakeGate();
    // At scale 0 the three seconds of frames add nothing to the delay. At scale 1 it has not run
    // out after 0.25 s but has after 0.75 s, so it is counted in game time.
    engine::Time::SetTimeScale(0.f);
    gate->CheckShowAdWithDelay(AdsLocation::InterstitialLocation::UPGRADED_STATION, [this] { ++completed; });
    StepSeconds(3.0, DT);
    EXPECT_EQ(completed, 0);
    engine::Time::SetTimeScale(1.f);
    StepSeconds(0.25, DT);
    EXPECT_EQ(completed, 0);
    StepSeconds(0.5, DT);
    EXPECT_EQ(completed, 1);
}

TEST_F(InterstitialGateTest, ASecondGateRemovesItself)
{
    InterstitialManager* first = MakeGate();
    InterstitialManager* second = MakeGate();
    EXPECT_EQ(InterstitialManager::instance.Get(), first);
    // A raw pointer cannot tell that its object is gone, while the Ref gives null after the
    // destroy. The step below leaves a frame for the removal to take effect.
    engine::Ref<InterstitialManager> secondRef(second);
    Step(1, DT);
    EXPECT_FALSE(secondRef.Get());
    EXPECT_EQ(InterstitialManager::instance.Get(), first);
}

TEST_F(InterstitialGateTest, TheAdBreakRewardOpensTheCashRewardPopUp)
{
    MakeGate();
    auto* ui = engine::GameObject::Create("UI")->AddComponent<Tazzaroll::UIManager>();
    // No ads manager is needed here: the event alone opens the pop-up, before any frame is
    // stepped, and the amount arrives unchanged.
    VTAds::AdEvents::SendAdBreakFinished(500);
    EXPECT_TRUE(ui->RewardPopUpShowing());
    EXPECT_EQ(ui->rewards().rewardAmount(), 500);
    EXPECT_EQ(ui->rewards().rewardPopUpType(), Tazzaroll::UIManager::RewardPopUpType::Cash);
}

} // namespace
