/*
 * Sets the contract between the level order and whatever supplies the levels. SetOrder chooses how
 * the level and stage arguments of the other calls are read, and typed data access is layered over
 * two virtual getters.
 */
#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameRequests
{
class Level;
}

namespace VTGameCore
{

// Base of the editor data objects a level or stage may carry.
class LevelDataObject
{
public:
    // Also makes the type polymorphic, which the dynamic casts in ILevelData need.
    virtual ~LevelDataObject() = default;
};

enum class OrderType
{
    LEVELS = 0,
    LEVELS_WITH_STAGES = 1,
    LEVELS_WITH_CHUNKS = 2,
    LEVELS_WITH_STAGE_WITH_CHUNKS = 3,
    LEVELS_WITH_DATA = 4,
    OVERRIDE = 5,
};

using FilterByClientId = std::function<bool(const std::string& clientId)>;

// A source of levels behind the level order: the scenes of each level and stage and the counts.
class ILevelData
{
public:
    virtual ~ILevelData() = default;
    virtual std::vector<std::string> GetScenesInternal(int level, int stage) = 0;
    virtual int LoopedLevelBuffer() = 0;
    virtual int GetLevelSizeInternal(int level) = 0;
    virtual std::string GetUniqueIdInternal(int level, int stage) = 0;
    virtual void SetOrder(OrderType order) = 0;
    virtual std::shared_ptr<GameRequests::Level> GetSeverLevelData(int level, int stage) = 0;
    virtual int GetLevelCount() = 0;
    virtual void ApplyDataFilter(FilterByClientId filter) = 0;
    virtual void ApplyStageFilter(FilterByClientId filter) = 0;
    // Keep the token: it is the only handle RemoveLevelsUpdated accepts.
    virtual engine::EventToken AddLevelsUpdated(std::function<void()> callback) = 0;
    virtual void RemoveLevelsUpdated(engine::EventToken token) = 0;
    virtual std::shared_ptr<LevelDataObject> GetLevelCustomDataObject(int level) = 0;
    virtual std::shared_ptr<LevelDataObject> GetLevelStageDataObject(int level, int stage) = 0;

    // Templates cannot be virtual, so sources override the untyped getter and this casts its
    // result. Null means either no object or one of another type; the caller cannot tell which.
    template <typename T> std::shared_ptr<T> GetLevelCustomData(int level)
    {
        return std::dynamic_pointer_cast<T>(GetLevelCustomDataObject(level));
    }
    template <typename T> std::shared_ptr<T> GetLevelStageData(int level, int stage)
    {
        return std::dynamic_pointer_cast<T>(GetLevelStageDataObject(level, stage));
    }
};

} // namespace VTGameCore
