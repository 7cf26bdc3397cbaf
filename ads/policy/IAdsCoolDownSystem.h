#pragma once

#include <string>

namespace VTAds
{

// One interstitial pacing policy: may an interstitial show at this placement now, may the
// ad-break pop-up stand before it, and why not.
class IAdsCoolDownSystem
{
public:
    virtual ~IAdsCoolDownSystem() = default;
    // `impressionRevenue` is the revenue of the ready interstitial (0 without one);
    // `isProviderNoFill` says no provider has one ready. A refusal gives exactly one cause.
    virtual bool CheckIntLocationAndCoolDown(const std::string& location, bool& canShowAdBreakPopup,
                                             std::string& rejectionCause, bool isConsecutiveAd,
                                             double impressionRevenue, bool isProviderNoFill,
                                             bool skipCooldown) = 0;
    // Stops listening to events.
    virtual void Dispose() = 0;
};

} // namespace VTAds
