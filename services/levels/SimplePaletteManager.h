#pragma once

#include "core/behaviour/MonoSingleton.h"

#include <memory>
#include <string>
#include <vector>

namespace VTGameCore
{

// A palette data object; its content is editor data.
class SimplePaletteScriptable
{
public:
    virtual ~SimplePaletteScriptable() = default;
};

// One palette per level, cycling through the list.
class SimplePaletteManager : public VTCore::MonoSingleton<SimplePaletteManager>
{
    ENGINE_COMPONENT(SimplePaletteManager, "VTGameCore.SimplePaletteManager")
public:
    std::vector<std::shared_ptr<SimplePaletteScriptable>> m_palettes; // set in the scene

    // The palette at levelIndex modulo the count (remainder with the sign of levelIndex, so a
    // negative level has none); none without palettes.
    std::shared_ptr<SimplePaletteScriptable> GetPaletteForLevel(int levelIndex) const;

protected:
    void Init() override {}
};

// Difficulty names and, per level, the difficulty of each stage; editor data.
struct StageDifficultyData
{
    struct LevelDifficulty
    {
        std::vector<int> difficulties;
    };
    std::vector<std::string> difficultyList{"Easy", "Easy medium", "Medium", "Medium Hard", "Hard"};
    std::vector<LevelDifficulty> levels;
};

} // namespace VTGameCore
