#pragma once

#include "core/behaviour/MonoSingleton.h"

#include <functional>
#include <optional>
#include <string>

namespace VTGameCore
{

// Turns the progress manager's current level and stage into a scenario load or unload.
class LevelManager : public VTCore::MonoSingleton<LevelManager>
{
    ENGINE_COMPONENT(LevelManager, "VTGameCore.LevelManager")
public:
    using Callback = std::function<void()>;

    void LoadCurrentStage(Callback callback);
    // Does nothing at all when no scenario was ever loaded.
    void UnloadLastStage(Callback callback);
    int ReturnCurrentlevel() const;
    int CurrentLevelSize() const;
    bool IsLastStage() const;

    const std::optional<std::string>& loadedScenarioKey() const { return m_loadedScenarioKey; }

protected:
    void Init() override {}

private:
    std::optional<std::string> m_loadedScenarioKey;
};

} // namespace VTGameCore
