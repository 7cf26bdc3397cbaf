#pragma once

#include "engine/scene/Component.h"
#include "services/levels/ILevelData.h"
#include "services/levels/LevelLists.h"

#include <memory>
#include <string>
#include <vector>

namespace VTGameCore
{

// The level source built from level lists set on the scene (or packaged under resources/).
// A negative level, a stage outside the level, or a list the order needs but that was not set
// logs an error and answers a neutral value (no scenes, 0, none).
class LevelDataLocal : public engine::Behaviour, public ILevelData
{
    ENGINE_COMPONENT(LevelDataLocal, "VTGameCore.LevelDataLocal")
public:
    void SetLists(const LevelListsDocument& lists);

    std::vector<std::string> GetScenesInternal(int level, int stage) override;
    int LoopedLevelBuffer() override { return m_loopedLevelBuffer; }
    int GetLevelSizeInternal(int level) override;
    std::string GetUniqueIdInternal(int level, int stage) override;
    void SetOrder(OrderType order) override;
    // Local lists hold no backend records.
    std::shared_ptr<GameRequests::Level> GetSeverLevelData(int level, int stage) override;
    int GetLevelCount() override;
    void ApplyDataFilter(FilterByClientId) override {}
    void ApplyStageFilter(FilterByClientId) override {}
    // Kept, never raised: local lists do not change.
    engine::EventToken AddLevelsUpdated(std::function<void()> callback) override;
    void RemoveLevelsUpdated(engine::EventToken token) override;
    std::shared_ptr<LevelDataObject> GetLevelCustomDataObject(int level) override;
    std::shared_ptr<LevelDataObject> GetLevelStageDataObject(int level, int stage) override;

    static void AddScene(const std::string& sceneName, std::vector<std::string>& list);

    int m_loopedLevelBuffer = 0;
    std::shared_ptr<SimpleSceneListData> m_simpleList;
    std::shared_ptr<MultiSceneListData> m_multiList;
    std::shared_ptr<MultiDataListData> multiDataListData;
    int m_randomSeedFudge = 0;

private:
    OrderType m_order = OrderType::LEVELS;
    engine::Event<> m_levelsUpdatedEvent;

    const SimpleSceneListData::SceneData* Simple(int level, const char* operation) const;
    const MultiSceneListData::SceneData* Multi(int level, const char* operation) const;
    const MultiDataListData::SceneData* MultiData(int level, const char* operation) const;
};

} // namespace VTGameCore
