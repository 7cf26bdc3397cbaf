/*
 * Answers level queries from up to three scene lists, with the current order deciding which list
 * is read and how. SetLists stores the lists and the loop buffer, then SetOrder picks the order
 * and trims the buffer to the list's length, so they should be called in that sequence. Most
 * queries go through Simple, Multi or MultiData, which share one checked lookup and answer null
 * after logging.
 */
#include "services/levels/LevelDataLocal.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace VTGameCore
{

namespace
{
// Shared by the three lists. The null test comes before any use of the list, and negative levels
// are refused before GetSceneData sees them. There is no upper limit here: a level past the end is
// passed on together with the loop buffer. The two name strings serve only the error text.
template <typename List>
const typename List::SceneData* Lookup(const std::shared_ptr<List>& list, int level, int buffer,
                                       const char* listName, const char* operation)
{
    if (!list)
    {
        engine::Log::Error("LevelDataLocal::", operation, ": the ", listName, " list is not set");
        return nullptr;
    }
    if (level < 0)
    {
        engine::Log::Error("LevelDataLocal::", operation, ": negative level ", level);
        return nullptr;
    }
    const auto* data = list->GetSceneData(level, buffer);
    if (!data) engine::Log::Error("LevelDataLocal::", operation, ": the ", listName, " list has no levels");
    return data;
}

void StageError(const char* operation, int level, int stage)
{
    engine::Log::Error("LevelDataLocal::", operation, ": level ", level, " has no stage ", stage);
}
} // namespace

void LevelDataLocal::SetLists(const LevelListsDocument& lists)
{
    // Forces the buffer into range: -3 becomes 0 and 100000 becomes 99999. SetOrder may lower it
    // further.
    m_loopedLevelBuffer = std::clamp(lists.loopedLevelBuffer, 0, 99999);
    // The lists are shared, not copied, and each may be null; that is checked when a list is used.
    m_simpleList = lists.simple;
    m_multiList = lists.multi;
    multiDataListData = lists.multiData;
}

const SimpleSceneListData::SceneData* LevelDataLocal::Simple(int level, const char* operation) const
{
    return Lookup(m_simpleList, level, m_loopedLevelBuffer, "simple", operation);
}
const MultiSceneListData::SceneData* LevelDataLocal::Multi(int level, const char* operation) const
{
    return Lookup(m_multiList, level, m_loopedLevelBuffer, "multi-scene", operation);
}
const MultiDataListData::SceneData* LevelDataLocal::MultiData(int level, const char* operation) const
{
    return Lookup(multiDataListData, level, m_loopedLevelBuffer, "multi-data", operation);
}

// Skipping empty names lets a list leave its start or final scene unset: an empty start, "A" and
// "B" give just "A" and "B".
void LevelDataLocal::AddScene(const std::string& sceneName, std::vector<std::string>& list)
{
    if (!sceneName.empty()) list.push_back(sceneName);
}

void LevelDataLocal::SetOrder(OrderType order)
{
    m_order = order;
    int n = 0;
    switch (order)
    {
    case OrderType::LEVELS:
        n = m_simpleList ? m_simpleList->GetLevelCount() : 0;
        break;
    case OrderType::LEVELS_WITH_STAGES:
    case OrderType::LEVELS_WITH_CHUNKS:
    case OrderType::LEVELS_WITH_STAGE_WITH_CHUNKS:
        n = m_multiList ? m_multiList->GetLevelCount() : 0;
        break;
    case OrderType::LEVELS_WITH_DATA:
        n = multiDataListData ? multiDataListData->GetLevelCount() : 0;
        break;
    case OrderType::OVERRIDE:
        n = 0;
        break;
    }
    // A buffer of 5 over 3 levels becomes 3. The value only shrinks here: a later switch to a
    // longer list does not raise it again, but SetLists writes it anew.
    m_loopedLevelBuffer = std::min(n, m_loopedLevelBuffer);
}

std::vector<std::string> LevelDataLocal::GetScenesInternal(int level, int stage)
{
    std::vector<std::string> scenes;
    switch (m_order)
    {
    case OrderType::LEVELS:
        if (const auto* data = Simple(level, "GetScenesInternal"))
        {
            AddScene(m_simpleList->startScene.GetName(), scenes);
            AddScene(data->scene.GetName(), scenes);
            AddScene(m_simpleList->finalScene.GetName(), scenes);
        }
        break;
    case OrderType::LEVELS_WITH_STAGES:
        if (const auto* data = Multi(level, "GetScenesInternal"))
        {
            // Checked before the start scene is added, so a bad stage gives an empty list and not
            // a lone start scene. With two scenes, stages 0 and 1 pass and 2 is refused.
            if (stage < 0 || stage >= static_cast<int>(data->scenes.size()))
            {
                StageError("GetScenesInternal", level, stage);
                break;
            }
            AddScene(m_multiList->startScene.GetName(), scenes);
            AddScene(data->scenes[static_cast<std::size_t>(stage)].GetName(), scenes);
            AddScene(m_multiList->finalScene.GetName(), scenes);
        }
        break;
    // Loads all chunks of the level together, so the stage is not used.
    case OrderType::LEVELS_WITH_CHUNKS:
        if (const auto* data = Multi(level, "GetScenesInternal"))
        {
            AddScene(m_multiList->startScene.GetName(), scenes);
            for (std::size_t i = 0; i < data->scenes.size(); ++i)
            {
                // Goes between chunks only: A, B and C with X in between give A, X, B, X, C,
                // framed by the start and final scenes.
                if (i > 0) AddScene(m_multiList->inbetweenScene.GetName(), scenes);
                AddScene(data->scenes[i].GetName(), scenes);
            }
            AddScene(m_multiList->finalScene.GetName(), scenes);
        }
        break;
    case OrderType::LEVELS_WITH_DATA:
        if (!multiDataListData)
        {
            engine::Log::Error("LevelDataLocal::GetScenesInternal: the multi-data list is not set");
            break;
        }
        // These scenes belong to the list itself, so every level loads the same ones; the levels
        // differ in their data objects.
        AddScene(multiDataListData->startScene.GetName(), scenes);
        AddScene(multiDataListData->inbetweenScene.GetName(), scenes);
        AddScene(multiDataListData->finalScene.GetName(), scenes);
        break;
    case OrderType::LEVELS_WITH_STAGE_WITH_CHUNKS:
    case OrderType::OVERRIDE:
        break;
    }
    return scenes;
}

int LevelDataLocal::GetLevelSizeInternal(int level)
{
    switch (m_order)
    {
    // A simple level is a single scene and so counts as one stage; the level is not looked up.
    case OrderType::LEVELS:
        return 1;
    case OrderType::LEVELS_WITH_DATA:
    {
        const auto* data = MultiData(level, "GetLevelSizeInternal");
        return data ? static_cast<int>(data->stageData.size()) : 0;
    }
    default:
    {
        const auto* data = Multi(level, "GetLevelSizeInternal");
        return data ? static_cast<int>(data->scenes.size()) : 0;
    }
    }
}

std::string LevelDataLocal::GetUniqueIdInternal(int level, int stage)
{
    switch (m_order)
    {
    case OrderType::LEVELS:
    {
        const auto* data = Simple(level, "GetUniqueIdInternal");
        return data ? data->scene.GetName() : std::string();
    }
    case OrderType::LEVELS_WITH_CHUNKS:
    {
        const auto* data = Multi(level, "GetUniqueIdInternal");
        if (!data) return {};
        // Here the stage picks one chunk, although GetScenesInternal ignores it for this order.
        if (stage < 0 || stage >= static_cast<int>(data->scenes.size()))
        {
            StageError("GetUniqueIdInternal", level, stage);
            return {};
        }
        return data->scenes[static_cast<std::size_t>(stage)].GetName();
    }
    case OrderType::LEVELS_WITH_DATA:
        if (!multiDataListData)
        {
            engine::Log::Error("LevelDataLocal::GetUniqueIdInternal: the multi-data list is not set");
            return {};
        }
        return multiDataListData->startScene.GetName();
    default:
        return {};
    }
}

std::shared_ptr<GameRequests::Level> LevelDataLocal::GetSeverLevelData(int, int)
{
    // The answer is null for every order; these three also log an error.
    if (m_order == OrderType::LEVELS || m_order == OrderType::LEVELS_WITH_CHUNKS ||
        m_order == OrderType::LEVELS_WITH_DATA)
        engine::Log::Error("LevelDataLocal::GetSeverLevelData: local lists hold no backend level data");
    return nullptr;
}

// Unlike the level lookups, a list that is not set counts as 0 levels without logging an error.
int LevelDataLocal::GetLevelCount()
{
    switch (m_order)
    {
    case OrderType::LEVELS_WITH_DATA:
        return multiDataListData ? multiDataListData->GetLevelCount() : 0;
    case OrderType::LEVELS:
        return m_simpleList ? m_simpleList->GetLevelCount() : 0;
    default:
        return m_multiList ? m_multiList->GetLevelCount() : 0;
    }
}

engine::EventToken LevelDataLocal::AddLevelsUpdated(std::function<void()> callback)
{
    // The returned token is what RemoveLevelsUpdated needs to drop this callback.
    return m_levelsUpdatedEvent.Add(std::move(callback));
}

void LevelDataLocal::RemoveLevelsUpdated(engine::EventToken token)
{
    m_levelsUpdatedEvent.Remove(token);
}

std::shared_ptr<LevelDataObject> LevelDataLocal::GetLevelCustomDataObject(int level)
{
    switch (m_order)
    {
    case OrderType::LEVELS:
    {
        // The logged name is that of the typed template in ILevelData that callers use, not of
        // this method.
        const auto* data = Simple(level, "GetLevelCustomData");
        return data ? data->m_customData : nullptr;
    }
    case OrderType::LEVELS_WITH_STAGES:
    case OrderType::LEVELS_WITH_CHUNKS:
    {
        const auto* data = Multi(level, "GetLevelCustomData");
        return data ? data->m_customData : nullptr;
    }
    case OrderType::LEVELS_WITH_DATA:
    {
        const auto* data = MultiData(level, "GetLevelCustomData");
        return data ? data->customData : nullptr;
    }
    default:
        return nullptr;
    }
}

std::shared_ptr<LevelDataObject> LevelDataLocal::GetLevelStageDataObject(int level, int stage)
{
    // Only this order has data per stage; the others answer null without an error.
    if (m_order != OrderType::LEVELS_WITH_DATA) return nullptr;
    const auto* data = MultiData(level, "GetLevelStageData");
    if (!data) return nullptr;
    // With two stage entries, 1 is the last valid stage; -1 or 2 logs an error and gives null.
    if (stage < 0 || stage >= static_cast<int>(data->stageData.size()))
    {
        StageError("GetLevelStageData", level, stage);
        return nullptr;
    }
    // Returns a shared pointer, so the caller's copy keeps the object alive even if the lists are
    // replaced.
    return data->stageData[static_cast<std::size_t>(stage)];
}

} // namespace VTGameCore
