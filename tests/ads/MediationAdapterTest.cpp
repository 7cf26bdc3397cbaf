/*
 * Drives the mediation adapter against a scripted ad SDK and checks what reaches that SDK, the log
 * and the tracking provider. A test first sends settings and scripts the load outcomes, then
 * starts the adapter, and steps time so that the SDK can answer and loads can finish. The
 * assertions then read back the calls the SDK recorded or the events that were sent. The SDK state
 * and the key in the process environment outlive an adapter, so tests that change them reset or
 * restore them.
 */
#include "ads/AdsFixture.h"
#include "ads/mediation/MediationInterstitialsProvider.h"
#include "ads/providers/AdsProviderInterstitialWaterfall.h"
#include "core/facade/CoreAccess.h"
#include "engine/core/Screen.h"
#include "services/consent/GDPRAccess.h"
#include "services/consent/GDPRManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using adstest::Ad;
using adstest::Row;
using adstest::Sdk;
using adstest::UnitsJson;
using VTAds::AdsProviderMediation;

class MediationAdapterTest : public adstest::AdsTest
{
protected:
    // Index of the first recorded call of that name, or -1.
    static long IndexOfCall(const std::string& name)
    {
        const auto& calls = Sdk::Calls();
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].name == name) return static_cast<long>(i);
        // -1 also means "not recorded yet", which the test on callback order relies on when it
        // calls this from inside a callback.
        return -1;
    }
};

TEST_F(MediationAdapterTest, RepeatedInitCreatesEachFormatOnceAtTheFirstInitialisation)
{
    ReceiveSettings(UnitsJson(Row("i1"), Row("r1"), Row("b1")));
    // Built by hand rather than through StartAdapter, so that the test decides exactly how often
    // Init runs before the calls are counted.
    adapter = std::make_unique<AdsProviderMediation>();
    adapter->DealInterstial();
    adapter->DealRewards();
    adapter->DealBanners();
    // Named for two formats, plus once as the ads manager takes it into use.
    for (int i = 0; i < 3; ++i)
        adapter->Init(nullptr);
    // Init alone creates no interstitial provider. It appears during the next step, so callers
    // must cope with a null provider in between.
    EXPECT_FALSE(adapter->InterstitialsProvider());
    Step();
    ASSERT_TRUE(adapter->InterstitialsProvider() && adapter->RewardVideosProvider() &&
                adapter->BannersProvider());
    // All three Init calls reach the SDK, so repeated starts are not filtered there. The single
    // load per format below shows that the creation of the formats is what happens once.
    EXPECT_EQ(Sdk::CallsNamed("InitializeSdk").size(), 3u);
    EXPECT_EQ(Sdk::CallsNamed("LoadInterstitial").size(), 1u);
    EXPECT_EQ(Sdk::CallsNamed("LoadRewardedAd").size(), 1u);
    EXPECT_EQ(Sdk::CallsNamed("CreateBanner").size(), 1u);
    // A later start of the SDK answers again; nothing is created twice.
    adapter->Init(nullptr);
    Step(2);
    EXPECT_EQ(Sdk::CallsNamed("LoadInterstitial").size(), 1u);
}

TEST_F(MediationAdapterTest, WithoutInitialisationOrDealtFormatsNothingIsReady)
{
    struct Case
    {
        const char* name;
        bool initialises;
        bool dealt;
        bool key;
    };
    // Each row switches off one of the three conditions and leaves the other two on, so a failing
    // row names the condition that was not respected.
    for (const Case c : {Case{"never initialised", false, true, true},
                         Case{"dealt nothing", true, false, true}, Case{"no SDK key", true, true, false}})
    {
        // Drop the previous row's adapter and clear the recorded calls. Otherwise calls from an
        // earlier row would spoil the checks for empty lists below.
        adapter.reset();
        Sdk::Reset();
        // A setting that is there but empty counts alone: the packaged key is not used then.
        if (!c.key) ::setenv(AdsProviderMediation::SDK_KEY_VARIABLE, "", 1);
        ReceiveSettings(UnitsJson(Row("i1"), Row("r1"), Row("b1")));
        // Any load would be filled, so an ad that is not ready cannot be put down to a lack of
        // ads.
        Sdk::SetDefaultLoad(Sdk::LoadOutcome::Fill(Ad("any", 0.01)));
        // An empty optional means the SDK never answers its initialisation, while 0.0 means it
        // answers without delay.
        Sdk::SetInitialisationDelay(c.initialises ? std::optional<double>(0.0) : std::nullopt);
        testsupport::LogCapture log;
        StartAdapter(c.dealt, c.dealt, c.dealt);
        adapter->Init(nullptr);
        StepSeconds(1.0);
        EXPECT_FALSE(adapter->IsInterstitialReady()) << c.name;
        EXPECT_FALSE(adapter->IsRewardedVideoAvailable("booster")) << c.name;
        adapter->LoadBanner();
        EXPECT_TRUE(Sdk::CallsNamed("ShowBanner").empty() && Sdk::CallsNamed("LoadInterstitial").empty())
            << c.name;
        // Compared with !c.key, this checks both directions: a missing key must be logged under
        // the variable's name, and the other rows must not mention the variable.
        EXPECT_EQ(log.Contains(AdsProviderMediation::SDK_KEY_VARIABLE), !c.key) << c.name;
        EXPECT_FALSE(log.Contains(adstest::SDK_KEY)) << c.name;
        if (!c.key)
        {
            // Without a key not even InitializeSdk is called, so the list of calls is completely
            // empty and not just free of loads.
            EXPECT_TRUE(Sdk::Calls().empty()) << c.name;
        }
        ::setenv(AdsProviderMediation::SDK_KEY_VARIABLE, adstest::SDK_KEY.c_str(), 1);
    }
}

// Without the environment setting the SDK starts with the key of the packaged SDK settings; one
// that is not of the issued form in the setting keeps it from starting.
TEST_F(MediationAdapterTest, TheKeyComesFromTheSettingOrElseThePackagedSdkSettings)
{
    ::unsetenv(AdsProviderMediation::SDK_KEY_VARIABLE);
    const auto packaged = AdsProviderMediation::SdkKey();
    ASSERT_TRUE(packaged);
    // The packaged key has to differ from the test key, or the checks below could not tell which
    // of the two sources was used.
    EXPECT_NE(*packaged, adstest::SDK_KEY);
    EXPECT_EQ(packaged->size(), AdsProviderMediation::SDK_KEY_LENGTH);

    for (const char* setting :
         {"short", "",
          "86 characters but one is a space ....................................................."})
    {
        ::setenv(AdsProviderMediation::SDK_KEY_VARIABLE, setting, 1);
        // The quotes in the message keep the row with the empty setting recognisable when it
        // fails.
        EXPECT_FALSE(AdsProviderMediation::SdkKey()) << "'" << setting << "'";
    }
    ::setenv(AdsProviderMediation::SDK_KEY_VARIABLE, adstest::SDK_KEY.c_str(), 1);
    EXPECT_EQ(AdsProviderMediation::SdkKey(), adstest::SDK_KEY);

    ::unsetenv(AdsProviderMediation::SDK_KEY_VARIABLE);
    adapter.reset();
    Sdk::Reset();
    ReceiveSettings(UnitsJson(Row("i1"), Row("r1"), Row("b1")));
    Sdk::SetDefaultLoad(Sdk::LoadOutcome::Fill(Ad("any", 0.01)));
    testsupport::LogCapture log;
    StartAdapter(true, true, true);
    adapter->Init(nullptr);
    StepSeconds(1.0);
    EXPECT_TRUE(adapter->IsInterstitialReady());
    // The key may be used to start the SDK but must not end up in the log.
    EXPECT_FALSE(log.Contains(*packaged));
    ::setenv(AdsProviderMediation::SDK_KEY_VARIABLE, adstest::SDK_KEY.c_str(), 1);
}

TEST_F(MediationAdapterTest, RewardedCallsBackBeforeItsShowAndInterstitialAfter)
{
    ReceiveSettings(UnitsJson(Row("i1"), Row("r1"), ""));
    Sdk::ScriptLoads("i1", {Sdk::LoadOutcome::Fill(Ad("i1", 0.01))});
    Sdk::ScriptLoads("r1", {Sdk::LoadOutcome::Fill(Ad("r1", 0.01, "REWARDED"))});
    StartAdapter(true, true, false);
    Step();
    // -2 stands for "callback never ran". It is neither the -1 expected for the rewarded video nor
    // an index of 0 or more as expected for the interstitial, so a missing callback fails both
    // checks.
    long atRewardedCallback = -2, atInterstitialCallback = -2;
    adapter->ShowRewardedVideo("booster", [&] { atRewardedCallback = IndexOfCall("ShowRewardedAd"); });
    adapter->ShowInterstitial("level_end", [&] { atInterstitialCallback = IndexOfCall("ShowInterstitial"); });
    EXPECT_EQ(atRewardedCallback, -1);
    EXPECT_GE(atInterstitialCallback, 0);
    // Not ready: no callback, nothing shown.
    bool called = false;
    // The one scripted interstitial was used up by the show above, and no step has passed in which
    // another could load.
    adapter->ShowInterstitial("level_end", [&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(Sdk::CallsNamed("ShowInterstitial").size(), 1u);
}

TEST_F(MediationAdapterTest, BannerHeightFollowsScreenAndDensity)
{
    struct Case
    {
        int width, height;
        float dpi, density, pixels;
    };
    // Divided by the density, the expected heights are about 61.8, 90 and 60. No single factor on
    // the density gives all three, so the size of the screen has to enter the result too.
    for (const Case c : {Case{1080, 2340, 440.f, 2.75f, 170.f}, Case{1600, 2560, 300.f, 2.f, 180.f},
                         Case{1080, 1920, 420.f, 3.f, 180.f}})
    {
        engine::Screen::SetResolution(c.width, c.height);
        engine::Screen::SetDpi(c.dpi);
        Sdk::SetScreenDensity(c.density);
        // A new provider is made after the screen values are set. It is never initialised, so the
        // height must be available without a running SDK.
        AdsProviderMediation provider;
        EXPECT_FLOAT_EQ(provider.GetBannerHeight(), c.pixels) << c.width << "x" << c.height;
    }
}

TEST_F(MediationAdapterTest, FormatNamesAndOversizedCompetitorTexts)
{
    struct Format
    {
        const char* sdk;
        std::optional<std::string> standard;
    };
    // The match is case sensitive: INTER is known, inter is not. BANNER and LEADER share one
    // standard name, so the mapping cannot be reversed, and an unknown format gives no value
    // instead of a default.
    for (const Format& f :
         {Format{"INTER", "interstitial"}, Format{"REWARDED", "reward"}, Format{"BANNER", "banner"},
          Format{"LEADER", "banner"}, Format{"inter", std::nullopt}, Format{"MREC", std::nullopt}})
        EXPECT_EQ(AdsProviderMediation::GetAdFormatStandard(f.sdk), f.standard) << f.sdk;

    AdsProviderMediation provider;
    // The two sizes sit on either side of the limit: 4000 characters pass unchanged, 4001 are
    // replaced by the error text.
    for (const std::size_t size : {std::size_t(4000), std::size_t(4001)})
    {
        VTAds::MediationImpressionDataWrapper wrapper;
        wrapper.AdLoaded(Ad("i1", 0.01));
        // The braces count towards the size, hence size - 2 fillers: 3998 + 2 = 4000.
        const std::string text = "{" + std::string(size - 2, 'x') + "}";
        wrapper.SetCompetitorImpressionData(VTAds::CoreCompetitorImpressionData(std::nullopt, "", text));
        const std::string expected =
            size > 4000 ? R"({"Error": "Json Size Too Big, Size: 4001 For MEDIATION "})" : text;
        EXPECT_EQ(provider.ReturnAllCompetitorsAuctionResultJson(wrapper), expected) << size;
    }
}

TEST_F(MediationAdapterTest, ConsentReachesTheSdkOnlyOnceThePlayerAnswered)
{
    StartAdapter(false, false, false);
    adapter->SetConsent(true);
    // This checks that no consent value was set at all. A value of false that had been passed on
    // is a different result, tested at the end.
    EXPECT_FALSE(Sdk::Consent()); // no consent service

    VTGDPR::GDPRManager gdpr;
    VTCore::Zirodadu::InitialiseGDPRZirodadu(&gdpr);
    adapter->SetConsent(true);
    EXPECT_FALSE(Sdk::Consent()); // not answered yet

    VTCore::Zirodadu::Core()->SetBool(VTGDPR::GDPRManager::AGREED_KEY, false, VTGDPR::GDPRManager::VERSION);
    adapter->SetConsent(true);
    // The argument was true in all three calls, yet the SDK receives false: the stored answer of
    // the player decides, not the argument.
    EXPECT_EQ(Sdk::Consent(), false);
}

TEST_F(MediationAdapterTest, APaidInterstitialIsReportedWithItsEighteenValuesAndFlushed)
{
    ReceiveSettings(UnitsJson(Row("i1"), "", ""));
    auto ad = Ad("i1", 0.004);
    // The fill arrives after 0.5 s, which is where the load time of 500 ms reported below comes
    // from.
    Sdk::ScriptLoads("i1", {Sdk::LoadOutcome::Fill(ad, 0.5)});
    StartAdapter(true, false, false);
    // Steps of 0.1 s up to 0.6 s carry the adapter past the 0.5 s the load takes.
    StepSeconds(0.6, 0.1f);
    ASSERT_TRUE(adapter->IsInterstitialReady());
    const std::string uniqueId = *adapter->PendingIntImpressionData()->GetAdUniqueID();

    // The interstitial system's choice hands the auction data to the pending impression.
    VTAds::AdsProviderInterstitialWaterfall waterfall;
    waterfall.AddProviderToTheWaterfall(adapter.get());
    ASSERT_EQ(waterfall.GetWinningProviderToUse(), adapter.get());
    const auto record = adapter->GetCoreInterstitialImpressionData();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->AdUnitIdentifier, uniqueId);
    EXPECT_EQ(record->Revenue, 0.004);

    // Only the trace is emptied. The impressions still include the earlier "loaded" event, so two
    // are expected there, while the trace at the end holds just the paid event and its flush.
    provider().trace.clear();
    adapter->ShowInterstitial("level_end", nullptr);
    StepSeconds(0.1);
    const auto impressions = Impressions();
    ASSERT_EQ(impressions.size(), 2u);
    EXPECT_EQ(Text(impressions[0], "app_ad_type"), "loaded");
    const auto& paid = impressions[1];
    // These 13 texts and the five values checked after them (revenue, best bid, lifetime revenue,
    // load time and auction result) make up the eighteen.
    const std::pair<const char*, std::string> texts[] = {
        {"app_ad_type", "paid"},
        {"app_ad_context", "MEDIATION"},
        {"app_ad_unit_id", "i1"},
        {"app_ad_unit_name", "<absent>"},
        {"app_ad_unit_format", "interstitial"},
        {"app_ad_location", "level_end"},
        {"app_ad_competitor_best_mediator_name", "<absent>"},
        {"app_ad_network_name", "network-i1"},
        {"app_ad_network_placement_id", "placement-i1"},
        {"app_ad_unique_id", uniqueId},
        {"app_creative_id", "creative-i1"},
        {"app_ad_ab_group", "<absent>"},
        {"app_ad_segment_name", "<absent>"},
    };
    for (const auto& [key, value] : texts)
        EXPECT_EQ(Text(paid, key), value) << key;
    EXPECT_DOUBLE_EQ(paid.parameters.Find("app_ad_publisher_revenue")->AsDouble(), 0.004);
    // The adapter was alone in the waterfall, so there is no runner-up whose bid could be
    // reported, and the parameter is left out rather than sent as 0.
    EXPECT_FALSE(paid.parameters.Contains("app_ad_competitor_best_bid"));
    EXPECT_FALSE(paid.parameters.Contains("app_ad_lifetime_revenue"));
    EXPECT_EQ(paid.parameters.Find("app_ad_load_time")->AsLong(), 500);
    const std::string auction = Text(paid, "app_ad_competitors_auction_result_json");
    // rfind with position 0 tests for a prefix. The provider's data must follow its name as a
    // nested object, not as a quoted string.
    EXPECT_EQ(auction.rfind(R"({"MEDIATION":{)", 0), 0u) << auction;
    EXPECT_NE(auction.find("\"creative_identifier\":"), std::string::npos) << auction;
    // Paid impressions leave at once.
    EXPECT_EQ(provider().trace, (std::vector<std::string>{"event:ad_impression_unified", "flush"}));
}

TEST_F(MediationAdapterTest, WaterfallStatusPerFormat)
{
    // i2 is the second row. Settings indices count from 0, so it keeps index 1 even though it is
    // the first entry in the status.
    ReceiveSettings(UnitsJson(Row("i1", false) + "," + Row("i2"), "", ""));
    Sdk::ScriptLoads("i2", {Sdk::LoadOutcome::Fill(Ad("i2", 0.0))});
    StartAdapter(true, false, false);
    Step();
    const VTCore::VariantTable status = adapter->GetWaterfallStatusData();
    // All three formats have a table, also those that were not dealt; theirs are empty.
    ASSERT_EQ(status.Size(), 3u);
    EXPECT_TRUE(status.Find("banner")->AsTable().Empty());
    EXPECT_TRUE(status.Find("reward")->AsTable().Empty());
    const auto& interstitials = status.Find("interstitial")->AsTable();
    const auto* entry = interstitials.Find("1. waterfall - index: 1");
    ASSERT_NE(entry, nullptr);
    const auto& row = entry->AsTable();
    EXPECT_EQ(row.Find("AD unit ID")->AsString(), "i2");
    EXPECT_TRUE(row.Find("Is Loaded")->AsBool());
    EXPECT_EQ(row.Find("AD Network")->AsString(), "network-i2");
    EXPECT_TRUE(row.Find("AD Revenue")->IsNull()); // a revenue of 0 is none
    EXPECT_EQ(row.Find("Waterfall settings index")->AsInt(), 1);
}

} // namespace
