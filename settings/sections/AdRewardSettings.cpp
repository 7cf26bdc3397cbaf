/*
 * Binds document keys to the members of the rewarded-video sections. Section classes with extra or
 * different fields list their keys here, while the plain ones inherit a shared two-key mapping
 * from the header template, and the last method ties them together as optional children of one
 * root. The bindings are pointers to members, so no section object is needed to register them.
 */
#include "settings/sections/AdRewardSettings.h"

namespace VTGameSettings
{

// Lists canShow and location itself because this class derives from ServerObject directly and
// inherits nothing from RvPlacement.
void RvAutoCups::AddMappings(Mapper& m)
{
    m.Map("canShow", &RvAutoCups::canShow);
    // A 32-bit count of ms, so the longest boost it can hold is 2147483647 ms, about 24.8 days.
    m.Map("durationAutoCups", &RvAutoCups::durationAutoCups);
    m.Map("location", &RvAutoCups::location);
}

void RvCashBooster2::AddMappings(Mapper& m)
{
    m.Map("cashReward", &RvCashBooster2::cashReward);
    m.Map("coffeeCoinReward", &RvCashBooster2::coffeeCoinReward);
    m.Map("cooldownAfterWatched", &RvCashBooster2::cooldownAfterWatched);
}

void RvLoopSpeed::AddMappings(Mapper& m)
{
    m.Map("canShow", &RvLoopSpeed::canShow);
    m.Map("durationLoopSpeed", &RvLoopSpeed::durationLoopSpeed);
    m.Map("location", &RvLoopSpeed::location);
}

void RvRespinWheel2::AddMappings(Mapper& m)
{
    m.Map("reSpinValueMultiplier", &RvRespinWheel2::reSpinValueMultiplier);
}

void RvRestockCups::AddMappings(Mapper& m)
{
    m.Map("canShow", &RvRestockCups::canShow);
    m.Map("location", &RvRestockCups::location);
    m.Map("triggerThreshold", &RvRestockCups::triggerThreshold);
}

void RvRestockCups2::AddMappings(Mapper& m)
{
    m.Map("canShowInfinite", &RvRestockCups2::canShowInfinite);
    m.Map("infiniteCupsDuration", &RvRestockCups2::infiniteCupsDuration);
}

void AdRewardSettings::AddMappings(Mapper& m)
{
    m.Map("rvAutoCups", &AdRewardSettings::rvAutoCups);
    // The plain and the numbered section are separate optionals, so either can be present without
    // the other.
    m.Map("rvCashBooster", &AdRewardSettings::rvCashBooster);
    m.Map("rvCashBooster2", &AdRewardSettings::rvCashBooster2);
    m.Map("rvClaimShopCashReward", &AdRewardSettings::rvClaimShopCashReward);
    m.Map("rvClaimShopCoinReward", &AdRewardSettings::rvClaimShopCoinReward);
    m.Map("rvClaimShopLootReward", &AdRewardSettings::rvClaimShopLootReward);
    m.Map("rvDoubleOfflineEarnings", &AdRewardSettings::rvDoubleOfflineEarnings);
    m.Map("rvExclusiveItem", &AdRewardSettings::rvExclusiveItem);
    m.Map("rvExtraDailyStampClaim", &AdRewardSettings::rvExtraDailyStampClaim);
    m.Map("rvLoopSpeed", &AdRewardSettings::rvLoopSpeed);
    m.Map("rvRespinWheel", &AdRewardSettings::rvRespinWheel);
    m.Map("rvRespinWheel2", &AdRewardSettings::rvRespinWheel2);
    m.Map("rvRestockCups", &AdRewardSettings::rvRestockCups);
    m.Map("rvRestockCups2", &AdRewardSettings::rvRestockCups2);
    m.Map("rvSleeveClaim", &AdRewardSettings::rvSleeveClaim);
}

} // namespace VTGameSettings
