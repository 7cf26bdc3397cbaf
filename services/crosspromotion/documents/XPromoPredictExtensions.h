#pragma once

#include "services/crosspromotion/documents/XPromoCreativeExtensions.h"

namespace VTCrossPromotion
{

class XPromoPredict;

class XPromoPredictExtensions
{
public:
    // From "ad_type", by the creatives' texts; any other text (or none) is BANNER.
    static XPromoCreativeExtensions::AdType GetAdType(const XPromoPredict& predict);
    // "int", "rv", "ban" or "bigban"; "ban" for a value outside the enumeration.
    static const char* GetAdType(XPromoCreativeExtensions::AdType adType);
};

} // namespace VTCrossPromotion
