#pragma once

#include "core/variant/Variant.h"
#include "services/levels/ILevelData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VTGameCore
{

// A scene by the name the engine loads it under; may be empty.
struct SceneReference
{
    std::string m_name;
    const std::string& GetName() const { return m_name; }
    bool Exists() const { return !m_name.empty(); }
};

// Past the end of a list of n levels, the index cycles through the last `buffer` levels
// (all of them when buffer is 0). Negative indices have no level: none.
std::optional<int> LoopedLevelIndex(int levelIndex, int buffer, int levelCount);

// One scene per level.
struct SimpleSceneListData
{
    struct SceneData
    {
        SceneReference scene;
        std::shared_ptr<LevelDataObject> m_customData;
        template <typename T> std::shared_ptr<T> GetCustomData() const
        {
            return std::dynamic_pointer_cast<T>(m_customData);
        }
    };
    SceneReference startScene;
    SceneReference finalScene;
    std::vector<SceneData> levels;

    std::optional<int> LoopedLevel(int levelIndex, int buffer) const;
    // The wrapped level's scene; none (empty) for a negative level or an empty list.
    SceneReference GetScene(int levelIndex, int buffer) const;
    const SceneData* GetSceneData(int levelIndex, int buffer) const;
    int GetLevelCount() const { return static_cast<int>(levels.size()); }
};

// Several scenes per level.
struct MultiSceneListData
{
    struct SceneData
    {
        std::string clientId;
        std::vector<SceneReference> scenes;
        std::shared_ptr<LevelDataObject> m_customData;
        template <typename T> std::shared_ptr<T> GetCustomData() const
        {
            return std::dynamic_pointer_cast<T>(m_customData);
        }
    };
    bool isDifficultyScaleData = false;
    SceneReference startScene;
    SceneReference inbetweenScene;
    SceneReference finalScene;
    std::vector<SceneData> levels;

    std::optional<int> LoopedLevel(int levelIndex, int buffer) const;
    std::vector<SceneReference> GetScenes(int levelIndex, int buffer) const;
    const SceneData* GetSceneData(int levelIndex, int buffer) const;
    // The index is a level index.
    std::string GetClientId(int index, int buffer) const;
    int GetLevelCount() const { return static_cast<int>(levels.size()); }
};

// Fixed scenes, one data object per stage.
struct MultiDataListData
{
    struct SceneData
    {
        std::string clientId;
        std::shared_ptr<LevelDataObject> customData;
        std::vector<std::shared_ptr<LevelDataObject>> stageData;

        template <typename T> std::shared_ptr<T> GetCustomData() const
        {
            return std::dynamic_pointer_cast<T>(customData);
        }
        // None for a stage outside the list or an object that is not a T.
        template <typename T> std::shared_ptr<T> GetStageData(int stage) const
        {
            if (stage < 0 || stage >= static_cast<int>(stageData.size())) return nullptr;
            return std::dynamic_pointer_cast<T>(stageData[static_cast<std::size_t>(stage)]);
        }
        // None unless every stage object is a T.
        template <typename T> std::optional<std::vector<std::shared_ptr<T>>> GetStageDataArray() const
        {
            std::vector<std::shared_ptr<T>> typed;
            for (const auto& data : stageData)
            {
                auto item = std::dynamic_pointer_cast<T>(data);
                if (!item) return std::nullopt;
                typed.push_back(std::move(item));
            }
            return typed;
        }
    };
    SceneReference startScene;
    SceneReference inbetweenScene;
    SceneReference finalScene;
    std::vector<SceneData> levels;

    std::optional<int> LoopedLevel(int levelIndex, int buffer) const;
    // The start scene, whatever the level.
    const SceneReference& GetScene(int, int) const { return startScene; }
    std::vector<std::shared_ptr<LevelDataObject>> GetDataArray(int levelIndex, int buffer) const;
    const SceneData* GetSceneData(int levelIndex, int buffer) const;
    std::string GetClientId(int index, int buffer) const;
    int GetLevelCount() const { return static_cast<int>(levels.size()); }
};

// The packaged level lists: a JSON table with "loopedLevelBuffer" and any of "simple", "multi"
// and "multiData". Malformed entries are skipped with a warning.
struct LevelListsDocument
{
    int loopedLevelBuffer = 0;
    std::shared_ptr<SimpleSceneListData> simple;
    std::shared_ptr<MultiSceneListData> multi;
    std::shared_ptr<MultiDataListData> multiData;

    static LevelListsDocument FromVariant(const VTCore::Variant& document);
    // Null with an error when the resource is missing or not a JSON table.
    static std::optional<LevelListsDocument> LoadResource(const std::string& path);
};

} // namespace VTGameCore
