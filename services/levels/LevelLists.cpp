/*
 * Reads packaged level lists from JSON and answers lookups by level number. LoadResource decodes
 * the text and hands the table to FromVariant, which fills up to three lists. Lookups in the lists
 * go through LoopedLevel and At, so a number past the end repeats earlier levels and one without a
 * level gives an empty result instead of an error. The lists do not store the buffer: it sits in
 * the document, and callers pass it with each lookup.
 */
#include "services/levels/LevelLists.h"

#include "core/json/JsonSerializer.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace VTGameCore
{

// With 5 levels and a buffer of 2, level 5 maps to 3, 6 to 4 and 7 to 3 again. With a buffer of 0
// the whole list repeats, so level 7 maps to 2.
std::optional<int> LoopedLevelIndex(int levelIndex, int buffer, int levelCount)
{
    if (levelIndex < 0 || levelCount <= 0) return std::nullopt;
    // Also keeps the divisor above zero; a negative buffer counts as 0.
    const int b = buffer > 0 ? buffer : levelCount;
    if (levelIndex < levelCount) return levelIndex;
    return ((levelIndex - levelCount) % b) + levelCount - b;
}

namespace
{
// The pointer refers into the list itself, so it is valid only until the list is changed or
// destroyed. The lower bound is needed too: 3 levels with a buffer of 5 turn level 3 into index
// -2, which ends here as no level.
template <typename List> const typename List::value_type* At(const List& levels, std::optional<int> index)
{
    if (!index || *index < 0 || *index >= static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<std::size_t>(*index)];
}

SceneReference ReadScene(const VTCore::Variant& table, std::string_view key)
{
    return SceneReference{std::string(table[key].AsString())};
}

// A value that is not a list gives no scenes.
std::vector<SceneReference> ReadScenes(const VTCore::Variant& list)
{
    std::vector<SceneReference> scenes;
    if (const auto* items = list.TryGetList())
        for (const auto& item : *items)
            scenes.push_back(SceneReference{std::string(item.AsString())});
    return scenes;
}
} // namespace

std::optional<int> SimpleSceneListData::LoopedLevel(int levelIndex, int buffer) const
{
    return LoopedLevelIndex(levelIndex, buffer, GetLevelCount());
}
const SimpleSceneListData::SceneData* SimpleSceneListData::GetSceneData(int levelIndex, int buffer) const
{
    return At(levels, LoopedLevel(levelIndex, buffer));
}

// Returns a copy, so the result stays valid if the list changes later, unlike the pointer from
// GetSceneData.
SceneReference SimpleSceneListData::GetScene(int levelIndex, int buffer) const
{
    const SceneData* data = GetSceneData(levelIndex, buffer);
    return data ? data->scene : SceneReference{};
}

std::vector<SceneReference> MultiSceneListData::GetScenes(int levelIndex, int buffer) const
{
    const SceneData* data = GetSceneData(levelIndex, buffer);
    return data ? data->scenes : std::vector<SceneReference>{};
}

// The index wraps like any level index: with 5 levels and a buffer of 2, index 6 gives the client
// id of level 4.
std::string MultiSceneListData::GetClientId(int index, int buffer) const
{
    const SceneData* data = GetSceneData(index, buffer);
    return data ? data->clientId : std::string();
}

// Copies the pointers, not the objects, so the caller shares the stage data with the list. An
// empty result can mean no such level or a level without stages.
std::vector<std::shared_ptr<LevelDataObject>> MultiDataListData::GetDataArray(int levelIndex,
                                                                              int buffer) const
{
    const SceneData* data = GetSceneData(levelIndex, buffer);
    return data ? data->stageData : std::vector<std::shared_ptr<LevelDataObject>>{};
}

std::string MultiDataListData::GetClientId(int index, int buffer) const
{
    const SceneData* data = GetSceneData(index, buffer);
    return data ? data->clientId : std::string();
}

std::optional<int> MultiSceneListData::LoopedLevel(int levelIndex, int buffer) const
{
    return LoopedLevelIndex(levelIndex, buffer, GetLevelCount());
}
const MultiSceneListData::SceneData* MultiSceneListData::GetSceneData(int levelIndex, int buffer) const
{
    return At(levels, LoopedLevel(levelIndex, buffer));
}

std::optional<int> MultiDataListData::LoopedLevel(int levelIndex, int buffer) const
{
    return LoopedLevelIndex(levelIndex, buffer, GetLevelCount());
}
const MultiDataListData::SceneData* MultiDataListData::GetSceneData(int levelIndex, int buffer) const
{
    return At(levels, LoopedLevel(levelIndex, buffer));
}

// A list whose key is absent or not a table stays null, without a warning, so callers must check
// the pointer. A table without levels gives a list that exists but is empty.
LevelListsDocument LevelListsDocument::FromVariant(const VTCore::Variant& document)
{
    LevelListsDocument lists;
    lists.loopedLevelBuffer = document["loopedLevelBuffer"].AsInt(0);
    if (const VTCore::Variant* simple = document.Find("simple"); simple && simple->IsTable())
    {
        auto list = std::make_shared<SimpleSceneListData>();
        list->startScene = ReadScene(*simple, "startScene");
        list->finalScene = ReadScene(*simple, "finalScene");
        if (const auto* levels = (*simple)["levels"].TryGetList())
            for (const auto& level : *levels)
            {
                // A skipped level leaves no hole: later levels move down by one, which shifts
                // their level numbers.
                if (!level["scene"].IsString())
                {
                    engine::Log::Warning("Level lists: a simple level without a scene name was skipped");
                    continue;
                }
                // The null is the custom data, which is not read from the document, so
                // GetCustomData answers null for these levels.
                list->levels.push_back({ReadScene(level, "scene"), nullptr});
            }
        lists.simple = std::move(list);
    }
    if (const VTCore::Variant* multi = document.Find("multi"); multi && multi->IsTable())
    {
        auto list = std::make_shared<MultiSceneListData>();
        list->startScene = ReadScene(*multi, "startScene");
        list->inbetweenScene = ReadScene(*multi, "inbetweenScene");
        list->finalScene = ReadScene(*multi, "finalScene");
        if (const auto* levels = (*multi)["levels"].TryGetList())
            for (const auto& level : *levels)
            {
                // Only the scene list is required. One that is present but empty still makes a
                // level, which keeps its number and has no scenes.
                if (!level["scenes"].IsList())
                {
                    engine::Log::Warning("Level lists: a multi-scene level without scenes was skipped");
                    continue;
                }
                list->levels.push_back(
                    {std::string(level["clientId"].AsString()), ReadScenes(level["scenes"]), nullptr});
            }
        lists.multi = std::move(list);
    }
    if (const VTCore::Variant* data = document.Find("multiData"); data && data->IsTable())
    {
        auto list = std::make_shared<MultiDataListData>();
        list->startScene = ReadScene(*data, "startScene");
        list->inbetweenScene = ReadScene(*data, "inbetweenScene");
        list->finalScene = ReadScene(*data, "finalScene");
        // Stage data objects are editor content; a packaged list only says how many stages.
        if (const auto* levels = (*data)["levels"].TryGetList())
            for (const auto& level : *levels)
            {
                MultiDataListData::SceneData entry;
                entry.clientId = std::string(level["clientId"].AsString());
                // A missing, zero or negative count still adds the level, only without stage data.
                const int stages = level["stageCount"].AsInt(0);
                // A count of 3 gives three plain base objects. They carry the number of stages
                // only: asking GetStageData for a derived type gives null.
                for (int i = 0; i < stages; ++i)
                    entry.stageData.push_back(std::make_shared<LevelDataObject>());
                list->levels.push_back(std::move(entry));
            }
        lists.multiData = std::move(list);
    }
    return lists;
}

// None means the text could not be loaded or decoded to a table. Problems inside the table do not
// fail the load; FromVariant skips or ignores those parts.
std::optional<LevelListsDocument> LevelListsDocument::LoadResource(const std::string& path)
{
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text)
    {
        engine::Log::Error("Level lists: no resource at \"", path, "\"");
        return std::nullopt;
    }
    bool ok = false;
    VTCore::Variant document = VTCore::JsonSerializer::JsonDecode(*text, ok);
    // Both checks are needed, since valid JSON such as a bare list or number decodes without being
    // a table.
    if (!ok || !document.IsTable())
    {
        engine::Log::Error("Level lists: \"", path, "\" is not a JSON table");
        return std::nullopt;
    }
    return FromVariant(document);
}

} // namespace VTGameCore
