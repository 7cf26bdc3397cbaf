#pragma once

#include "services/levels/GameRequests.h"
#include "services/levels/ILevelData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VTGameCore
{

// The level source built from backend level documents in the order of a level-order document.
// Until the first answer has been built every query logs an error and answers a neutral value.
class LevelDataOrvex : public ILevelData
{
public:
    static constexpr const char* END_STAGE_TAG = "end_stage";

    // The gameplay settings it reads at construction.
    struct Settings
    {
        int repeatLastXLevels = 0;
        std::optional<std::string> startChunk;
        std::optional<std::string> endChunk;
    };

    LevelDataOrvex();
    explicit LevelDataOrvex(const Settings& settings);

    std::vector<std::string> GetScenesInternal(int level, int stage) override;
    int LoopedLevelBuffer() override { return m_loopedLevelBuffer; }
    int GetLevelSizeInternal(int level) override;
    std::string GetUniqueIdInternal(int level, int stage) override;
    void SetOrder(OrderType order) override { m_order = order; }
    std::shared_ptr<GameRequests::Level> GetSeverLevelData(int level, int stage) override;
    std::shared_ptr<GameRequests::Level> GetServerMetadata(int level, int stage)
    {
        return GetSeverLevelData(level, stage);
    }
    int GetLevelCount() override;
    void ApplyDataFilter(FilterByClientId filter) override;
    void ApplyStageFilter(FilterByClientId filter) override;
    engine::EventToken AddLevelsUpdated(std::function<void()> callback) override;
    void RemoveLevelsUpdated(engine::EventToken token) override;
    // Backend levels carry no editor data objects.
    std::shared_ptr<LevelDataObject> GetLevelCustomDataObject(int level) override;
    std::shared_ptr<LevelDataObject> GetLevelStageDataObject(int level, int stage) override;

    // The answer of the levels request: the level-order helper object and the level hits by
    // object id. Rebuilds the levels and announces them. Ids without a hit and documents missing
    // the field the order needs are skipped with a warning.
    void GetLevelsSuccessCallback(const GameRequests::LevelOrder* order,
                                  const std::map<std::string, std::shared_ptr<GameRequests::Level>>& hits);
    // Hook for OVERRIDE; builds nothing here.
    virtual void OverrideGetLevelsSuccess(const std::vector<std::shared_ptr<GameRequests::Level>>&) {}
    void GetLevelsFailed() {}

    void SetStartEndChunk(std::optional<std::string> start, std::optional<std::string> end);
    static bool IsEndLevelStage(const GameRequests::Level& level);
    // Past the end, the last B levels repeat, B being the buffer when it lies in [1, n) and n otherwise.
    std::optional<int> LevelAdjuster(int level) const;

    virtual ~LevelDataOrvex() = default;

private:
    void GetLevelsSuccess(const std::vector<std::shared_ptr<GameRequests::Level>>& ordered);
    void AddLevel(int index, std::shared_ptr<GameRequests::Level> document, std::vector<std::string> scenes);
    std::vector<std::string> Scenario(int adjusted, int stage) const;
    bool Built(const char* operation) const;

    engine::Event<> m_levelsUpdatedEvent;
    std::optional<std::vector<std::vector<std::string>>> m_scenes;
    std::optional<std::string> m_startChunk;
    std::optional<std::string> m_endChunk;
    int m_loopedLevelBuffer = 0;
    std::vector<std::vector<std::shared_ptr<GameRequests::Level>>> m_levels;
    OrderType m_order = OrderType::LEVELS;
};

} // namespace VTGameCore
