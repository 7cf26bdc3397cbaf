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

    static void AddMappings(Mapper& m)
    {
        m.Map("station1cupSpawner1", &CupSpawners::station1cupSpawner1);
        m.Map("station1cupSpawner2", &CupSpawners::station1cupSpawner2);
        m.Map("station2cupSpawner1", &CupSpawners::station2cupSpawner1);
        m.Map("station2cupSpawner2", &CupSpawners::station2cupSpawner2);
        m.Map("station3cupSpawner1", &CupSpawners::station3cupSpawner1);
        m.Map("station3cupSpawner2", &CupSpawners::station3cupSpawner2);
        m.Map("station4cupSpawner1", &CupSpawners::station4cupSpawner1);
        m.Map("station4cupSpawner2", &CupSpawners::station4cupSpawner2);
        m.Map("station5cupSpawner1", &CupSpawners::station5cupSpawner1);
        m.Map("station5cupSpawner2", &CupSpawners::station5cupSpawner2);
    }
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

    static void AddMappings(Mapper& m)
    {
        m.Map("station1machine1", &MachineCosts::station1machine1);
        m.Map("station1machine2", &MachineCosts::station1machine2);
        m.Map("station1machine3", &MachineCosts::station1machine3);
        m.Map("station1machine4", &MachineCosts::station1machine4);
        m.Map("station1machine5", &MachineCosts::station1machine5);
        m.Map("station2machine1", &MachineCosts::station2machine1);
        m.Map("station2machine2", &MachineCosts::station2machine2);
        m.Map("station2machine3", &MachineCosts::station2machine3);
        m.Map("station2machine4", &MachineCosts::station2machine4);
        m.Map("station2machine5", &MachineCosts::station2machine5);
        m.Map("station3machine1", &MachineCosts::station3machine1);
        m.Map("station3machine2", &MachineCosts::station3machine2);
        m.Map("station3machine3", &MachineCosts::station3machine3);
        m.Map("station3machine4", &MachineCosts::station3machine4);
        m.Map("station3machine5", &MachineCosts::station3machine5);
        m.Map("station4machine1", &MachineCosts::station4machine1);
        m.Map("station4machine2", &MachineCosts::station4machine2);
        m.Map("station4machine3", &MachineCosts::station4machine3);
        m.Map("station4machine4", &MachineCosts::station4machine4);
        m.Map("station4machine5", &MachineCosts::station4machine5);
    }
};

// Machine upgrade pricing: base cost, multipliers per machine level and per station, highest level.
class MachineUpgrades : public VTServer::ServerObject<MachineUpgrades>
{
public:
    std::int32_t baseUpCost = 0;
    std::int32_t multiplierMachineLevel = 0;
    std::int32_t multiplierStationID = 0;
    std::int32_t maxLevel = 0;

    static void AddMappings(Mapper& m)
    {
        m.Map("baseUpCost", &MachineUpgrades::baseUpCost);
        m.Map("multiplierMachineLevel", &MachineUpgrades::multiplierMachineLevel);
        m.Map("multiplierStationID", &MachineUpgrades::multiplierStationID);
        m.Map("maxLevel", &MachineUpgrades::maxLevel);
    }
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

    static void AddMappings(Mapper& m)
    {
        m.Map("station1", &Stations::station1);
        m.Map("station2", &Stations::station2);
        m.Map("station3", &Stations::station3);
        m.Map("station4", &Stations::station4);
        m.Map("station5", &Stations::station5);
        m.Map("station6", &Stations::station6);
    }
};

// The earnings booster paid with a rewarded video: switch, multiplier, duration (ms).
class EarningsRvSettings : public VTServer::ServerObject<EarningsRvSettings>
{
public:
    bool earningsRvEnabled = false;
    std::int32_t earningsRvMultiplier = 0;
    std::int32_t earningsRvDuration = 0;

    static void AddMappings(Mapper& m)
    {
        m.Map("earningsRvEnabled", &EarningsRvSettings::earningsRvEnabled);
        m.Map("earningsRvMultiplier", &EarningsRvSettings::earningsRvMultiplier);
        m.Map("earningsRvDuration", &EarningsRvSettings::earningsRvDuration);
    }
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

    static void AddMappings(Mapper& m)
    {
        m.Map("cityPriceMultiplier", &Economy::cityPriceMultiplier);
        m.Map("cupSpawners", &Economy::cupSpawners);
        m.Map("machineCosts", &Economy::machineCosts);
        m.Map("machineUpgrades", &Economy::machineUpgrades);
        m.Map("stations", &Economy::stations);
        m.Map("earningsRvSettings", &Economy::earningsRvSettings);
        m.Map("baristaPackSpeedBoostTimeCap", &Economy::baristaPackSpeedBoostTimeCap);
        m.Map("baristaPackAutoCupsTimeCap", &Economy::baristaPackAutoCupsTimeCap);
    }
};

} // namespace VTGameSettings
