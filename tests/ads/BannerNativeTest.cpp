/*
 * Tests when banner and native ads are loaded, retried, hidden and reported as finished. Most
 * tests pass a FakeProvider to the system and step time in quarter seconds, then compare the
 * recorded load times with the expected waits; the first banner test runs on the SDK through the
 * real adapter instead. Provider results arrive through static handlers and events, so listeners
 * and flags set by a test are shared state that it has to undo.
 */
#include "ads/AdEvents.h"
#include "ads/AdSystemsFixture.h"
#include "ads/systems/AdSystemBanners.h"
#include "ads/systems/AdSystemNative.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using adstest::Ad;
using adstest::FakeProvider;
using adstest::Row;
using adstest::Sdk;
using adstest::UnitsJson;
using VTAds::AdsProviderBase;
using VTAds::AdSystemBanners;
using VTAds::AdSystemBase;
using VTAds::AdSystemNative;

class BannersTest : public adstest::AdSystemsTest
{
protected:
    // Gaps between the provider's loads.
    static std::vector<double> Gaps(const std::vector<double>& times)
    {
        std::vector<double> gaps;
        // Starting at 1 keeps empty and single-entry lists within bounds; both give no gaps. Times
        // {60, 70.5, 91} give {10.5, 20.5}.
        for (std::size_t i = 1; i < times.size(); ++i)
            gaps.push_back(times[i] - times[i - 1]);
        return gaps;
    }

    // Declared before the banner system, which is given a pointer to it: members are destroyed in
    // reverse order, so the fake outlives the system.
    FakeProvider fake{"FAKE"};
    AdSystemBanners banners;
};

TEST_F(BannersTest, OnTheSdkNoBannerShowsBeforeTheGameSwitchesBannersOn)
{
    ReceiveSettings(UnitsJson("", "", Row("b1")));
    // Set before the adapter starts, so that a load made during start-up is filled too and an
    // empty screen cannot be explained by missing ads.
    Sdk::SetDefaultLoad(Sdk::LoadOutcome::Fill(Ad("b1", 0.001, "BANNER")));
    StartAdapter();
    banners.Initialise({adapter.get()}, adsInterface);
    StepSeconds(30.0, DT);
    EXPECT_TRUE(Sdk::VisibleBanners().empty());
    EXPECT_FALSE(banners.BannerBackground());

    banners.EnableBannerAds(true);
    StepSeconds(1.0, DT);
    EXPECT_EQ(Sdk::VisibleBanners(), std::vector<std::string>{"b1"});
    EXPECT_TRUE(banners.BannerLoaded());
    // An assertion that stops the test, because the next line dereferences the background, which
    // is null until a banner has been shown.
    ASSERT_TRUE(banners.BannerBackground());
    EXPECT_TRUE(banners.BannerBackground()->activeSelf());
    EXPECT_EQ(banners.CurrentProviderInUse(), adapter.get());

    // Position and colour reach every provider of the waterfall.
    banners.SetBannerPosition(AdSystemBanners::BannerPosition::TOP);
    banners.SetBannerBackgroundColor(engine::Color(0.f, 0.f, 1.f, 1.f));
    ASSERT_TRUE(Sdk::View("b1"));
    EXPECT_EQ(Sdk::View("b1")->position, Sdk::BannerPosition::TopCenter);
    EXPECT_FLOAT_EQ(Sdk::View("b1")->background.b, 1.f);
    EXPECT_FLOAT_EQ(Sdk::View("b1")->background.r, 0.f);
}

TEST_F(BannersTest, FailedLoadsWaitLongerEachTimeUntilABannerLoads)
{
    fake.bannerLoads = {false, false, false, true};
    banners.Initialise({&fake}, adsInterface);
    StepSeconds(60.0, DT);
    // Nothing is asked before the game switches banners on.
    EXPECT_TRUE(fake.bannerLoadTimes.empty());
    banners.EnableBannerAds(true);
    StepSeconds(100.0, DT);
    // Each wait starts when the failure arrives, a frame after the load, and the reload comes a
    // frame after the wait, once no full-screen ad is found showing.
    ASSERT_EQ(fake.bannerLoadTimes.size(), 4u);
    // Switching on at 60 s loads at once. The failure arrives at 60.25, the 10-second wait ends at
    // 70.25 and the reload comes at 70.5, a gap of 10.5. Further loads follow at 91 and 131.5.
    // Quarter seconds are exact in binary, so the gaps can be compared for equality.
    EXPECT_EQ(Gaps(fake.bannerLoadTimes), (std::vector<double>{10.0 + 2 * DT, 20.0 + 2 * DT, 40.0 + 2 * DT}));
    EXPECT_TRUE(banners.BannerLoaded());
    // A loaded banner sets the next wait back to 10 seconds; it has run once since.
    EXPECT_FLOAT_EQ(banners.AdReloadTime(), 20.f);
    // The banner loads at 131.75 and the run ends at 160, which leaves time for the 10-second wait
    // to pass. That wait doubles the value to 20 but must not load again while a banner is there.
    EXPECT_EQ(fake.bannerLoadTimes.size(), 4u);
}

TEST_F(BannersTest, ALoadedBannerResetsTheWait)
{
    fake.bannerLoads = {false, false, true};
    banners.Initialise({&fake}, adsInterface);
    banners.EnableBannerAds(true);
    // Loads come at 0, 10.5 and 31 seconds, and the success arrives at 31.25. Stopping at 32
    // checks the value before the new 10-second wait has passed and doubled it, which is why 10 is
    // expected here and 20 in the test above.
    StepSeconds(32.0, DT);
    ASSERT_EQ(fake.bannerLoadTimes.size(), 3u);
    EXPECT_FLOAT_EQ(banners.AdReloadTime(), 10.f);
    EXPECT_TRUE(banners.BannerLoaded());
}

TEST_F(BannersTest, ShowBackgroundIsSubscribedOnceHoweverOftenLoadsFail)
{
    fake.bannerLoads = {false, false, false, false};
    // Counting relative to this value keeps subscribers that existed before Initialise out of the
    // result.
    const std::size_t before = AdsProviderBase::OnBannerAdLoadedEvent.Count();
    banners.Initialise({&fake}, adsInterface);
    banners.EnableBannerAds(true);
    StepSeconds(160.0, DT);
    // The waits of 10, 20, 40 and 80 seconds put the fifth load at 152 s, inside the 160 s run. It
    // has no scripted outcome and stays unanswered.
    ASSERT_EQ(fake.bannerLoadTimes.size(), 5u);
    // The system's own loaded handler and the one background subscription.
    EXPECT_EQ(AdsProviderBase::OnBannerAdLoadedEvent.Count(), before + 2);
    banners.EnableBannerAds(false);
    // Switching banners off removes the background subscription, while the system's own handler
    // stays.
    EXPECT_EQ(AdsProviderBase::OnBannerAdLoadedEvent.Count(), before + 1);
}

TEST_F(BannersTest, OnlyAnotherProvidersFullscreenAdTakesTheBannerDown)
{
    struct Case
    {
        const char* provider;
        int destroys;
        std::size_t loads;
    };
    fake.bannerLoads = {true, true};
    banners.Initialise({&fake}, adsInterface);
    banners.EnableBannerAds(true);
    StepSeconds(1.0, DT);
    ASSERT_TRUE(banners.BannerLoaded());
    // The order of the cases matters, as both use the same banner: the provider's own ad must
    // leave it in place for the second case. Destroys are counted per case, but loads are the
    // running total, so {"OTHER", 1, 2} means one further load.
    for (const Case c : {Case{"FAKE", 0, 1}, Case{"OTHER", 1, 2}})
    {
        const int destroys = fake.bannerDestroys;
        VTAds::AdEvents::SendFullscreenAdStartedEvent(c.provider);
        EXPECT_EQ(fake.bannerDestroys - destroys, c.destroys) << c.provider;
        EXPECT_EQ(banners.BannerBackground()->activeSelf(), c.destroys == 0) << c.provider;
        VTAds::AdEvents::SendFullscreenAdFinishedEvent(VTAds::AdType::REWARD);
        // The banner taken down is loaded again when the ad finishes.
        EXPECT_EQ(fake.bannerLoadTimes.size(), c.loads) << c.provider;
        // Lets the answer to the reload arrive, so that the banner is up again before the next
        // case.
        StepSeconds(1.0, DT);
    }
}

TEST_F(BannersTest, SwitchingOnDuringAFullscreenAdIsIgnoredButReported)
{
    fake.bannerLoads = {true};
    banners.Initialise({&fake}, adsInterface);
    int statusEvents = 0;
    const auto token = VTAds::AdEvents::OnBannersStatusChangedEvent.Add([&] { ++statusEvents; });
    AdSystemBase::s_isAdShowing = true;
    banners.EnableBannerAds(true);
    EXPECT_FALSE(banners.BannerAdsEnabled());
    EXPECT_EQ(statusEvents, 1);
    AdSystemBase::s_isAdShowing = false;
    // The ignored request is not remembered: half a minute after the ad has ended nothing was
    // loaded, and the game has to switch banners on again.
    StepSeconds(30.0, DT);
    EXPECT_TRUE(fake.bannerLoadTimes.empty());
    banners.EnableBannerAds(true);
    EXPECT_TRUE(banners.AdsEnabled());
    // Checked without stepping a frame, so the load has to be issued inside EnableBannerAds
    // itself.
    EXPECT_EQ(fake.bannerLoadTimes.size(), 1u);
    EXPECT_EQ(statusEvents, 2);
    // The no-ads switch wins over the banner switch.
    banners.SetAdsEnabled(false);
    EXPECT_FALSE(banners.AdsEnabled());
    VTAds::AdEvents::OnBannersStatusChangedEvent.Remove(token);
}

TEST_F(BannersTest, HeightIsTheTallestProvidersBanner)
{
    struct Case
    {
        std::vector<float> heights;
        float expected;
    };
    for (const Case& c : {Case{{}, 0.f}, Case{{150.f}, 150.f}, Case{{90.f, 180.f}, 180.f}})
    {
        // Held by pointer because the system is given raw addresses, which must stay the same
        // while the vector grows. The list is declared before the system and so outlives it.
        std::vector<std::unique_ptr<FakeProvider>> providers;
        std::vector<AdsProviderBase*> list;
        for (const float height : c.heights)
        {
            providers.push_back(std::make_unique<FakeProvider>("P" + std::to_string(providers.size())));
            providers.back()->bannerHeight = height;
            list.push_back(providers.back().get());
        }
        AdSystemBanners system;
        system.Initialise(list, adsInterface);
        EXPECT_FLOAT_EQ(system.GetBannerHeight(), c.expected) << c.heights.size();
    }
}

class NativeTest : public adstest::AdSystemsTest
{
protected:
    FakeProvider fake{"FAKE"};
    AdSystemNative native;
    // Counts finished callbacks; a request answered twice would show up as a count that is too
    // high.
    int finished = 0;
};

TEST_F(NativeTest, WithAdsOffOrNoProviderTheRequestEndsAtOnce)
{
    native.Initialise({&fake}, adsInterface);
    native.SetAdsEnabled(false);
    native.ShowNativeAd("shop", std::any(), [this] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(fake.nativeShows, 0);

    AdSystemNative empty;
    empty.Initialise({}, adsInterface);
    empty.ShowNativeAd("shop", std::any(), [this] { ++finished; });
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(empty.HasPendingRequest());
    // Two requests have ended by now, but just one event is expected: a request refused because
    // ads are off is not a missing fill.
    const auto noFill = Events("no_fill");
    ASSERT_EQ(noFill.size(), 1u);
    EXPECT_EQ(Text(noFill[0], "app_ad_unit_format"), "native");
    EXPECT_EQ(Text(noFill[0], "app_ad_rejection_cause_mediator"), "NO_FILL");
    EXPECT_EQ(Text(noFill[0], "app_ad_rejection_cause_xpromo"), "XPROMO_NOT_ENABLED");
    EXPECT_EQ(Text(noFill[0], "app_ad_rejection_cause_system"), "<absent>");
}

TEST_F(NativeTest, ALoadFailureEndsTheRequestAndReloadsAfterThreeSeconds)
{
    fake.nativeLoadFails = true;
    native.Initialise({&fake}, adsInterface);
    EXPECT_TRUE(fake.nativeLoadTimes.empty());
    int failedShows = 0;
    const auto token = VTAds::AdEvents::AdFailedShow.Add([&] { ++failedShows; });
    native.EnableNativeAds(true);
    native.ShowNativeAd("shop", std::any(), [this] { ++finished; });
    EXPECT_EQ(fake.nativeShows, 1);
    // The first failure at 0.25 leads to a load at 3.25, and the second at 3.5 to a load at 6.5.
    // The run stops before the third failure could arrive at 6.75, so two failures are counted.
    // Unlike the banner wait, this one stays the same length.
    StepSeconds(6.6, DT);
    // Each failure arrives a frame after its load; the reload follows 3 seconds later.
    EXPECT_EQ(fake.nativeLoadTimes, (std::vector<double>{0.0, 3.0 + DT, 6.0 + 2 * DT}));
    // The first failure ends the request; the second finds none open, yet still raises
    // AdFailedShow.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(failedShows, 2);
    VTAds::AdEvents::AdFailedShow.Remove(token);
}

TEST_F(NativeTest, ASecondShowAnswersTheRequestBeforeIt)
{
    native.Initialise({&fake}, adsInterface);
    std::vector<int> answered;
    native.ShowNativeAd("shop", std::any(), [&] { answered.push_back(1); });
    native.ShowNativeAd("shop", std::any(), [&] { answered.push_back(2); });
    // The system holds one request at a time. A new one first answers the callback it replaces, so
    // no caller is left waiting, and the finish event then answers just the second.
    EXPECT_EQ(answered, std::vector<int>{1});
    AdsProviderBase::OnNativeAdFinished("unit");
    EXPECT_EQ(answered, (std::vector<int>{1, 2}));
}

TEST_F(NativeTest, AFinishedAdEndsTheRequest)
{
    native.Initialise({&fake}, adsInterface);
    std::vector<std::string> shown;
    const auto token =
        VTAds::AdEvents::AdShown.Add([&](const std::string& location) { shown.push_back(location); });
    native.ShowNativeAd("shop", std::any(), [this] { ++finished; });
    EXPECT_EQ(finished, 0);
    // Raised by hand because the fake never reports the end of a native ad. The location passed to
    // AdShown comes from the stored request, not from the "unit" argument.
    AdsProviderBase::OnNativeAdFinished("unit");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shown, std::vector<std::string>{"shop"});
    const auto closed = Events("ad_native");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(Text(closed[0], "app_ad_type"), "closed");
    EXPECT_EQ(Text(closed[0], "app_ad_context"), "FAKE");
    VTAds::AdEvents::AdShown.Remove(token);
}

} // namespace
