#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace VTGameCore::LoadGame
{

// The settings wait on the loading screen: holds the load barrier and counts down in real time,
// each frame counting at most MAX_FRAME_SECONDS, then tells the splash gate that the wait has run
// out. The wait is 10 s on the first boot, later the settings' timeoutOnSubsequentBoots (1 s
// without that section). A settings document arriving first signs it off the barrier; the
// countdown still runs to its end. Reports "game_loaded" once.
class VTLoadGameSettings : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(VTLoadGameSettings, "VTGameCore.LoadGame.VTLoadGameSettings")
public:
    static constexpr std::int64_t TIME_WAIT_MS_FIRST_BOOT = 10000;
    static constexpr std::int64_t TIME_WAIT_MS_OTHER_BOOT = 1000;
    // The single-precision value nearest 1/30 s.
    static constexpr float MAX_FRAME_SECONDS = 0.033333335f;

    // Raised when the wait runs out; the splash gate listens.
    static engine::Event<> OnTimerRunOut;

    // Epoch ms at which the wait started; -1 until then.
    static std::int64_t LoadingStartTime() { return s_loadingStartTime; }
    static void SetLoadingStartTime(std::int64_t time) { s_loadingStartTime = time; }
    static void ResetStaticState();

    VTLoadGameSettings() = default;
    // A copy carries no countdown or subscription; it starts its own wait.
    VTLoadGameSettings(const VTLoadGameSettings& other);

    void HandleGameSettingsUpdated();
    void TimeRanOut();
    void SendGameLoadedEvent(bool settingsReceived);
    void UnregisterObject();

    float timeRemaining() const { return m_timeRemaining; }
    bool gameLoadedAnalyticSent() const { return m_gameLoadedAnalyticSent; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline std::int64_t s_loadingStartTime = -1;

    float m_timeRemaining = 0.f;
    bool m_counting = false;
    bool m_gameLoadedAnalyticSent = false;
    engine::EventToken m_settingsToken;
};

} // namespace VTGameCore::LoadGame
