/*
 * Tests the system that decides if and how an interstitial is shown, and that answers the
 * requester when it is over. A request passes the ads switch, the check for an ad on screen and
 * the policy; it may then stop at the ad-break pop-up before it reaches the provider. The
 * provider's results come back through static AdsProviderBase calls, which the tests make by hand.
 * The flag for an ad on screen is static too, so it is shared by all systems. Callbacks write
 * their names to one list, which shows both the order and the number of answers.
 */
#include "ads/AdEvents.h"
#include "ads/AdSystemsFixture.h"
#include "ads/policy/AdsCoolDownManager.h"
#include "ads/popups/AdBreakPopup.h"
#include "ads/popups/ClearInterstitialPopUp.h"
#include "ads/systems/AdSystemInterstitials.h"
#include "core/facade/CoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/save/buckets/BucketUseStats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using adstest::FakeProvider;
using VTAds::AdBreakPopup;
using VTAds::AdsProviderBase;
using VTAds::AdSystemBase;
using VTAds::AdSystemInterstitials;

// Rows: "cafe" plain, "break" with the ad-break pop-up, the splash placement; no delays.
std::string Settings(const std::string& extra = "", const std::string& splashRow = R"("canShow":true)")
{
    return R"({"adSettings":{)" + extra + R"("interstitialLocationSettings":[
        {"location":"cafe","canShow":true},
        {"location":"break","canShow":true,"enableAdBreakPopup":true},
        {"location":"splash_interstitial",)" +
           splashRow + R"(}]}})";
}

class InterstitialsTest : public adstest::AdSystemsTest
{
protected:
    void SetUp() override
    {
        AdSystemsTest::SetUp();
        SetBoots(3);
    }
    AdSystemInterstitials& Start(const std::string& settings = Settings())
    {
        ReceiveSettings(settings);
        system.Initialise({&fake}, adsInterface);
        // Past the start delay of 0 ms.
        Step(1, DT);
        return system;
    }
    // The name is captured by value because the callback may run long after this call, when a
    // pop-up closes or an ad ends.
    AdSystemInterstitials::Callback Record(const std::string& name)
    {
        return [this, name] { answered.push_back(name); };
    }
    // Gives "system/mediator" for each refusal. "ADS_NOT_ENABLED/<absent>" is a refusal by the
    // system itself, while "<absent>/NO_FILL" means that the request got through but there was no
    // ad.
    std::vector<std::string> Causes() const
    {
        std::vector<std::string> causes;
        for (const auto& event : Events("no_fill"))
            causes.push_back(Text(event, "app_ad_rejection_cause_system") + "/" +
                             Text(event, "app_ad_rejection_cause_mediator"));
        return causes;
    }

    // Declared before the system, which holds its address, so that it is destroyed after it.
    FakeProvider fake{"FAKE"};
    AdSystemInterstitials system;
    std::vector<std::string> answered;
};

TEST_F(InterstitialsTest, WithAdsOffTheRequestEndsAtOnceWithoutAskingThePolicy)
{
    // The metric policy is switched on because it counts what it is asked. The count of 0 below
    // then proves that neither the query nor the request reached it.
    Start(Settings(R"("enableMetricAdaptiveAdSystem":true,)"));
    system.SetAdsEnabled(false);
    EXPECT_FALSE(system.CanShowInterstitial("cafe", false));
    system.TryToShowInterstitial("cafe", Record("first"), false);
    EXPECT_EQ(answered, std::vector<std::string>{"first"});
    EXPECT_EQ(Causes(), std::vector<std::string>{"ADS_NOT_ENABLED/<absent>"});
    EXPECT_EQ(system.CoolDownManager()->MetricAdaptive().NumIntLocationsReached(), 0);
    EXPECT_TRUE(Events("ad_interstitial_opportunity").empty());
}

TEST_F(InterstitialsTest, UnderTheMetricPolicyEveryQueryCountsAsAPlacementReached)
{
    Start(Settings(R"("enableMetricAdaptiveAdSystem":true,"playerAdScore":{"coefficients":[]},)"));
    EXPECT_TRUE(system.CanShowInterstitial("cafe", false));
    system.CanShowInterstitial("cafe", false);
    // With true as the second argument the query is not counted, so three calls give 2. The plain
    // form is no mere read: a caller that asks twice counts twice.
    system.CanShowInterstitial("cafe", true);
    EXPECT_EQ(system.CoolDownManager()->MetricAdaptive().NumIntLocationsReached(), 2);
    EXPECT_EQ(Events("ad_interstitial_opportunity").size(), 2u);
}

TEST_F(InterstitialsTest, AReadyAdShowsAndItsFinishEndsTheRequest)
{
    Start();
    fake.interstitialReady = true;
    std::vector<std::string> shown;
    // The handler refers to a local list, so it has to be removed at the end of the test, or a
    // later event would write to a list that is gone.
    const auto token =
        VTAds::AdEvents::InterstitialAdShown.Add([&](const std::string& l) { shown.push_back(l); });
    system.TryToShowInterstitial("cafe", Record("first"), false);
    EXPECT_EQ(fake.interstitialShows, std::vector<std::string>{"cafe"});
    EXPECT_TRUE(AdSystemBase::IsAdShowing());
    ASSERT_EQ(Events("ad_interstitial").size(), 1u);
    EXPECT_EQ(Text(Events("ad_interstitial")[0], "app_ad_type"), "shown");
    // A request while it is on screen is refused alone: the ad keeps its flag and its handler.
    system.TryToShowInterstitial("cafe", Record("second"), false);
    EXPECT_EQ(answered, std::vector<std::string>{"second"});
    EXPECT_TRUE(AdSystemBase::IsAdShowing());
    EXPECT_EQ(Causes(), std::vector<std::string>{"AD_SHOWING_ALREADY/<absent>"});
    // One finish does it all: it answers the first requester, frees the screen and leaves the
    // saved count at 1, as the refused request was never watched.
    AdsProviderBase::OnInterstitialAdFinished("unit");
    EXPECT_EQ(answered, (std::vector<std::string>{"second", "first"}));
    EXPECT_FALSE(AdSystemBase::IsAdShowing());
    EXPECT_EQ(shown, std::vector<std::string>{"cafe"});
    EXPECT_EQ(VTCore::Zirodadu::Core()->GetInt(VTCore::BucketUseStats::INTERSTITIALS_WATCHED, 0), 1);
    VTAds::AdEvents::InterstitialAdShown.Remove(token);
}

TEST_F(InterstitialsTest, AnotherFullScreenAdRefusesTheRequestWhateverThePolicySays)
{
    Start();
    AdSystemBase::s_isAdShowing = true;
    // No row is named "nowhere", so the policy would refuse with a cause of its own. Getting
    // AD_SHOWING_ALREADY shows that the flag is tested first.
    system.TryToShowInterstitial("nowhere", Record("first"), false);
    EXPECT_EQ(answered, std::vector<std::string>{"first"});
    EXPECT_EQ(Causes(), std::vector<std::string>{"AD_SHOWING_ALREADY/<absent>"});
    // The refusal must leave the flag alone, because it belongs to the other ad.
    EXPECT_TRUE(AdSystemBase::IsAdShowing());
}

TEST_F(InterstitialsTest, TheAdBreakPopUpStandsBeforeAReadyAd)
{
    Start();
    fake.interstitialReady = true;
    system.TryToShowInterstitial("break", Record("first"), false);
    AdBreakPopup* popup = system.CurrentAdBreakPopup();
    ASSERT_TRUE(popup);
    // The provider has not been asked yet: the ad waits until the player presses the button on the
    // pop-up.
    EXPECT_TRUE(fake.interstitialShows.empty());
    popup->OnCollectButtonPressed();
    EXPECT_EQ(fake.interstitialShows, std::vector<std::string>{"break"});
    // Not ready: no pop-up, straight to the show attempt and its no fill.
    AdsProviderBase::OnInterstitialAdFinished("unit");
    fake.interstitialReady = false;
    Step(2, DT);
    system.TryToShowInterstitial("break", Record("second"), false);
    EXPECT_FALSE(system.CurrentAdBreakPopup());
    EXPECT_EQ(Causes(), std::vector<std::string>{"<absent>/NO_FILL"});
}

TEST_F(InterstitialsTest, WithoutAnAdTheRequestWaitsForTheClearPopUpOrALoadFailure)
{
    Start();
    system.TryToShowInterstitial("cafe", Record("closed"), false);
    EXPECT_EQ(Causes(), std::vector<std::string>{"<absent>/NO_FILL"});
    // The pop-up is not there after 0.25 s but is after 0.5 s. The no fill is reported at once,
    // while the requester's answer waits for the pop-up to close.
    StepSeconds(0.25, DT);
    EXPECT_FALSE(system.CurrentClearPopUp());
    StepSeconds(0.25, DT);
    ASSERT_TRUE(system.CurrentClearPopUp());
    EXPECT_TRUE(answered.empty());
    system.CurrentClearPopUp()->OnClosePressed();
    EXPECT_EQ(answered, std::vector<std::string>{"closed"});
    // Closing the pop-up also has the provider clear its interstitial, once.
    EXPECT_EQ(fake.interstitialClears, 1);

    system.TryToShowInterstitial("cafe", Record("load failed"), false);
    // Fails before the pop-up is due. The second that follows shows that the pending pop-up was
    // cancelled together with the request.
    AdsProviderBase::OnInterstitialAdLoadFailed("no fill");
    EXPECT_EQ(answered, (std::vector<std::string>{"closed", "load failed"}));
    StepSeconds(1.0, DT);
    EXPECT_FALSE(system.CurrentClearPopUp());
}

// A new request while an earlier one waits ends that one first, pop-up and all.
TEST_F(InterstitialsTest, ANewRequestAnswersTheOneWaiting)
{
    Start();
    system.TryToShowInterstitial("cafe", Record("first"), false);
    StepSeconds(0.75, DT);
    ASSERT_TRUE(system.CurrentClearPopUp());
    system.TryToShowInterstitial("cafe", Record("second"), false);
    // The first requester is answered inside the second call, and the second one has to wait its
    // turn.
    EXPECT_EQ(answered, std::vector<std::string>{"first"});
    // Gives the old pop-up a frame to be removed, so that the search finds none and the next one
    // belongs to the second request.
    Step(1, DT);
    EXPECT_TRUE(engine::FindObjectsOfType<VTAds::ClearInterstitialPopUp>().empty());
    StepSeconds(0.75, DT);
    ASSERT_TRUE(system.CurrentClearPopUp());
    system.CurrentClearPopUp()->OnClosePressed();
    EXPECT_EQ(answered, (std::vector<std::string>{"first", "second"}));
}

// The pop-up's rewarded video answers the requester; a later load failure must not again.
TEST_F(InterstitialsTest, AfterTheAdBreakRewardedPathTheRequestIsOver)
{
    Start();
    fake.interstitialReady = true;
    system.TryToShowInterstitial("break", Record("first"), false);
    ASSERT_TRUE(system.CurrentAdBreakPopup());
    system.CurrentAdBreakPopup()->OnRewardAdButtonPressed();
    EXPECT_EQ(answered, std::vector<std::string>{"first"});
    EXPECT_FALSE(system.HasPendingRequest());
    // Late results from the provider find no request pending. Without that, the requester would be
    // answered twice and the game would go on twice.
    AdsProviderBase::OnInterstitialAdLoadFailed("no fill");
    AdsProviderBase::OnInterstitialAdShowFailed("failed");
    EXPECT_EQ(answered, std::vector<std::string>{"first"});
    // The ready interstitial is not used, since the rewarded video took its place.
    EXPECT_TRUE(fake.interstitialShows.empty());
}

TEST_F(InterstitialsTest, TheSplashInterstitialShowsOnChosenBootsOnceBeforePlay)
{
    // With these numbers boots 2, 3 and 5 show nothing and boots 4, 6 and 8 show the ad, so the
    // starting boot itself is still without one.
    const std::string splash =
        R"("splashInterstitialSettings":{"startShowingAfterBoots":3,"showEveryXBoots":2},)";
    struct Case
    {
        int boots;
        bool shown;
    };
    for (const Case c :
         {Case{2, false}, Case{3, false}, Case{4, true}, Case{5, false}, Case{6, true}, Case{8, true}})
    {
        // A new system stands for a new run of the game, as the limit of one splash ad holds for a
        // single system.
        AdSystemInterstitials splashSystem;
        ReceiveSettings(Settings(splash));
        SetBoots(c.boots);
        splashSystem.Initialise({&fake}, adsInterface);
        fake.interstitialShows.clear();
        fake.interstitialReady = true;
        // No request is made here: the news that an ad is ready is enough to show the splash ad.
        AdsProviderBase::OnInterstitialAdReady();
        EXPECT_EQ(fake.interstitialShows.size(), c.shown ? 1u : 0u) << c.boots;
        AdsProviderBase::OnInterstitialAdFinished("unit");
        // Never twice in a run.
        AdsProviderBase::OnInterstitialAdReady();
        EXPECT_EQ(fake.interstitialShows.size(), c.shown ? 1u : 0u) << c.boots;
        // The flag is static and outlives the system of this case, so it is cleared to keep the
        // next case independent.
        AdSystemBase::s_isAdShowing = false;
    }
    // Not once a stage has started, nor with the splash row switched off.
    for (const bool disabledRow : {false, true})
    {
        AdSystemInterstitials splashSystem;
        ReceiveSettings(Settings(splash, disabledRow ? R"("canShow":false)" : R"("canShow":true)"));
        // Boot 4 did show the ad above, and the provider is still ready, so only the started stage
        // or the switched-off row can stop it now.
        SetBoots(4);
        splashSystem.Initialise({&fake}, adsInterface);
        if (!disabledRow) VTGameCore::Events::GameCoreEvents::GameStageStarted.Raise();
        fake.interstitialShows.clear();
        EXPECT_FALSE(splashSystem.CanShowSplashAd()) << disabledRow;
        AdsProviderBase::OnInterstitialAdReady();
        EXPECT_TRUE(fake.interstitialShows.empty()) << disabledRow;
    }
}

TEST_F(InterstitialsTest, TheDoubleInterstitialFollowsTheFirstWithoutASecondPopUp)
{
    // The roll takes the first row whose name contains the placement: "break_double" for "break".
    Start(R"({"adSettings":{"enableDoubleIntSystem":true,"interstitialGlobalCoolDown":600000,
        "interstitialLocationSettings":[
        {"location":"break_double","canShow":true,"probability":1},
        {"location":"break","canShow":true,"cooldown":600000,"enableAdBreakPopup":true,"probability":0}]}})");
    fake.interstitialReady = true;
    int popups = 0;
    // Both cooldowns are long enough to refuse any further ad in this test. The second ad of the
    // pair has to pass in spite of them, and the third request shows that they are in force.
    system.TryToShowInterstitial("break", Record("first"), false);
    ASSERT_TRUE(system.CurrentAdBreakPopup());
    ++popups;
    system.CurrentAdBreakPopup()->OnCollectButtonPressed();
    // The roll has already been won through the 1 of "break_double", although the row "break"
    // itself has 0.
    EXPECT_TRUE(system.ShowConsecutiveAd());
    // The first finish starts the second ad instead of answering. The requester hears nothing
    // until both are over.
    AdsProviderBase::OnInterstitialAdFinished("unit");
    if (system.CurrentAdBreakPopup()) ++popups;
    EXPECT_EQ(popups, 1);
    // The second ad is shown under the placement that was asked for, not under "break_double".
    EXPECT_EQ(fake.interstitialShows, (std::vector<std::string>{"break", "break"}));
    EXPECT_TRUE(answered.empty());
    EXPECT_TRUE(AdSystemBase::IsAdShowing());
    // The chance is used up as soon as the second ad starts, so its finish ends the request and no
    // third ad follows.
    EXPECT_FALSE(system.ShowConsecutiveAd());
    AdsProviderBase::OnInterstitialAdFinished("unit");
    EXPECT_EQ(answered, std::vector<std::string>{"first"});
    EXPECT_TRUE(Causes().empty());
    // Outside a double, the cooldowns hold again.
    system.TryToShowInterstitial("break", Record("third"), false);
    EXPECT_EQ(answered, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(Causes(), std::vector<std::string>{"GLOBAL_COOLDOWN/<absent>"});
}

TEST_F(InterstitialsTest, AProbabilityOfZeroNeverChains)
{
    Start(R"({"adSettings":{"enableDoubleIntSystem":true,
        "interstitialLocationSettings":[{"location":"cafe","canShow":true,"probability":0}]}})");
    fake.interstitialReady = true;
    // The roll is random, so one round could pass by luck. Twenty shows for twenty answers mean
    // that no round had a second ad.
    for (int i = 0; i < 20; ++i)
    {
        system.TryToShowInterstitial("cafe", Record("ad"), false);
        EXPECT_FALSE(system.ShowConsecutiveAd());
        AdsProviderBase::OnInterstitialAdFinished("unit");
        Step(1, DT);
    }
    EXPECT_EQ(fake.interstitialShows.size(), 20u);
    EXPECT_EQ(answered.size(), 20u);
}

} // namespace
