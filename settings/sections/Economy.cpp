/*
 * Ties the economy keys of the settings document to the members that hold their values. Each class
 * has a static AddMappings that gives the mapper pairs of key text and member pointer, so building
 * the table needs no filled object. Economy holds the other five classes as std::optional members
 * under keys of their own, and their keys sit one level deeper.
 */
#include "settings/sections/Economy.h"

namespace VTGameSettings
{

// Station and spawner number are part of the key text, so there is no array to index: a new
// station needs a member and a Map line per spawner. A swapped pair still compiles, because all
// ten members are std::int32_t.
void CupSpawners::AddMappings(Mapper& m)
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

// Covers stations 1 to 4, while the cup spawners reach station 5 and Stations reaches 6, so one
// loop bound does not fit the three tables.
void MachineCosts::AddMappings(Mapper& m)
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

void MachineUpgrades::AddMappings(Mapper& m)
{
    m.Map("baseUpCost", &MachineUpgrades::baseUpCost);
    // Both multipliers are whole numbers, unlike the float cityPriceMultiplier of Economy, so a
    // step of 1.5 cannot be stored in them.
    m.Map("multiplierMachineLevel", &MachineUpgrades::multiplierMachineLevel);
    m.Map("multiplierStationID", &MachineUpgrades::multiplierStationID);
    m.Map("maxLevel", &MachineUpgrades::maxLevel);
}

void Stations::AddMappings(Mapper& m)
{
    m.Map("station1", &Stations::station1);
    m.Map("station2", &Stations::station2);
    m.Map("station3", &Stations::station3);
    m.Map("station4", &Stations::station4);
    m.Map("station5", &Stations::station5);
    m.Map("station6", &Stations::station6);
}

void EarningsRvSettings::AddMappings(Mapper& m)
{
    m.Map("earningsRvEnabled", &EarningsRvSettings::earningsRvEnabled);
    m.Map("earningsRvMultiplier", &EarningsRvSettings::earningsRvMultiplier);
    // Milliseconds in a std::int32_t, which ends at 2147483647, a little under 25 days; ten
    // minutes is 600000.
    m.Map("earningsRvDuration", &EarningsRvSettings::earningsRvDuration);
}

void Economy::AddMappings(Mapper& m)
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

} // namespace VTGameSettings
