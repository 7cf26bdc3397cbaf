/*
 * Measures the mean frame rate of a stage by running a coroutine between the stage's start and its
 * end. The start handler clears the sums and launches CalculateAverageFPS, which adds one sample
 * per frame. The end handler stops it and turns the sums into the figure that GetAverageFPS
 * returns until a later stage replaces it. Both handlers do nothing while the settings switch is
 * off.
 */
#include "core/stats/FramerateTest.h"

#include "core/behaviour/CoroutineHelper.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/stats/LowEndDeviceTests.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "settings/manager/GameSettingsEvents.h"

#include <algorithm>

namespace VTCore
{

// The refresh rate is read once, here, and later caps every average.
FramerateTest::FramerateTest() : m_screenRefreshRate(engine::Screen::refreshRate())
{
    using VTGameCore::Events::GameCoreEvents;
    m_startedToken = GameCoreEvents::GameStageStarted.Add([this] { HandleStageStartedEvent(); }, this);
    m_completedToken = GameCoreEvents::GameStageCompleted.Add([this] { HandleStageCompletedEvent(); }, this);
    m_failedToken = GameCoreEvents::GameStageFailed.Add([this] { HandleStageCompletedEvent(); }, this);
    m_settingsToken =
        VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add([this] { HandleGameSettingsUpdated(); });
}

FramerateTest::~FramerateTest()
{
    using VTGameCore::Events::GameCoreEvents;
    GameCoreEvents::GameStageStarted.Remove(m_startedToken);
    GameCoreEvents::GameStageCompleted.Remove(m_completedToken);
    GameCoreEvents::GameStageFailed.Remove(m_failedToken);
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsToken);
    // The coroutine writes to members of this object, so it must not outlive it.
    StopMeasuring();
}

void FramerateTest::HandleGameSettingsUpdated()
{
    m_isLowEndDeviceSupportTestEnabled = CurrentLowEndDeviceSupportSwitch(m_isLowEndDeviceSupportTestEnabled);
}

void FramerateTest::StopMeasuring()
{
    // The helper is used only if it still exists; the handle is dropped either way.
    if (m_measuring && CoroutineHelper::Exist()) CoroutineHelper::Instance()->Stop(*m_measuring);
    m_measuring.reset();
}

void FramerateTest::HandleStageStartedEvent()
{
    if (!m_isLowEndDeviceSupportTestEnabled) return;
    m_frameCount = 0;
    m_fpsSum = 0.f;
    StopMeasuring();
    // Without a helper no frame is counted, so the stage leaves the earlier average in place.
    if (CoroutineHelper* host = CoroutineHelper::Instance()) m_measuring = host->Run(CalculateAverageFPS());
}

void FramerateTest::HandleStageCompletedEvent()
{
    if (!m_isLowEndDeviceSupportTestEnabled) return;
    StopMeasuring();
    // With no frame counted there is nothing to average: the previous figure stands.
    if (m_frameCount > 0)
        m_averageFPS = std::clamp(m_fpsSum / static_cast<float>(m_frameCount), 0.f,
                                  static_cast<float>(m_screenRefreshRate));
}

engine::Routine FramerateTest::CalculateAverageFPS()
{
    co_yield engine::WaitForEndOfFrame{};
    while (true)
    {
        co_yield engine::WaitForEndOfFrame{};
        const float frame = engine::Time::unscaledDeltaTime();
        // A frame without duration has no rate; counting it would divide by zero.
        if (frame <= 0.f) continue;
        // This averages rates, not time: frames of 0.01 s and 0.03 s give (100 + 33.3) / 2 = 66.7,
        // not 2 / 0.04 = 50. On a 60 Hz screen the result is then clamped to 60.
        m_fpsSum += 1.f / frame;
        ++m_frameCount;
    }
}

} // namespace VTCore
