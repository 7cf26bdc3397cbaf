/*
 * Builds the program's ad providers from a fixed table of factory functions, giving the caller
 * sole ownership of fresh instances on each call.
 */
#include "ads/mediation/AdsProviderMediation.h"
#include "ads/providers/AdsProviderBase.h"

#include <array>

namespace VTAds
{

namespace
{
using Factory = std::unique_ptr<AdsProviderBase> (*)();

// Gives each provider type a function of the same signature, so that different types fit in one
// table; T must be default-constructible and derive from AdsProviderBase.
template <typename T> std::unique_ptr<AdsProviderBase> Make()
{
    return std::make_unique<T>();
}

// Every concrete provider of the program, in declaration order.
constexpr std::array<Factory, 1> PROVIDER_FACTORIES = {&Make<AdsProviderMediation>};
} // namespace

std::vector<std::unique_ptr<AdsProviderBase>> AdsProviderBase::GetAllProjectProviders()
{
    std::vector<std::unique_ptr<AdsProviderBase>> providers;
    providers.reserve(PROVIDER_FACTORIES.size());
    for (Factory make : PROVIDER_FACTORIES)
        providers.push_back(make());
    return providers;
}

} // namespace VTAds
