#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>

namespace VTGameSettings
{

// Price of cup spawner s (1 or 2) of station n (1 to 5).
class CupSpawners : public VTServer::ServerObject<CupSpawners>
{
public:
    std::int32_t station1cupSpawner1 = 0;
    std::int32_t station1cupSpawner2 = 0;
    std::int32_t station2cupSpawner1 = 0;
    std::int32_t station2cupSpawner2 = 0;
    std::int32_t station3cupSpawner1 = 0;
    std::int32_t station3cupSpawner2 = 0;
    std::int32_t station4cupSpawner1 = 0;
    std::int32_t station4cupSpawner2 = 0;
    std::int32_t station5cupSpawner1 = 0;
    std::int32_t station5cupSpawner2 = 0;

    static void AddMappings(Mapper& m);
};

// Price of machine m (1 to 5) of station n (1 to 4).
class MachineCosts : public VTServer::ServerObject<MachineCosts>
{
public:
    std::int32_t station1machine1 = 0;
    std::int32_t station1machine2 = 0;
    std::int32_t station1machine3 = 0;
    std::int32_t station1machine4 = 0;
    std::int32_t station1machine5 = 0;
    std::int32_t station2machine1 = 0;
    std::int32_t station2machine2 = 0;
    std::int32_t station2machine3 = 0;
    std::int32_t station2machine4 = 0;
    std::int32_t station2machine5 = 0;
    std::int32_t station3machine1 = 0;
    std::int32_t station3machine2 = 0;
    std::int32_t station3machine3 = 0;
    std::int32_t station3machine4 = 0;
    std::int32_t station3machine5 = 0;
    std::int32_t station4machine1 = 0;
    std::int32_t station4machine2 = 0;
    std::int32_t station4machine3 = 0;
    std::int32_t station4machine4 = 0;
    std::int32_t station4machine5 = 0;

    static void AddMappings(Mapper& m);
};

// Machine upgrade pricing: base cost, multipliers per machine level and per station, highest level.
class MachineUpgrades : public VTServer::ServerObject<MachineUpgrades>
{
public:
    std::int32_t baseUpCost = 0;
    std::int32_t multiplierMachineLevel = 0;
    std::int32_t multiplierStationID = 0;
    std::int32_t maxLevel = 0;

    static void AddMappings(Mapper& m);
};

// Unlock price of station n.
class Stations : public VTServer::ServerObject<Stations>
{
public:
    std::int32_t station1 = 0;
    std::int32_t station2 = 0;
    std::int32_t station3 = 0;
    std::int32_t station4 = 0;
    std::int32_t station5 = 0;
    std::int32_t station6 = 0;

    static void AddMappings(Mapper& m);
};

// The earnings booster paid with a rewarded video: switch, multiplier, duration (ms).
class EarningsRvSettings : public VTServer::ServerObject<EarningsRvSettings>
{
public:
    bool earningsRvEnabled = false;
    std::int32_t earningsRvMultiplier = 0;
    std::int32_t earningsRvDuration = 0;

    static void AddMappings(Mapper& m);
};

// The city price multiplier, the price tables and the time caps of the barista-pack boosts.
class Economy : public VTServer::ServerObject<Economy>
{
public:
    float cityPriceMultiplier = 0.0f;
    std::optional<CupSpawners> cupSpawners;
    std::optional<MachineCosts> machineCosts;
    std::optional<MachineUpgrades> machineUpgrades;
    std::optional<Stations> stations;
    std::optional<EarningsRvSettings> earningsRvSettings;
    std::int32_t baristaPackSpeedBoostTimeCap = 0;
    std::int32_t baristaPackAutoCupsTimeCap = 0;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
