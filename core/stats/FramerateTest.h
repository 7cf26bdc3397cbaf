#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

#include <optional>

namespace VTCore
{

// The average frame rate of each game stage, measured once the settings switch it on.
class FramerateTest
{
public:
    FramerateTest();
    ~FramerateTest();
    FramerateTest(const FramerateTest&) = delete;
    FramerateTest& operator=(const FramerateTest&) = delete;

    // Takes the switch from the settings document that just arrived (kept when the document
    // or its section is missing); subscribed at construction.
    void HandleGameSettingsUpdated();
    void HandleStageStartedEvent();
    // Also the handler of a failed stage.
    void HandleStageCompletedEvent();
    float GetAverageFPS() const { return m_averageFPS; }

private:
    engine::Routine CalculateAverageFPS();
    void StopMeasuring();

    bool m_isLowEndDeviceSupportTestEnabled = false;
    int m_screenRefreshRate = 0;
    int m_frameCount = 0;
    float m_fpsSum = 0.f;
    float m_averageFPS = 0.f;
    std::optional<engine::Coroutine> m_measuring;
    engine::EventToken m_startedToken;
    engine::EventToken m_completedToken;
    engine::EventToken m_failedToken;
    engine::EventToken m_settingsToken;
};

} // namespace VTCore
