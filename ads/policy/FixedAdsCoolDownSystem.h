#pragma once

#include "ads/policy/IAdsCoolDownSystem.h"

#include <cstdint>
#include <map>
#include <string>

namespace VTAds
{

// The fixed pacing policy: start delays (a longer one on the first boot), a cooldown after
// rewarded videos, a global cooldown, one per placement and one for requests without a ready
// ad. Its times are kept in memory for the run only. Every comparison is strict.
class FixedAdsCoolDownSystem : public IAdsCoolDownSystem
{
public:
    static constexpr const char* CAUSE_XPROMO_NO_FILL_COOLDOWN = "XPROMO_NO_FILL_COOLDOWN";
    static constexpr const char* CAUSE_GAME_SETTINGS_MISSING = "GAME_SETTINGS_MISSING";
    static constexpr const char* CAUSE_START_DELAY = "START_DELAY";
    static constexpr const char* CAUSE_REWARD_AD_COOLDOWN = "REWARD_AD_COOLDOWN";
    static constexpr const char* CAUSE_GLOBAL_COOLDOWN = "GLOBAL_COOLDOWN";
    static constexpr const char* CAUSE_LOCATION_DISABLED = "LOCATION_DISABLED";
    static constexpr const char* CAUSE_LOCATION_COOLDOWN = "LOCATION_COOLDOWN";
    static constexpr const char* CAUSE_LOCATION_NOT_FOUND = "LOCATION_NOT_FOUND";

    // Listens to rewarded-video, interstitial and cross-promotion shows.
    FixedAdsCoolDownSystem();
    ~FixedAdsCoolDownSystem() override;
    FixedAdsCoolDownSystem(const FixedAdsCoolDownSystem&) = delete;
    FixedAdsCoolDownSystem& operator=(const FixedAdsCoolDownSystem&) = delete;

    bool CheckIntLocationAndCoolDown(const std::string& location, bool& canShowAdBreakPopup,
                                     std::string& rejectionCause, bool isConsecutiveAd,
                                     double impressionRevenue, bool isProviderNoFill,
                                     bool skipCooldown) override;
    void Dispose() override;

    // The result ignores the global cooldown for a consecutive ad; the cause may still name it.
    bool IsIntCoolDownOver(bool isConsecutiveAd, std::string& cause) const;
    std::int64_t GetInterstitialGlobalCoolDown() const;
    std::int64_t GetXPromoNoFillCooldown() const;
    bool CanShowXPromoNoFillInterstitial() const;
    void UpdateLastInterstialAdTime(const std::string& location);
    void UpdateLastRewardAdTime(const std::string& location);

private:
    std::int64_t m_timeSinceLastRewardAd = 0;
    std::int64_t m_timeSinceLastInterstitial = 0;
    std::map<std::string, std::int64_t> m_timeSinceLastInterstitialAtLocation;
};

} // namespace VTAds
