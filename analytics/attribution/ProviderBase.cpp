/*
 * Supplies the defaults for a provider that supports only some operations: the sends do nothing,
 * while a click still gets an answer.
 */
#include "analytics/attribution/ProviderBase.h"

namespace VTAttribution::Attribution
{

void ProviderBase::DoOnApplicationPause(bool) {}

void ProviderBase::SendPurchaseEvent(const std::string&, float, bool, int, const std::string&,
                                     const std::string&)
{
}

void ProviderBase::SendLevelAchievedEvent(int, std::optional<float>) {}

void ProviderBase::SendEvent(const std::string&, const std::map<std::string, std::string>&, int) {}

void ProviderBase::AttributeCrossPromoClick(const CrossPromoAttributionInfo*,
                                            CrossPromoClickCallback callback)
{
    // Answered synchronously, before this call returns; an override that takes the callback has to
    // answer it itself.
    if (callback) callback(false, std::nullopt);
}

void ProviderBase::AttributeCrossPromoImpression(const CrossPromoAttributionInfo*) {}

} // namespace VTAttribution::Attribution
