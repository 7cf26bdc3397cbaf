#pragma once

#include "server/QueueCallbacks.h"
#include "server/cache/CacheSearchCriteria.h"
#include "settings/model/ServerObjectDocument.h"

#include <memory>

#include <optional>
#include <string>
#include <vector>

namespace VTServer
{
class BaseOptions;
}

namespace GameRequests
{

// A backend level: its scene (or chunk) by client id, or its stages.
class Level : public VTServer::ServerObject<Level, VTServer::ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "tazzaroll_level";

    std::optional<std::string> category;
    std::optional<std::string> levelType;
    std::optional<std::string> clientID;
    std::optional<std::vector<std::string>> stageIDs;

    static void AddMappings(Mapper& m)
    {
        m.Include<VTServer::ServerObjectDocument>();
        m.Map("category_id", &Level::category);
        m.Map("level_type", &Level::levelType);
        m.Map("client_id", &Level::clientID);
        // Both keys fill the stages; parsed in this order, so "stage_ids" wins.
        m.Map("minigame_ids", &Level::stageIDs);
        m.Map("stage_ids", &Level::stageIDs);
    }
};

// The play order of the backend levels, by object id.
class LevelOrder : public VTServer::ServerObject<LevelOrder, VTServer::ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "level_order";

    std::optional<std::vector<std::string>> orderedLevelIDs;

    static void AddMappings(Mapper& m)
    {
        m.Include<VTServer::ServerObjectDocument>();
        m.Map("ordered_level_ids", &LevelOrder::orderedLevelIDs);
    }
};

// The endpoint the level documents come from.
inline constexpr const char* LEVELS_ENDPOINT = "tazzaroll/levels";

// Registers "tazzaroll_level" and then "level_order" with the object registry; the game's server
// interface calls it when the backend client starts, before the framework's own types.
void RegisterServerObjects();

// The request of the level documents.
class LevelRequest
{
public:
    // GET "tazzaroll/levels", kept on disk, answerable from the cached documents the searches
    // find, with the options' arguments, group id and cache time-out, through the facade.
    static std::string GetLevels(
        const VTServer::BaseOptions& options, std::shared_ptr<const VTServer::CacheSearchCriteria> hitSearch,
        std::vector<std::shared_ptr<const VTServer::CacheSearchCriteria>> helperSearches,
        VTServer::QueueCallbacks::ErrorCallback error, VTServer::QueueCallbacks::HandlerCallback success,
        VTServer::QueueCallbacks::HandlerCallback cache);
};

} // namespace GameRequests
