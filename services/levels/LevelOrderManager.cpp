/*
 * Forwards level and stage questions to the one data source found on its own object. Init must run
 * first, as it finds the source and gives it the order type; after that, each query fetches the
 * source through Source and falls back to an empty value.
 */
#include "services/levels/LevelOrderManager.h"

#include "engine/core/Log.h"
#include "services/levels/LevelDataLocal.h"

namespace VTGameCore
{

void LevelOrderManager::Init()
{
    m_levelData = gameObject()->GetComponent<LevelDataLocal>();
    if (!m_levelData)
    {
        engine::Log::Error("LevelOrderManager: no local level data on ", gameObject()->name());
        return;
    }
    // The order is passed on only here, so a later change to m_order does not reach the source.
    m_levelData->SetOrder(m_order);
}

ILevelData* LevelOrderManager::Source(const char* operation) const
{
    if (!m_levelData) engine::Log::Error("LevelOrderManager::", operation, ": no level data source");
    return m_levelData;
}

std::vector<std::string> LevelOrderManager::GetScenes(int level, int stage)
{
    ILevelData* source = Source("GetScenes");
    return source ? source->GetScenesInternal(level, stage) : std::vector<std::string>{};
}

// Uses the level as given, without wrapping and without a source. A repeated level therefore gets
// its own key: level 12, stage 1 is "l12s1".
std::string LevelOrderManager::GetSenarioKey(int level, int stage)
{
    return "l" + std::to_string(level) + "s" + std::to_string(stage);
}

int LevelOrderManager::GetStageCount(int level)
{
    ILevelData* source = Source("GetStageCount");
    return source ? source->GetLevelSizeInternal(level) : 0;
}

std::string LevelOrderManager::GetUniqueId(int level, int stage)
{
    ILevelData* source = Source("GetUniqueId");
    return source ? source->GetUniqueIdInternal(level, stage) : std::string();
}

std::shared_ptr<GameRequests::Level> LevelOrderManager::GetServerLevelData(int level, int stage)
{
    ILevelData* source = Source("GetServerLevelData");
    return source ? source->GetSeverLevelData(level, stage) : nullptr;
}

int LevelOrderManager::GetlevelCount()
{
    ILevelData* source = Source("GetlevelCount");
    return source ? source->GetLevelCount() : 0;
}

int LevelOrderManager::LoopedLevelBuffer()
{
    ILevelData* source = Source("LoopedLevelBuffer");
    return source ? source->LoopedLevelBuffer() : 0;
}

// Takes the stage 0 data of each level. Null answers are kept, so a position in the result equals
// the level number.
std::vector<std::shared_ptr<GameRequests::Level>> LevelOrderManager::GetAllLevels()
{
    std::vector<std::shared_ptr<GameRequests::Level>> levels;
    ILevelData* source = Source("GetAllLevels");
    if (!source) return levels;
    const int count = source->GetLevelCount();
    for (int level = 0; level < count; ++level)
        levels.push_back(source->GetSeverLevelData(level, 0));
    return levels;
}

void LevelOrderManager::SetLevelDataFilter(FilterByClientId filter)
{
    // Copied before the move below hands the filter over, and kept even when there is no source.
    m_levelDataFilter = filter;
    if (m_levelData) m_levelData->ApplyDataFilter(std::move(filter));
}

void LevelOrderManager::SetStageDataFilter(FilterByClientId filter)
{
    m_stageDataFilter = filter;
    if (m_levelData) m_levelData->ApplyStageFilter(std::move(filter));
}

} // namespace VTGameCore
