#pragma once

#include <memory>
#include <string>
#include <vector>

namespace VTAds
{

class AdsProviderBase;

// Holds one instance of every concrete provider of the program and finds them by the names a
// waterfall lists.
class AdsProviderChecker
{
public:
    AdsProviderChecker();
    ~AdsProviderChecker();
    AdsProviderChecker(const AdsProviderChecker&) = delete;
    AdsProviderChecker& operator=(const AdsProviderChecker&) = delete;

    // In the waterfall's order: for each name the first provider of exactly that name, which is
    // initialised without a host (again for a name listed twice); unknown names are skipped.
    std::vector<AdsProviderBase*> GetAvailableProviders(const std::vector<std::string>& waterfallProviders);

    const std::vector<std::unique_ptr<AdsProviderBase>>& ProjectProviders() const
    {
        return m_projectProviders;
    }

private:
    std::vector<std::unique_ptr<AdsProviderBase>> m_projectProviders;
};

} // namespace VTAds
