/*
 * Gives the rest of the game a null-tolerant way to reach the attribution manager, so callers need
 * no check of their own before sending an event.
 */
#pragma once

#include "analytics/attribution/CrossPromoAttributionInfo.h"
#include "core/facade/Zirodadu.h"

#include <map>
#include <optional>
#include <string>

namespace VTCore
{

// Install attribution. Does nothing while the attribution manager is missing; a cross-promotion
// click then hears (false, null).
class Zirodadu::AttributionAccess
{
public:
    // Accepts null, which turns the sends into no-ops.
    explicit AttributionAccess(VTAttribution::Attribution::AttributionManager* attributionManager)
        : m_attributionManager(attributionManager)
    {
    }

    void SendPurchaseEvent(const std::string& productId, float price, const std::string& currencyCode,
                           bool isRestored, int quantity, const std::string& productCategory);
    void SendLevelAchievedEvent(int level, std::optional<float> score = std::nullopt);
    void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters,
                   int value);
    // The info pointer is handed on unchecked, and the callback may run before this call returns.
    void AttributeCrossPromoClick(const VTAttribution::Attribution::CrossPromoAttributionInfo* info,
                                  VTAttribution::Attribution::CrossPromoClickCallback callback);
    void AttributeCrossPromoImpression(const VTAttribution::Attribution::CrossPromoAttributionInfo* info);

private:
    // Not owned: the manager must outlive this object, and the pointer is not changed after
    // construction.
    VTAttribution::Attribution::AttributionManager* m_attributionManager;
};

} // namespace VTCore
