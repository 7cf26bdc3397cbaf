#pragma once

#include <optional>
#include <string>

namespace VTCrossPromotion
{

class XPromoAd;

// One impression of a cross-promotion ad. The creative's and campaign's ids are copied from the
// ad when the record is made; the ad itself is not owned.
class XPromoAdInfo
{
public:
    XPromoAdInfo(XPromoAd* ad, std::string location, std::string adUnitId, bool providerNoFill, float cost,
                 float appliedBid, std::optional<float> modelBid, std::optional<float> pLTV,
                 int appAddImpressionCount, std::string adUnitType);

    XPromoAd* ad = nullptr;
    std::string location;
    std::string adUnitId;
    bool providerNoFill = false;
    float cost = 0.0f;
    float appliedBid = 0.0f;
    std::optional<float> modelBid;
    std::optional<float> pLTV;
    // The creative's object id.
    std::optional<std::string> appCreativeID;
    // The ad's current campaign's id.
    std::optional<std::string> campaignID;
    // The creative's target game.
    std::optional<std::string> creativeTargetGameID;
    int appAddImpressionCount = 0;
    std::string adUnitType;
};

} // namespace VTCrossPromotion
