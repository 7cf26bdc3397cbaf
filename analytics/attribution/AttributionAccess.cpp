/*
 * Passes each attribution call to the attribution manager when there is one and drops it
 * otherwise. A click is the exception, because its caller waits for an answer.
 */
#include "analytics/attribution/AttributionAccess.h"

#include "analytics/attribution/AttributionManager.h"

#include <utility>

namespace VTCore
{

void Zirodadu::AttributionAccess::SendPurchaseEvent(const std::string& productId, float price,
                                                    const std::string& currencyCode, bool isRestored,
                                                    int quantity, const std::string& productCategory)
{
    // The manager takes the currency code last, while this method takes it third. Both it and the
    // product category are strings, so a swapped pair would still compile.
    if (m_attributionManager)
        m_attributionManager->SendPurchaseEvent(productId, price, isRestored, quantity, productCategory,
                                                currencyCode);
}

void Zirodadu::AttributionAccess::SendLevelAchievedEvent(int level, std::optional<float> score)
{
    if (m_attributionManager) m_attributionManager->SendLevelAchievedEvent(level, score);
}

void Zirodadu::AttributionAccess::SendEvent(const std::string& eventName,
                                            const std::map<std::string, std::string>& parameters, int value)
{
    if (m_attributionManager) m_attributionManager->SendEvent(eventName, parameters, value);
}

void Zirodadu::AttributionAccess::AttributeCrossPromoClick(
    const VTAttribution::Attribution::CrossPromoAttributionInfo* info,
    VTAttribution::Attribution::CrossPromoClickCallback callback)
{
    // The callback is moved away only on this branch, so the other one can still call it. An empty
    // callback is skipped, since calling an empty std::function throws.
    if (m_attributionManager)
        m_attributionManager->AttributeCrossPromoClick(info, std::move(callback));
    else if (callback)
        callback(false, std::nullopt);
}

void Zirodadu::AttributionAccess::AttributeCrossPromoImpression(
    const VTAttribution::Attribution::CrossPromoAttributionInfo* info)
{
    if (m_attributionManager) m_attributionManager->AttributeCrossPromoImpression(info);
}

} // namespace VTCore
