#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

#include <functional>
#include <vector>

namespace engine
{
class Text;
} // namespace engine

namespace DEZarudiza
{

// A stopwatch or countdown shown as "mm:ss" or whole seconds, with actions bound to whole
// seconds: in a countdown each runs when the remaining whole seconds first reach its time, at
// most one per new second, largest time first.
class TimerWidget : public engine::Behaviour
{
    ENGINE_COMPONENT(TimerWidget, "DEZarudiza.TimerWidget")

public:
    enum class Format
    {
        MINUTES_SECONDS = 0,
        SECONDS = 1,
        SECONDS_PLUS_1 = 2,
    };

    struct TimeAction
    {
        int time = 0;
        engine::UIEvent<> action{"TimerWidget.TimeAction"};
    };

    engine::Ref<engine::Text> m_display;
    Format m_displayFormat = Format::MINUTES_SECONDS;
    // Sorted by time, largest first, when the widget starts.
    std::vector<TimeAction> m_timeActions;

    void StartTimer();
    void StartCountDown(float seconds, std::function<void()> callback);
    void PauseTimer() { m_running = false; }
    void ResumeTimer() { m_running = true; }
    // A countdown goes to 0 (it ends on the next frame); a stopwatch goes back to the starting
    // time of the last countdown (0 when there was none).
    void Reset();
    void AddTime(float seconds) { m_timer += seconds; }
    bool IsRunning() const { return m_running; }
    float GetTime() const { return m_timer; }
    void SetDisplay(engine::Text* display);

    // The whole second at which the last time action ran.
    static int ActionTime() { return s_actionTime; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show(int seconds);

    float m_timer = 0.f;
    bool m_running = false;
    bool m_countDown = false;
    float m_time = 0.f;
    int m_lastSecond = -1;
    std::function<void()> m_countDownFinishedCallback;

    static inline int s_actionTime = 0;
};

} // namespace DEZarudiza
