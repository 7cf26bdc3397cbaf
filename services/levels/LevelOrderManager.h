#pragma once

#include "core/behaviour/MonoSingleton.h"
#include "services/levels/ILevelData.h"

#include <memory>
#include <string>
#include <vector>

namespace VTGameCore
{

// Which scenes make up the scenario of each level and stage, over the local level data on its
// own scene object. Without a source every query logs an error and answers a neutral value.
class LevelOrderManager : public VTCore::MonoSingleton<LevelOrderManager>
{
    ENGINE_COMPONENT(LevelOrderManager, "VTGameCore.LevelOrderManager")
public:
    using OrderType = VTGameCore::OrderType;
    static constexpr const char* SCENARIO_KEY_FORMAT = "l{0}s{1}";

    OrderType m_order = OrderType::LEVELS; // set in the scene

    OrderType Order() const { return m_order; }
    std::vector<std::string> GetScenes(int level, int stage);
    static std::string GetSenarioKey(int level, int stage);
    int GetStageCount(int level);
    std::string GetUniqueId(int level, int stage);
    std::shared_ptr<GameRequests::Level> GetServerLevelData(int level, int stage);
    int GetlevelCount();
    int LoopedLevelBuffer();
    std::vector<std::shared_ptr<GameRequests::Level>> GetAllLevels();
    void SetLevelDataFilter(FilterByClientId filter);
    void SetStageDataFilter(FilterByClientId filter);
    template <typename T> std::shared_ptr<T> GetLevelCustomData(int level)
    {
        return Source("GetLevelCustomData") ? m_levelData->GetLevelCustomData<T>(level) : nullptr;
    }
    template <typename T> std::shared_ptr<T> GetLevelStageData(int level, int stage)
    {
        return Source("GetLevelStageData") ? m_levelData->GetLevelStageData<T>(level, stage) : nullptr;
    }

    ILevelData* levelData() const { return m_levelData; }

protected:
    void Init() override;

private:
    ILevelData* Source(const char* operation) const;

    ILevelData* m_levelData = nullptr;
    FilterByClientId m_levelDataFilter;
    FilterByClientId m_stageDataFilter;
};

} // namespace VTGameCore
