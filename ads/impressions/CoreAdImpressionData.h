#pragma once

#include <optional>
#include <string>
#include <utility>

namespace VTAds
{

// An ad that has started on screen, as the providers report it to the ad systems.
struct CoreAdImpressionData
{
    std::string location;
    std::string adUnitIdentifier;
    // The impression's revenue.
    std::optional<float> cost;
    std::optional<std::string> adUnitType;

    CoreAdImpressionData(std::string adUnitIdentifier_, std::optional<std::string> adUnitType_,
                         std::string location_, std::optional<float> cost_)
        : location(std::move(location_)), adUnitIdentifier(std::move(adUnitIdentifier_)), cost(cost_),
          adUnitType(std::move(adUnitType_))
    {
    }

    void SetAdUnitType(std::string type) { adUnitType = std::move(type); }
};

} // namespace VTAds
