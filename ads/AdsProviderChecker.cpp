/*
 * Obtains its own set of providers at construction and resolves waterfall names to plain pointers
 * into it, so the results are valid only while the checker lives.
 */
#include "ads/AdsProviderChecker.h"

#include "ads/providers/AdsProviderBase.h"

namespace VTAds
{

AdsProviderChecker::AdsProviderChecker() : m_projectProviders(AdsProviderBase::GetAllProjectProviders()) {}

AdsProviderChecker::~AdsProviderChecker() = default;

std::vector<AdsProviderBase*>
AdsProviderChecker::GetAvailableProviders(const std::vector<std::string>& waterfallProviders)
{
    std::vector<AdsProviderBase*> found;
    for (const std::string& name : waterfallProviders)
        for (const auto& provider : m_projectProviders)
        {
            if (provider->GetProviderName() != name) continue;
            found.push_back(provider.get());
            // Runs before the caller sees the provider; AdsManager calls Init again with its game
            // object when it takes the provider into use.
            provider->Init(nullptr);
            break;
        }
    return found;
}

} // namespace VTAds
