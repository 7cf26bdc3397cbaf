#pragma once

#include "analytics/attribution/CrossPromoAttributionInfo.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace VTAttribution::Attribution
{

class ProviderBase;

// The facade over the attribution provider. Without a provider every operation does nothing,
// and a cross-promotion click hears (false, null). Made by the boot after the consent service.
class AttributionManager
{
public:
    AttributionManager();
    ~AttributionManager();
    AttributionManager(const AttributionManager&) = delete;
    AttributionManager& operator=(const AttributionManager&) = delete;

    // Creates the provider (the SDK's developer key from the settings) and initialises it.
    void Initialise();
    void DoOnApplicationPause(bool pause);
    void SendPurchaseEvent(const std::string& productId, float price, bool isRestored, int quantity,
                           const std::string& productCategory, const std::string& currencyCode);
    void SendLevelAchievedEvent(int level, std::optional<float> score);
    void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters,
                   int value);
    void AttributeCrossPromoClick(const CrossPromoAttributionInfo* info, CrossPromoClickCallback callback);
    void AttributeCrossPromoImpression(const CrossPromoAttributionInfo* info);

    ProviderBase* provider() const { return m_providerBase.get(); }

private:
    void CreateAttributionProvider();

    std::unique_ptr<ProviderBase> m_providerBase;
};

} // namespace VTAttribution::Attribution
