#pragma once

#include "analytics/attribution/CrossPromoAttributionInfo.h"

#include <map>
#include <optional>
#include <string>

namespace VTAttribution::Attribution
{

// One attribution service behind the attribution manager. Every operation but Initialise has a
// neutral default.
class ProviderBase
{
public:
    virtual ~ProviderBase() = default;

    virtual void Initialise() = 0;
    virtual void DoOnApplicationPause(bool pause);
    virtual void SendPurchaseEvent(const std::string& productId, float price, bool isRestored, int quantity,
                                   const std::string& productCategory, const std::string& currencyCode);
    virtual void SendLevelAchievedEvent(int level, std::optional<float> score);
    virtual void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters,
                           int value);
    // By default answers (false, null).
    virtual void AttributeCrossPromoClick(const CrossPromoAttributionInfo* info,
                                          CrossPromoClickCallback callback);
    virtual void AttributeCrossPromoImpression(const CrossPromoAttributionInfo* info);
};

} // namespace VTAttribution::Attribution
