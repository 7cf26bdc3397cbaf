/*
 * Fills the record of one impression from the caller's values and from the ad's state at that
 * moment. The ids are copied because a later CampaignDisplayed can move the ad on to another
 * campaign.
 */
#include "services/crosspromotion/XPromoAdInfo.h"

#include "services/crosspromotion/XPromoAd.h"

namespace VTCrossPromotion
{

XPromoAdInfo::XPromoAdInfo(XPromoAd* ad, std::string location, std::string adUnitId, bool providerNoFill,
                           float cost, float appliedBid, std::optional<float> modelBid,
                           std::optional<float> pLTV, int appAddImpressionCount, std::string adUnitType)
    : ad(ad), location(std::move(location)), adUnitId(std::move(adUnitId)), providerNoFill(providerNoFill),
      cost(cost), appliedBid(appliedBid), modelBid(modelBid), pLTV(pLTV),
      appAddImpressionCount(appAddImpressionCount), adUnitType(std::move(adUnitType))
{
    // A null ad leaves the three ids empty; an ad without a current campaign leaves only
    // campaignID empty.
    if (!ad) return;
    appCreativeID = ad->Creative().objectID;
    creativeTargetGameID = ad->Creative().targetGameID;
    if (const XPromoCampaign* campaign = ad->Campaign()) campaignID = campaign->campaignID;
}

} // namespace VTCrossPromotion
