/*
 * Binds the level pack number to its settings key.
 */
#include "settings/sections/LevelOrder.h"

namespace VTGameSettings
{

void LevelOrder::AddMappings(Mapper& m)
{
    m.Map("levelPack", &LevelOrder::levelPack);
}

} // namespace VTGameSettings
