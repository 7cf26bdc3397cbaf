/*
 * Picks a level's palette by wrapping its index around the list.
 */
#include "services/levels/SimplePaletteManager.h"

#include "engine/core/Log.h"

namespace VTGameCore
{

std::shared_ptr<SimplePaletteScriptable> SimplePaletteManager::GetPaletteForLevel(int levelIndex) const
{
    if (m_palettes.empty())
    {
        engine::Log::Error("SimplePaletteManager: no palettes");
        return nullptr;
    }
    // The empty list is handled first, as a remainder by zero is undefined. With 3 palettes, level
    // 7 gives 1 and level -4 gives -1.
    const int index = levelIndex % static_cast<int>(m_palettes.size());
    if (index < 0)
    {
        engine::Log::Error("SimplePaletteManager: no palette for level ", levelIndex);
        return nullptr;
    }
    return m_palettes[static_cast<std::size_t>(index)];
}

} // namespace VTGameCore
