/*
 * Binds the mutation log's two integers, which both start at 10 rather than 0.
 */
#include "settings/sections/MutationHistorySettings.h"

namespace VTGameSettings
{

void MutationHistorySettings::AddMappings(Mapper& m)
{
    m.Map("defaultTimeOut", &MutationHistorySettings::defaultTimeOut);
    m.Map("defaultPositiveMutationsCount", &MutationHistorySettings::defaultPositiveMutationsCount);
}

} // namespace VTGameSettings
