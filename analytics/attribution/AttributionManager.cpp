/*
 * Owns the one attribution provider and forwards each operation to it. Initialise has to run
 * first: until then the provider is null, events are dropped and clicks are answered with a
 * failure.
 */
#include "analytics/attribution/AttributionManager.h"

#include "analytics/attribution/TrakkoProvider.h"

#include <utility>

namespace VTAttribution::Attribution
{

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// ProviderBase, which the header only forward-declares.
AttributionManager::AttributionManager() = default;
AttributionManager::~AttributionManager() = default;

void AttributionManager::Initialise()
{
    CreateAttributionProvider();
}

void AttributionManager::CreateAttributionProvider()
{
    // Calling this again destroys the former provider and puts a new one in its place. The new
    // provider is stored before it is initialised, so provider() already returns it while its
    // Initialise runs.
    m_providerBase = std::make_unique<TrakkoProvider>(std::string(), TrakkoProvider::DevKeyFromEnvironment());
    m_providerBase->Initialise();
}

void AttributionManager::DoOnApplicationPause(bool pause)
{
    if (m_providerBase) m_providerBase->DoOnApplicationPause(pause);
}

void AttributionManager::SendPurchaseEvent(const std::string& productId, float price, bool isRestored,
                                           int quantity, const std::string& productCategory,
                                           const std::string& currencyCode)
{
    if (m_providerBase)
        m_providerBase->SendPurchaseEvent(productId, price, isRestored, quantity, productCategory,
                                          currencyCode);
}

void AttributionManager::SendLevelAchievedEvent(int level, std::optional<float> score)
{
    if (m_providerBase) m_providerBase->SendLevelAchievedEvent(level, score);
}

void AttributionManager::SendEvent(const std::string& eventName,
                                   const std::map<std::string, std::string>& parameters, int value)
{
    if (m_providerBase) m_providerBase->SendEvent(eventName, parameters, value);
}

void AttributionManager::AttributeCrossPromoClick(const CrossPromoAttributionInfo* info,
                                                  CrossPromoClickCallback callback)
{
    // Exactly one side answers: the provider receives the callback, or the failure is reported
    // here at once.
    if (m_providerBase)
        m_providerBase->AttributeCrossPromoClick(info, std::move(callback));
    else if (callback)
        callback(false, std::nullopt);
}

void AttributionManager::AttributeCrossPromoImpression(const CrossPromoAttributionInfo* info)
{
    if (m_providerBase) m_providerBase->AttributeCrossPromoImpression(info);
}

} // namespace VTAttribution::Attribution
