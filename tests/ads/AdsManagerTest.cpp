/*
 * Checks how the ads manager picks its providers and when it passes calls on to them. Make creates
 * the manager while the start-up queue is still closed, and OpenQueue then lets it build its ad
 * systems from the settings received so far. Tests therefore call ReceiveSettings, Make and
 * OpenQueue in that order, and use the gap before OpenQueue to check that nothing happens too
 * early.
 */
#include "ads/AdsManager.h"
#include "ads/AdEvents.h"
#include "ads/AdSystemsFixture.h"
#include "ads/AdsAccess.h"
#include "ads/systems/AdSystemBanners.h"
#include "ads/systems/AdSystemInterstitials.h"
#include "core/facade/CoreAccess.h"
#include "services/consent/GDPREvents.h"
#include "services/consent/GDPRManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using adstest::Sdk;
using VTAds::AdsManager;
using VTAds::AdSystemBase;

// Puts the same JSON array into all four formats, so names must be a complete array such as
// ["MEDIATION"], brackets included.
std::string Waterfall(const std::string& names)
{
    return R"({"adPlacementProviderWaterfall":{"interstitial":)" + names + R"(,"reward":)" + names +
           R"(,"banner":)" + names + R"(,"native":)" + names + "}}";
}

// The manager on its scene object, as the boot makes it; the start-up queue opens when the test
// says the splash is over.
class AdsManagerTest : public adstest::AdSystemsTest
{
protected:
    AdsManager& Make()
    {
        // The component belongs to its scene object; the manager pointer is an observer and
        // dangles once that object is destroyed.
        auto* object = engine::GameObject::Create("AdsManager");
        manager = object->AddComponent<AdsManager>();
        manager->Initialise(adsInterface);
        return *manager;
    }
    void OpenQueue() { m_queue->OnSplashScreenCompleted(true); }
    std::vector<std::string> ActiveMediators() const
    {
        std::vector<std::string> values;
        for (const auto& event : Events("active_mediators"))
            values.push_back(Text(event, "very_long_string"));
        return values;
    }

    AdsManager* manager = nullptr;
};

// The name "UNKNOWN" matches no provider and is dropped without affecting the other entry, so one
// provider remains although two are listed.
TEST_F(AdsManagerTest, OneProviderServesEveryFormatAndIsTakenIntoUseOnce)
{
    ReceiveSettings(Waterfall(R"(["MEDIATION","UNKNOWN"])"));
    Make();
    EXPECT_FALSE(manager->AdSystemsInitialised());
    EXPECT_TRUE(Sdk::CallsNamed("InitializeSdk").empty());
    OpenQueue();
    ASSERT_TRUE(manager->AdSystemsInitialised());
    ASSERT_EQ(manager->GetProvidersInProject().size(), 1u);
    EXPECT_EQ(manager->GetProvidersInProject()[0]->GetProviderName(), "MEDIATION");
    // Once per format without a host and once more when taken into use.
    EXPECT_EQ(Sdk::CallsNamed("InitializeSdk").size(), 5u);
    // Five calls are the four formats of the waterfall plus one. The mediator is reported with 1
    // here, and with 0 in the test without a waterfall, where it is known but not in use.
    EXPECT_EQ(ActiveMediators(), std::vector<std::string>{R"({"MEDIATION":1})"});
    EXPECT_EQ(manager->Interstitials()->SystemName(), "Interstitials");
}

TEST_F(AdsManagerTest, WithoutAWaterfallNoProviderIsUsedAndRequestsEnd)
{
    Make();
    OpenQueue();
    EXPECT_TRUE(manager->GetProvidersInProject().empty());
    EXPECT_EQ(ActiveMediators(), std::vector<std::string>{R"({"MEDIATION":0})"});
    std::vector<std::string> answered;
    // No frame is stepped before the check below, so both callbacks have to run before their calls
    // return. A game waiting for the end of an ad would otherwise hang.
    manager->TryToShowInterstitial(
        "cafe", [&] { answered.push_back("interstitial"); }, false);
    manager->ShowNativeAd("shop", std::any(), [&] { answered.push_back("native"); });
    EXPECT_EQ(answered, (std::vector<std::string>{"interstitial", "native"}));
}

TEST_F(AdsManagerTest, ConsentReachesTheProvidersInUseOnly)
{
    VTGDPR::GDPRManager gdpr;
    VTCore::Zirodadu::InitialiseGDPRZirodadu(&gdpr);
    VTCore::Zirodadu::Core()->SetBool(VTGDPR::GDPRManager::AGREED_KEY, true, VTGDPR::GDPRManager::VERSION);
    ReceiveSettings(Waterfall(R"(["MEDIATION"])"));
    Make();
    // Sent while the queue is closed: no provider is in use yet, so the SDK must not receive a
    // consent value. The same event after OpenQueue does reach it.
    VTGDPR::GDPREvents::SendGDPRCanTrackEvent(true);
    EXPECT_FALSE(Sdk::Consent().has_value());
    OpenQueue();
    VTGDPR::GDPREvents::SendGDPRCanTrackEvent(true);
    EXPECT_EQ(Sdk::Consent(), std::optional<bool>(true));
    // A destroyed manager hears nothing more.
    engine::Destroy(manager->gameObject());
    // Emptiness is checked after a step, and it shows that the destroyed manager has left the
    // static event; a handler left behind would be called on a dead object.
    Step(1, DT);
    EXPECT_TRUE(VTGDPR::GDPREvents::GDPRCanTrackEvent.Empty());
}

TEST_F(AdsManagerTest, BannerSwitchesDuringAFullScreenAdAreDroppedButAnnounced)
{
    Make();
    OpenQueue();
    int announced = 0;
    // The event is static and the lambda refers to a local counter, so the token has to be removed
    // before the test returns.
    const auto token = VTAds::AdEvents::OnBannersStatusChangedEvent.Add([&] { ++announced; });
    // A static flag shared by the ad systems, so it has to be set back to false or it would affect
    // whatever runs next.
    AdSystemBase::s_isAdShowing = true;
    manager->EnableBannerAds(true);
    EXPECT_FALSE(manager->Banners()->BannerAdsEnabled());
    EXPECT_EQ(announced, 1);
    AdSystemBase::s_isAdShowing = false;
    manager->EnableBannerAds(true);
    EXPECT_TRUE(manager->GetBannerAdsEnabled());
    // The no-ads switch wins over the banner flag.
    manager->SetAdsEnabled(false);
    // The manager's answer combines both switches, whereas the banner system's own flag keeps the
    // game's choice and stays true while ads are off.
    EXPECT_FALSE(manager->GetBannerAdsEnabled());
    EXPECT_TRUE(manager->Banners()->BannerAdsEnabled());
    VTAds::AdEvents::OnBannersStatusChangedEvent.Remove(token);
}

} // namespace
