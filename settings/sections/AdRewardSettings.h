#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTGameSettings
{

// The shape most placements share: whether the offer is available, and the placement name.
template <typename Placement> class RvPlacement : public VTServer::ServerObject<Placement>
{
public:
    bool canShow = false;
    std::optional<std::string> location;

    static void AddMappings(VTServer::ServerObjectMapper<Placement>& m)
    {
        m.Map("canShow", &RvPlacement::canShow);
        m.Map("location", &RvPlacement::location);
    }
};

class RvCashBooster : public RvPlacement<RvCashBooster>
{
};
class RvClaimShopCashReward : public RvPlacement<RvClaimShopCashReward>
{
};
class RvClaimShopCoinReward : public RvPlacement<RvClaimShopCoinReward>
{
};
class RvClaimShopLootReward : public RvPlacement<RvClaimShopLootReward>
{
};
class RvDoubleOfflineEarnings : public RvPlacement<RvDoubleOfflineEarnings>
{
};
class RvExclusiveItem : public RvPlacement<RvExclusiveItem>
{
};
class RvExtraDailyStampClaim : public RvPlacement<RvExtraDailyStampClaim>
{
};
class RvRespinWheel : public RvPlacement<RvRespinWheel>
{
};
class RvSleeveClaim : public RvPlacement<RvSleeveClaim>
{
};

// "durationAutoCups": length of the automatic-cups boost in ms.
class RvAutoCups : public VTServer::ServerObject<RvAutoCups>
{
public:
    bool canShow = false;
    std::int32_t durationAutoCups = 0;
    std::optional<std::string> location;

    static void AddMappings(Mapper& m);
};

// The VIP reward of the cash booster: cash and coffee-coin amounts, cool-down after a watched
// video in ms.
class RvCashBooster2 : public VTServer::ServerObject<RvCashBooster2>
{
public:
    std::int32_t cashReward = 0;
    std::int32_t coffeeCoinReward = 0;
    std::int32_t cooldownAfterWatched = 0;

    static void AddMappings(Mapper& m);
};

// "durationLoopSpeed": length of the belt-speed boost in ms.
class RvLoopSpeed : public VTServer::ServerObject<RvLoopSpeed>
{
public:
    bool canShow = false;
    std::int32_t durationLoopSpeed = 0;
    std::optional<std::string> location;

    static void AddMappings(Mapper& m);
};

// The value multiplier of a wheel re-spin.
class RvRespinWheel2 : public VTServer::ServerObject<RvRespinWheel2>
{
public:
    std::int32_t reSpinValueMultiplier = 0;

    static void AddMappings(Mapper& m);
};

// "triggerThreshold": the fraction of a station's full cup stock at or below which the restock
// offer opens.
class RvRestockCups : public VTServer::ServerObject<RvRestockCups>
{
public:
    bool canShow = false;
    std::optional<std::string> location;
    float triggerThreshold = 0.0f;

    static void AddMappings(Mapper& m);
};

// Whether the endless-cups offer is shown and its duration in ms.
class RvRestockCups2 : public VTServer::ServerObject<RvRestockCups2>
{
public:
    bool canShowInfinite = false;
    std::int32_t infiniteCupsDuration = 0;

    static void AddMappings(Mapper& m);
};

// Switches and amounts of every rewarded-video offer, one section per placement.
class AdRewardSettings : public VTServer::ServerObject<AdRewardSettings>
{
public:
    std::optional<RvAutoCups> rvAutoCups;
    std::optional<RvCashBooster> rvCashBooster;
    std::optional<RvCashBooster2> rvCashBooster2;
    std::optional<RvClaimShopCashReward> rvClaimShopCashReward;
    std::optional<RvClaimShopCoinReward> rvClaimShopCoinReward;
    std::optional<RvClaimShopLootReward> rvClaimShopLootReward;
    std::optional<RvDoubleOfflineEarnings> rvDoubleOfflineEarnings;
    std::optional<RvExclusiveItem> rvExclusiveItem;
    std::optional<RvExtraDailyStampClaim> rvExtraDailyStampClaim;
    std::optional<RvLoopSpeed> rvLoopSpeed;
    std::optional<RvRespinWheel> rvRespinWheel;
    std::optional<RvRespinWheel2> rvRespinWheel2;
    std::optional<RvRestockCups> rvRestockCups;
    std::optional<RvRestockCups2> rvRestockCups2;
    std::optional<RvSleeveClaim> rvSleeveClaim;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
