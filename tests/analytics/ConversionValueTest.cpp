/*
 * Checks how a measure such as ad revenue becomes a conversion value, which is kept in the save
 * store and reported to analytics. The fixture has already started the SDK, and each test delivers
 * its settings before it makes a manager, because the manager can store a first value as soon as
 * it exists. Paid impressions then reach it through the static ad event, and it updates the saved
 * totals, the value and the events sent.
 */
#include "AttributionFixture.h"

#include "ads/AdEvents.h"
#include "ads/impressions/CoreMediatorImpressionData.h"
#include "analytics/attribution/TrakkoConversionValueManager.h"
#include "core/save/buckets/BucketAttribution.h"

#include <string>

namespace attributiontest
{
namespace
{

using VTAttribution::Attribution::TrakkoConversionValueManager;
using VTCore::BucketAttribution;

// The fields are spliced in after a comma, so they must be complete JSON members without a comma
// at either end. The window of 86400000 ms is 24 hours, which a fresh install is well inside.
std::string Section(const std::string& fields)
{
    return R"({"trakkoAttributionSettings": {"sendDataToTrakko": true, "attributionWindow": 86400000, )" +
           fields + "}}";
}

void Pay(VTAds::AdFormat format, double revenue)
{
    VTAds::AdEvents::SendMediatorRevenuePaidEvent(
        VTAds::CoreMediatorImpressionData("unit-1", format, std::nullopt, "", revenue, "{}", "MEDIATION",
                                          "network-a", std::nullopt, std::nullopt));
}

// The SDK started, so that it takes what the manager sends.
class ConversionValueTest : public AttributionTest
{
protected:
    void SetUp() override
    {
        AttributionTest::SetUp();
        Start();
        DeliverSdkCallbacks();
    }
    // The default of -1 means that no value has been stored, which differs from a stored 0.
    int CurrentCv() const { return save->GetInt(BucketAttribution::CURRENT_CV, "", -1); }
    // The "trakko_conversion" events: value and cumulative value.
    std::vector<std::pair<int, std::optional<float>>> Reported() const
    {
        std::vector<std::pair<int, std::optional<float>>> out;
        for (const auto& event : analytics->events)
            if (event.name == "trakko_conversion")
            {
                // The cumulative value may be absent and then becomes nullopt; the value itself is
                // expected in each of these events.
                const auto* cumulative = event.parameters.Find("app_attribution_cummulative");
                out.emplace_back(event.parameters.Find("app_attribution_value")->AsInt(),
                                 cumulative ? std::optional<float>(cumulative->AsFloat()) : std::nullopt);
            }
        return out;
    }
};

// With the table [0, 0.5, 1.0], 0.7 lies above 0.5 and gives index 1, and 1.0 stays at 1 because
// it is not above itself. With no entry below the measure the result is 0. Strings give the index
// of the exact match, case included, and 0 when there is none.
TEST_F(ConversionValueTest, TheValueIsTheLastEntryStrictlyBelowTheMeasure)
{
    Settings(Section(R"("conversionMethod": "revenue", "conversionTable": [0, 0.5, 1.0])"));
    TrakkoConversionValueManager manager;
    struct Case
    {
        float measure;
        int value;
    };
    for (const Case c : {Case{0.7f, 1}, Case{1.0f, 1}, Case{1.01f, 2}, Case{0.f, 0}, Case{-1.f, 0}})
        EXPECT_EQ(manager.CalculateConversionValue(c.measure), c.value) << c.measure;
    Settings(Section(R"("conversionTableWithStrings": ["US", "GB"])"));
    EXPECT_EQ(manager.CalculateConversionValue(std::string("GB")), 1);
    EXPECT_EQ(manager.CalculateConversionValue(std::string("gb")), 0);
}

TEST_F(ConversionValueTest, RevenueRaisesTheValueWhichNeverDrops)
{
    Settings(Section(R"("conversionMethod": "revenue", "conversionTable": [0, 0.5, 1.0])"));
    TrakkoConversionValueManager manager;
    ASSERT_EQ(manager.conversionMethod(), TrakkoConversionValueManager::ConversionMethod::REVENUE);
    // Nothing earned yet gives 0, which is above the stored default of -1.
    EXPECT_EQ(CurrentCv(), 0);
    Pay(VTAds::AdFormat::INTERSTITIAL, 0.7);
    EXPECT_EQ(CurrentCv(), 1);
    ASSERT_FALSE(TrakkoSdk::events().empty());
    EXPECT_EQ(TrakkoSdk::events().back().name, "tk_adnet_revenue");
    // The amount passes through a float, and 0.7 as a float shows as 0.69999999 at eight decimals.
    EXPECT_EQ(TrakkoSdk::events().back().parameters.at("tk_revenue"), "0.69999999");
    EXPECT_FLOAT_EQ(save->GetFloat(BucketAttribution::REVENUE_SINCE_LAST_CV_UPDATE, "", -1.f), 0.f);

    // A new table would give less: the stored value stays.
    Settings(Section(R"("conversionMethod": "revenue", "conversionTable": [5, 10])"));
    Pay(VTAds::AdFormat::INTERSTITIAL, 0.1);
    EXPECT_EQ(CurrentCv(), 1);
    // The two reports are the initial 0 and the rise to 1. The last payment brings the total to
    // 0.8, below the new table's first entry, so it neither lowers the value nor reports again.
    ASSERT_EQ(Reported().size(), 2u);
    EXPECT_EQ(Reported()[1].first, 1);
    EXPECT_FLOAT_EQ(Reported()[1].second.value_or(-1.f), 0.7f);
}

TEST_F(ConversionValueTest, BannersAddRevenueButNoImpression)
{
    Settings(Section(R"("conversionMethod": "impression", "conversionTable": [0, 1, 2])"));
    TrakkoConversionValueManager manager;
    Pay(VTAds::AdFormat::BANNER, 0.25);
    EXPECT_EQ(save->GetInt(BucketAttribution::ATTR_TOTAL_IMPRESSIONS, "", 0), 0);
    EXPECT_FLOAT_EQ(save->GetFloat(BucketAttribution::ATTR_TOTAL_REVENUE, "", 0.f), 0.25f);
    Pay(VTAds::AdFormat::REWARD, 0.25);
    Pay(VTAds::AdFormat::REWARD, 0.25);
    EXPECT_EQ(save->GetInt(BucketAttribution::ATTR_TOTAL_IMPRESSIONS, "", 0), 2);
    // Two impressions are measured against [0, 1, 2]: the last entry strictly below 2 is the 1 at
    // index 1.
    EXPECT_EQ(CurrentCv(), 1);
    EXPECT_EQ(TrakkoSdk::events().back().name, "ad_impressions");
    EXPECT_EQ(TrakkoSdk::events().back().parameters.at("impressions_count"), "2");
}

TEST_F(ConversionValueTest, NothingChangesOutsideTheAttributionWindow)
{
    Settings(R"({"trakkoAttributionSettings": {"sendDataToTrakko": true, "attributionWindow": 3600000,
        "conversionMethod": "revenue", "conversionTable": [0, 0.5]}})");
    // Two hours against a window of one. It is set before the manager is made, which would
    // otherwise store a first value of 0.
    SetInstallAgeHours(2.0);
    TrakkoConversionValueManager manager;
    Pay(VTAds::AdFormat::INTERSTITIAL, 0.7);
    EXPECT_EQ(CurrentCv(), -1);
    EXPECT_TRUE(Reported().empty());
    EXPECT_TRUE(TrakkoSdk::events().empty());
}

} // namespace
} // namespace attributiontest
