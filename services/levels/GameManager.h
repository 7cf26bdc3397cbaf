#pragma once

#include "core/behaviour/MonoSingleton.h"
#include "engine/core/Object.h"

namespace engine
{
class Canvas;
}

namespace VTGameCore
{

// Shows the start screen, loads the current stage's scenario and, once it is in, shows the game
// screen and raises GameStarted. Restarts reload the scenario of the then current level and stage.
class GameManager : public VTCore::MonoSingleton<GameManager>
{
    ENGINE_COMPONENT(GameManager, "VTGameCore.GameManager")
public:
    static constexpr const char* LOAD_EVENT_LEVEL_KEY = "LoadEventLevel";
    // Followed by the stage's scenario key ("l0s0": level 0, stage 0).
    static constexpr const char* LOG_LOADED = "Stage scenes loaded: ";
    static constexpr const char* LOG_UNLOADED = "Stage scenes unloaded: ";

    engine::Ref<engine::Canvas> m_canvas; // set in the scene

    // A restart while an earlier one's reload is pending folds into it: one load at a time.
    void Restart();
    void StageComplete();
    void GameOver();
    void StartGame();
    void OnStageLoaded();
    void OnStageUnloaded();
    void AssignActiveScene(int activeLevelIndex);

    bool reloadPending() const { return m_phase != Phase::Idle; }

protected:
    void Init() override;
    void Start() override;

private:
    enum class Phase
    {
        Idle,
        Unloading,
        Loading,
    };
    void LoadStage();

    Phase m_phase = Phase::Idle;
    bool m_restartWhileLoading = false;
};

} // namespace VTGameCore
