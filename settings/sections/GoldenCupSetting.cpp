/*
 * Binds each golden-cup settings key to the member of the same name.
 */
#include "settings/sections/GoldenCupSetting.h"

namespace VTGameSettings
{

void GoldenCupSetting::AddMappings(Mapper& m)
{
    m.Map("goldenCupsEnabled", &GoldenCupSetting::goldenCupsEnabled);
    m.Map("basepercentageGoldenCups", &GoldenCupSetting::basepercentageGoldenCups);
    m.Map("percentageGoldenCupsIncrease", &GoldenCupSetting::percentageGoldenCupsIncrease);
    // Key spelling mixes Rv here with RV in goldenCupsRVEnabled and goldenCupsRVTime; keys are
    // plain strings, so the compiler does not catch a wrong letter.
    m.Map("goldenCupsRvMultiplier", &GoldenCupSetting::goldenCupsRvMultiplier);
    m.Map("goldenCupsRVEnabled", &GoldenCupSetting::goldenCupsRVEnabled);
    m.Map("goldenCupsRVTime", &GoldenCupSetting::goldenCupsRVTime);
    m.Map("goldenCupsValueMultiplier", &GoldenCupSetting::goldenCupsValueMultiplier);
    m.Map("goldenCupsMinimumBaseValue", &GoldenCupSetting::goldenCupsMinimumBaseValue);
}

} // namespace VTGameSettings
