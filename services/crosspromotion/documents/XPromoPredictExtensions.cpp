/*
 * Converts between the ad type text of a prediction and the AdType enumeration. Parsing hands the
 * text to the shared helper in detail, while the other direction is a switch over the creatives'
 * text constants.
 */
#include "services/crosspromotion/documents/XPromoPredictExtensions.h"

#include "services/crosspromotion/documents/XPromoPredict.h"

namespace VTCrossPromotion
{

XPromoCreativeExtensions::AdType XPromoPredictExtensions::GetAdType(const XPromoPredict& predict)
{
    return detail::AdTypeFromText(predict.adType);
}

const char* XPromoPredictExtensions::GetAdType(XPromoCreativeExtensions::AdType adType)
{
    using AdType = XPromoCreativeExtensions::AdType;
    switch (adType)
    {
    case AdType::INTERSTITIAL:
        return XPromoCreativeExtensions::AD_TYPE_INTERSTITIAL;
    case AdType::REWARD:
        return XPromoCreativeExtensions::AD_TYPE_REWARD;
    case AdType::BIG_BANNER:
        return XPromoCreativeExtensions::AD_TYPE_BIG_BANNER;
    // Leaves the switch for the return below, which values outside the enumeration also reach.
    case AdType::BANNER:
        break;
    }
    return XPromoCreativeExtensions::AD_TYPE_BANNER;
}

} // namespace VTCrossPromotion
