#pragma once

#include "core/variant/Variant.h"
#include "services/crosspromotion/documents/XPromoCampaign.h"
#include "services/crosspromotion/documents/XPromoCampaignExtensions.h"
#include "services/crosspromotion/documents/XPromoCreative.h"
#include "services/crosspromotion/documents/XPromoCreativeExtensions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTCrossPromotion
{

// One cross-promotion ad: a creative with its campaigns in impression order. A testing ad (its
// first campaign "testing" or "boost") rotates through its campaigns, one per display, and keeps
// the rotation in the save store under the first campaign's id; any other ad drops its bid once
// displayed. Holds its own copies of the creative and the campaigns.
class XPromoAd
{
public:
    // Optional model bid and predicted lifetime value of the ad.
    struct MLPredictValues
    {
        std::optional<float> modelBid;
        std::optional<float> pLTV;
    };

    // Orders ads by their current campaign's maxBid, ascending; an ad without a current campaign
    // comes first, and two such ads are equal.
    class BidComparer
    {
    public:
        // Negative, zero or positive as x sorts before, with or after y.
        int Compare(const XPromoAd& x, const XPromoAd& y) const;
    };

    // Seconds a displayed campaign waits before its probability counts again; nothing sets it.
    static int s_campaignIndexResetTime;

    XPromoAd(XPromoCreative creative, std::vector<XPromoCampaign> campaigns);

    const XPromoCreative& Creative() const { return m_creative; }
    XPromoCampaignExtensions::CampaignType CampaignType() const { return m_campaignType; }
    XPromoCreativeExtensions::AdType AdType() const { return m_adType; }
    const MLPredictValues& MlPredictValues() const { return m_mlPredictValues; }

    const std::vector<XPromoCampaign>& campaigns() const { return m_campaigns; }
    const std::optional<std::string>& campaignID() const { return m_campaignID; }
    int campaignIndex() const { return m_campaignIndex; }

    bool IsTestingAd() const;
    // The stored index and per-campaign time stamps (0 where none is stored).
    void ReadCampaignIndex();
    void SaveCampaignIndex();
    // 0 for an index outside the campaigns.
    std::int64_t GetCampaignIndexTimestamp(int index) const;
    // Keeps and stores the time stamp; an index outside the campaigns is ignored.
    void SetCampaignIndexTimestamp(int index, std::int64_t timestamp);
    // The current campaign's probability; 0 past the campaigns and while its reset time runs.
    float GetProbability() const;
    // A testing ad stamps the current campaign and moves on to the next (after the last, or from
    // an index outside the campaigns, to the first); any other ad zeroes the current campaign's
    // maxBid and forgets its predicted values.
    void CampaignDisplayed();
    void SetMlPredictValues(std::optional<float> modelBid, std::optional<float> pLTV);
    void ResetMLPredictValues();
    // The current campaign, or null.
    const XPromoCampaign* Campaign() const;
    // A debug table of the rotation, the campaigns and the creative.
    VTCore::VariantTable GenerateHashTable() const;

    // Drops a reset time set by a test; run for each new engine.
    static void ResetStaticState();

private:
    bool HasCampaign(int index) const;
    std::string TimestampSubKey(int index) const;

    XPromoCreative m_creative;
    std::vector<XPromoCampaign> m_campaigns;
    std::optional<std::string> m_campaignID;
    XPromoCampaignExtensions::CampaignType m_campaignType = XPromoCampaignExtensions::CampaignType::DISABLED;
    XPromoCreativeExtensions::AdType m_adType = XPromoCreativeExtensions::AdType::BANNER;
    int m_campaignIndex = 0;
    std::vector<std::int64_t> m_campaignIndexTimestamps;
    MLPredictValues m_mlPredictValues;
};

} // namespace VTCrossPromotion
